// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only grid model on a query whose result may hold hundreds of
// thousands of rows: it reads the rows a grid shows, a window at a time.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QVector>

#include "db/ColumnaTabla.h"
#include "modelos/ColumnaModelo.h"
#include "modelos/ModeloExportable.h"
#include "base/Formato.h"

namespace vorsel {

/// Running the query reads one value per row, the row's key (a column unique
/// in the result), in the query's order; that gives the row count and the
/// position of every row. The values of a row are read when a grid asks for
/// it, together with the rest of its window, by key. So the last row is as
/// near as the first, and a sort costs one pass of the database over the
/// keys, not a fetch of every row.
///
/// Reading a window by OFFSET would make the database sort the whole result
/// again for every window away from the top; reading by key does not.
class ModeloConsultaPaginada : public QAbstractTableModel, public ModeloExportable {
  Q_OBJECT

 public:
  /// resultado: the query's result columns in SELECT order; clave: the name
  /// of a unique column among them; mostradas: the columns the grid shows
  /// (names of result columns, with titles and tints).
  ModeloConsultaPaginada(const QList<ColumnaTabla>& resultado, const QString& clave,
                         const QList<ColumnaModelo>& mostradas, QObject* parent = nullptr);

  /// The SQL text run by Ejecutar(); it is not run here.
  void PonerTexto(const QString& sql) { sql_ = sql; }
  const QString& Texto() const { return sql_; }

  /// Closes the query and runs it again. On failure the model is empty.
  bool Ejecutar(QString* error = nullptr);
  void Cerrar();
  bool EstaAbierto() const { return abierto_; }

  const QList<ColumnaModelo>& Columnas() const { return mostradas_; }
  /// The program value of a result column in a row.
  QVariant Valor(int fila, const QString& columna) const;

  bool LeerTodo(ResultadoConsulta* resultado, QString* error) const override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const QVariantList* Fila(int fila) const;
  bool LeerVentana(int ventana) const;
  int ColumnaResultado(const QString& nombre) const;

  QList<ColumnaTabla> resultado_;
  QString clave_;
  QList<ColumnaModelo> mostradas_;
  QVector<int> posicion_;  // shown column -> result column
  QString sql_;
  Formato formato_;
  bool abierto_ = false;
  QVector<qint64> claves_;
  mutable QHash<int, QVector<QVariantList>> ventanas_;
  mutable QList<int> usoVentanas_;  // least recently used first
};

}  // namespace vorsel
