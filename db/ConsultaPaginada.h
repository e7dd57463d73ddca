// SPDX-License-Identifier: GPL-3.0-or-later
// A query read in pages: the key of every row in the query's order, then the
// rows of a page by key.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include "db/ColumnaTabla.h"

namespace vorsel {

/// The query text comes from the named queries, never from what the user
/// types; the keys of a page are bound.
class ConsultaPaginada {
 public:
  /// The value of column clave (unique in the result) of every row of sql,
  /// in the order of sql. The keys are read straight from SQLite, without a
  /// QVariant each: after a large calculation the event log has hundreds of
  /// thousands of rows.
  static bool LeerClaves(const QString& sql, const QString& clave, QVector<qint64>* claves,
                         QString* error);

  /// The rows of sql whose key is one of claves: (*filas)[i] receives the
  /// program values, in the order of columnas (the result columns of sql),
  /// of the row with key claves[i]. A key without a row leaves its entry as
  /// it was. filas must hold as many entries as claves.
  static bool LeerFilas(const QString& sql, const QString& clave, const QList<ColumnaTabla>& columnas,
                        const QVector<qint64>& claves, QVector<QVariantList>* filas, QString* error);
};

}  // namespace vorsel
