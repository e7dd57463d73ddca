// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers that run the generators' statements and turn a failure into
// the text the caller shows.
#pragma once

#include <QLatin1String>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

#include "vorsel/engine/Tiempo.h"

class QSqlQuery;

namespace vorsel {

class AccesoTablas {
 public:
  /// Sets *error (if given) to texto and returns false.
  static bool Fallo(QString* error, const QString& texto);

  /// The first column of every row that sql gives, in the order it gives them.
  static bool Columna(QSqlDatabase& db, QLatin1String sql, QVariantList* valores, QString* error);

  static bool Preparar(QSqlQuery& q, QLatin1String sql, QString* error);

  /// Binds valores to the positional parameters of a prepared statement and
  /// runs it.
  static bool Ejecutar(QSqlQuery& q, const QVariantList& valores, QString* error);

  /// Appends n rows whose codes are prefijo followed by the smallest numbers
  /// not yet used (gaps first), in one transaction: sqlCodigos lists the codes
  /// in use, sqlInsertar appends one row with the values fila(code) gives.
  /// Nothing is written when n <= 0 or anything fails.
  static bool AnadirConCodigosLibres(const QString& prefijo, QLatin1String sqlCodigos,
                                     QLatin1String sqlInsertar, int n,
                                     const std::function<QVariantList(const QString&)>& fila,
                                     QString* error, int* anadidas);

  /// The stored form of a date-time (whole milliseconds), or false when the
  /// value is not finite or lies beyond what the millisecond count can hold.
  static bool Milisegundos(FechaHora dias, qlonglong* ms);
};

}  // namespace vorsel
