// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the comparison window: one row per rule, the rule's id and
// name, then one column per measure with its rank among the rules.
#pragma once

#include <QAbstractTableModel>
#include <QList>

#include "files/Formato.h"
#include "results/comparacion/Comparacion.h"

namespace vorsel {

class ModeloComparacion : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Columna { ColumnaId = 0, ColumnaNombre = 1, PrimeraMedida = 2 };

  enum class Rol {
    /// The value as a double, or a null QVariant where the measure has no
    /// meaning; the rule id for ColumnaId, the name for ColumnaNombre.
    Valor = Qt::UserRole,
    /// 1 for the best value of the column, ties sharing a rank (1, 1, 3);
    /// null where there is no value.
    Puesto,
    /// Whether the value is the best of its column.
    Mejor,
  };

  explicit ModeloComparacion(QObject* parent = nullptr);

  void Establecer(const QList<FilaComparacion>& filas, const Formato& formato = Formato());
  const QList<FilaComparacion>& Filas() const { return filas_; }
  const FilaComparacion& Fila(int fila) const { return filas_.at(fila); }

  /// The measure of a column (from PrimeraMedida), or -1 for the id and name.
  static int MedidaDeColumna(int columna) { return columna >= PrimeraMedida ? columna - PrimeraMedida : -1; }
  static int ColumnaDeMedida(int medida) { return medida + PrimeraMedida; }

  /// The rank of every row for one measure (null where there is no value).
  QList<std::optional<int>> Puestos(int medida) const { return puestos_.value(medida); }

  /// Marks every figure as belonging to a problem that has changed since.
  void SetDesactualizada(bool desactualizada);
  bool Desactualizada() const { return desactualizada_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  /// The green tint of the best value of each column.
  static QColor ColorMejor();

 private:
  QVariant DatoMedida(int fila, int medida, int role) const;
  void CalcularPuestos();

  QList<FilaComparacion> filas_;
  /// Per measure, the rank of each row.
  QList<QList<std::optional<int>>> puestos_;
  Formato formato_;
  bool desactualizada_ = false;
};

}  // namespace vorsel
