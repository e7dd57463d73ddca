// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the comparison window: one row per rule, the rule's id and
// name, then one column per measure with its rank among the rules.
#pragma once

#include <QAbstractTableModel>
#include <QList>

#include <vector>

#include "base/Formato.h"
#include "results/comparacion/Comparacion.h"
#include "results/comparacion/MedidaComparada.h"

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

  /// mejorMakespan: the best known makespan of the problem, when there is
  /// one; the length of each rule then tells how far it lands from it.
  void Establecer(const std::vector<ReglaComparada>& reglas, const Formato& formato = Formato(),
                  std::optional<qint64> mejorMakespan = std::nullopt);
  const ReglaComparada& Regla(int fila) const { return reglas_.at(static_cast<std::size_t>(fila)); }

  /// The measure of a column (from PrimeraMedida), or -1 for the id and name.
  static int MedidaDeColumna(int columna) { return columna >= PrimeraMedida ? columna - PrimeraMedida : -1; }
  static int ColumnaDeMedida(int medida) { return medida + PrimeraMedida; }

  /// The rank of every row for one measure (null where there is no value).
  QList<std::optional<int>> Puestos(int medida) const { return puestos_.value(medida); }

  /// Marks every figure as belonging to a problem that has changed since.
  void PonerDesactualizada(bool desactualizada);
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

  std::vector<ReglaComparada> reglas_;
  QList<ValoresMedidas> valores_;
  /// Per measure, the rank of each row.
  QList<QList<std::optional<int>>> puestos_;
  Formato formato_;
  std::optional<qint64> mejorMakespan_;
  bool desactualizada_ = false;
};

}  // namespace vorsel
