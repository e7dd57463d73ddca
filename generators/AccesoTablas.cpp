// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/AccesoTablas.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

#include "db/BaseDatos.h"
#include "db/Transaccion.h"
#include "generators/CodigosLibres.h"

namespace vorsel {

// A null error just drops the text. The false result lets callers write `return Fallo(...)`.
bool AccesoTablas::Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

bool AccesoTablas::Columna(QSqlDatabase& db, QLatin1String sql, QVariantList* valores,
                           QString* error) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // Forward-only, since each row is read once. When exec fails, valores keeps its old contents,
  // because it is cleared only after success.
  if (!q.exec(sql)) return Fallo(error, q.lastError().text());
  valores->clear();
  while (q.next()) valores->append(q.value(0));
  // A false return from `next()` may mean a failure rather than the end of the rows, so the error
  // is checked after the loop.
  if (q.lastError().isValid()) return Fallo(error, q.lastError().text());
  return true;
}

bool AccesoTablas::Preparar(QSqlQuery& q, QLatin1String sql, QString* error) {
  if (q.prepare(sql)) return true;
  return Fallo(error, q.lastError().text());
}

bool AccesoTablas::Ejecutar(QSqlQuery& q, const QVariantList& valores, QString* error) {
  // Values are bound by position in list order: the first value to parameter 0, and so on.
  for (qsizetype i = 0; i < valores.size(); ++i) q.bindValue(static_cast<int>(i), valores[i]);
  if (q.exec()) return true;
  return Fallo(error, q.lastError().text());
}

bool AccesoTablas::Milisegundos(FechaHora dias, qlonglong* ms) {
  // About 2.7e8 years either way; beyond it the count leaves 64 bits.
  constexpr double kDiasMaximos = 1.0e11;
  // NaN, infinities and magnitudes above 1e11 days return false and leave *ms untouched.
  if (!std::isfinite(dias) || std::fabs(dias) > kDiasMaximos) return false;
  *ms = static_cast<qlonglong>(DiasAMilisegundos(dias));
  return true;
}

bool AccesoTablas::AnadirConCodigosLibres(const QString& prefijo, QLatin1String sqlCodigos,
                                          QLatin1String sqlInsertar, int n,
                                          const std::function<QVariantList(const QString&)>& fila,
                                          QString* error, int* anadidas) {
  // Zeroed first, so it stays 0 on every failure path.
  if (anadidas) *anadidas = 0;
  if (n <= 0) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  Transaccion t(db);
  // Every early return below skips `Confirmar`, so nothing from this call is committed.
  if (!t.Iniciada()) return Fallo(error, t.Error());

  QVariantList actuales;
  if (!Columna(db, sqlCodigos, &actuales, error)) return false;
  QSet<QString> existentes;
  // Null codes are skipped and take no number, so they never block a free code.
  for (const auto& c : actuales)
    if (!c.isNull()) existentes.insert(c.toString());

  QSqlQuery q(db);
  if (!Preparar(q, sqlInsertar, error)) return false;
  // Free codes are computed from the codes read inside the same transaction.
  const QStringList codigos = CodigosLibres::Nuevos(prefijo, existentes, n);
  for (const auto& codigo : codigos)
    if (!Ejecutar(q, fila(codigo), error)) return false;
  if (!t.Confirmar(error)) return false;
  if (anadidas) *anadidas = static_cast<int>(codigos.size());
  return true;
}

}  // namespace vorsel
