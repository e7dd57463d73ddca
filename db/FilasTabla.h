// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of one shop table as an editable grid reads and writes them: the
// rowids in table order, rows by rowid with the texts of their lookups, the
// choices of a lookup, and storing or deleting one row.
#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "db/ResultadoConsulta.h"

namespace vorsel {

/// A value shown from another table: the row of tabla whose field clave
/// equals the field campoLocal of the own row, and its field mostrado.
struct BusquedaColumna {
  QString campoLocal;   ///< field of the own table that holds the key
  QString tabla;        ///< the other table
  QString clave;        ///< its field compared with campoLocal
  QString mostrado;     ///< its field shown in the grid and in the list
};

/// Only the rows whose field campo holds valor (a stored value; null
/// included). No field: every row.
struct FiltroFilas {
  QString campo;
  QVariant valor;
};

/// Table and field names come from the schema and the fixed column
/// definitions, never from what the user types; every value is bound. A
/// failure returns false and a Spanish message naming the table.
class FilasTabla {
 public:
  /// The rowids of the table's rows that pass the filter, in table order.
  static bool LeerRowids(const QString& tabla, const FiltroFilas& filtro, QVector<qint64>* rowids,
                         QString* error);

  /// The rows with these rowids, by rowid: every stored field of the table
  /// in schema order as a program value, then the shown value of each
  /// lookup as stored (the first row found, in table order; null when
  /// none). A rowid without a row is left out.
  static bool LeerFilas(const QString& tabla, const QList<BusquedaColumna>& busquedas,
                        const QVector<qint64>& rowids, QHash<qint64, QVariantList>* filas,
                        QString* error);

  /// Every stored field of the rows that pass the filter, in table order.
  static bool LeerTodas(const QString& tabla, const FiltroFilas& filtro, ResultadoConsulta* filas,
                        QString* error);

  /// The choices of a lookup: {shown value, key} of every row of its table
  /// with a key, in table order.
  static bool LeerOpciones(const BusquedaColumna& busqueda, QList<QPair<QVariant, QVariant>>* opciones,
                           QString* error);

  /// Stores a new row with these fields and stored values; *rowid is its
  /// rowid.
  static bool Insertar(const QString& tabla, const QStringList& campos, const QVariantList& valores,
                       qint64* rowid, QString* error);
  /// Stores these fields of the row with this rowid.
  static bool Actualizar(const QString& tabla, qint64 rowid, const QStringList& campos,
                         const QVariantList& valores, QString* error);
  static bool Borrar(const QString& tabla, qint64 rowid, QString* error);
};

}  // namespace vorsel
