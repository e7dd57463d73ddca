// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only grid model on the last result of a query, kept in memory: the
// grid shows the snapshot until the query is run again.
#pragma once

#include <QAbstractTableModel>

#include "db/ResultadoConsulta.h"
#include "modelos/ColumnaModelo.h"
#include "modelos/ModeloExportable.h"
#include "base/Formato.h"

namespace vorsel {

class ModeloResultado : public QAbstractTableModel, public ModeloExportable {
  Q_OBJECT

 public:
  /// mostradas: the result columns the grid shows, with titles and tints.
  explicit ModeloResultado(const QList<ColumnaModelo>& mostradas, QObject* parent = nullptr);

  /// Shows a new result (the query was run again).
  void PonerResultado(ResultadoConsulta resultado);
  /// No rows: the query is closed.
  void Cerrar();
  bool EstaAbierto() const { return abierto_; }
  const ResultadoConsulta& Resultado() const { return resultado_; }
  const QList<ColumnaModelo>& Columnas() const { return mostradas_; }

  bool LeerTodo(ResultadoConsulta* resultado, QString* error) const override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  QList<ColumnaModelo> mostradas_;
  QVector<int> posicion_;
  ResultadoConsulta resultado_;
  Formato formato_;
  bool abierto_ = false;
};

}  // namespace vorsel
