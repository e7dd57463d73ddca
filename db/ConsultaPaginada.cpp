// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ConsultaPaginada.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/SentenciaSqlite.h"

namespace vorsel {

bool ConsultaPaginada::LeerClaves(const QString& sql, const QString& clave, QVector<qint64>* claves,
                                  QString* error) {
  claves->clear();
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  // The outer SELECT keeps the order of the inner one: SQLite moves the
  // ORDER BY of a subquery to a query that has none of its own.
  SentenciaSqlite q(SentenciaSqlite::Manejador(db),
                    QStringLiteral("SELECT %1 FROM (%2)").arg(clave, sql).toUtf8().constData());
  // Integer keys are read directly. Any other storage class goes through a QVariant, where a null
  // or non-numeric key becomes 0.
  while (q.Paso())
    claves->append(q.ClaseColumna(0) == SentenciaSqlite::Clase::Entero ? q.ColumnaEntero(0)
                                                                        : q.ColumnaVariante(0).toLongLong());
  if (!q.Valida() || q.Fallida()) {
    if (error) *error = q.Error();
    // After a failure no partial key list is left behind.
    claves->clear();
    return false;
  }
  return true;
}

bool ConsultaPaginada::LeerFilas(const QString& sql, const QString& clave, const QList<ColumnaTabla>& columnas,
                                 const QVector<qint64>& claves, QVector<QVariantList>* filas, QString* error) {
  // An empty page returns at once without touching filas, which also avoids an empty IN () list.
  if (claves.isEmpty()) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  int posClave = -1;
  for (int i = 0; i < columnas.size() && posClave < 0; ++i)
    if (columnas[i].nombre.compare(clave, Qt::CaseInsensitive) == 0) posClave = i;
  QHash<qint64, int> posiciones;
  QStringList marcas;
  for (int i = 0; i < claves.size(); ++i) {
    // If a key is repeated, QHash::insert keeps the position of its last occurrence.
    posiciones.insert(claves[i], i);
    marcas << QStringLiteral("?");
  }
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // One placeholder per key, so the key values are bound; only sql and clave are placed in the
  // text.
  q.prepare(QStringLiteral("SELECT * FROM (%1) WHERE %2 IN (%3)").arg(sql, clave, marcas.join(QStringLiteral(", "))));
  for (qint64 k : claves) q.addBindValue(k);
  if (!q.exec()) {
    if (error) *error = q.lastError().text();
    return false;
  }
  while (q.next()) {
    // Rows whose key was not asked for are skipped.
    const auto it = posiciones.constFind(q.value(posClave).toLongLong());
    if (it == posiciones.constEnd()) continue;
    QVariantList& fila = (*filas)[it.value()];
    // Each value is converted by its column's type, so a FechaHora column comes out as a day
    // count.
    for (int c = 0; c < columnas.size(); ++c) fila[c] = Consultas::ValorLeido(columnas[c].tipo, q.value(c));
  }
  return true;
}

}  // namespace vorsel
