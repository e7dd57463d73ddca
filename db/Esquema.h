// SPDX-License-Identifier: GPL-3.0-or-later
// The eight tables of the shop database and the sixteen sequencing rules that
// a new database file starts with.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "db/ColumnaTabla.h"

namespace vorsel {

/// One table: its name and its stored columns in defined order. Lookup
/// columns of the grids are not stored and never appear here.
struct DefinicionTabla {
  QString nombre;
  QList<ColumnaTabla> columnas;

  /// The column of type Autoinc, or an empty text for Maquinas and Piezas,
  /// which have no key of their own.
  QString ColumnaClave() const;
  const ColumnaTabla* Columna(const QString& nombreColumna) const;
};

struct ReglaSecInicial {
  int id = 0;
  QString nombre;       ///< short name (at most 20 characters)
  QString descripcion;  ///< one sentence for the student
};

/// The database layout.
///
/// Storage in SQLite:
/// - Autoinc columns are INTEGER PRIMARY KEY AUTOINCREMENT, so a value is
///   never handed out twice, not even after the table has been emptied.
/// - Maquinas and Piezas have no key; their table order is SQLite's hidden
///   rowid, which grows with every insertion. Every read in table order uses
///   "ORDER BY rowid" (for the keyed tables the key is the rowid).
/// - Date-time columns are INTEGER milliseconds since 1899-12-30 00:00,
///   rounded to the nearest millisecond with ties to even; bool columns are
///   INTEGER 0 / 1; float columns REAL; text columns TEXT. Text lengths are
///   not constrained by the database (see ProblemaBD for the bulk writer).
/// - The index "CodPieza" on HoraRuta(CodPieza) orders the routing of a part.
class Esquema {
 public:
  /// Maquinas, Piezas, HoraRuta, Pedidos, ReglasSec, Eventos, ProgTareas,
  /// RegPedBuf, in this order.
  static const QList<DefinicionTabla>& Tablas();

  /// The table with this name, letter case ignored; nullptr if there is none.
  static const DefinicionTabla* Tabla(const QString& nombre);

  /// CREATE TABLE and CREATE INDEX statements of an empty database.
  static QStringList SentenciasCreacion();

  /// The sixteen rows of ReglasSec, ids 1 to 16.
  static const QList<ReglaSecInicial>& ReglasSec();

  /// The text for "ORDER BY" that gives the table order of a table.
  static QString OrdenDeTabla();

  /// Name of the index on HoraRuta(CodPieza).
  static QString IndiceCodPieza();
};

}  // namespace vorsel
