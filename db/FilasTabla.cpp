// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/FilasTabla.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/Esquema.h"

namespace vorsel {

namespace {

// Joins n question marks with ", ", so n = 3 gives "?, ?, ?" and n = 0 gives an empty string; it
// fills both IN lists and VALUES lists.
QString Marcas(int n) {
  QStringList marcas;
  marcas.reserve(n);
  for (int i = 0; i < n; ++i) marcas << QStringLiteral("?");
  return marcas.join(QStringLiteral(", "));
}

// An empty field means no filter and no placeholder. Callers bind filtro.valor only when campo is
// set, so the markers and the values always match. IS rather than = lets a bound null match null
// fields, which = would never do.
QString Donde(const FiltroFilas& filtro) {
  if (filtro.campo.isEmpty()) return {};
  return QStringLiteral(" WHERE t.%1 IS ?").arg(filtro.campo);
}

// The stored columns of the table in schema order. A table unknown to the schema yields a static
// empty list, so the returned reference is never dangling.
const QList<ColumnaTabla>& Campos(const QString& tabla) {
  static const QList<ColumnaTabla> ninguno;
  const DefinicionTabla* d = Esquema::Tabla(tabla);
  return d ? d->columnas : ninguno;
}

/// Runs a prepared statement with its values bound in order.
bool Ejecuta(QSqlQuery& q, const QString& sql, const QVariantList& valores) {
  // Values are bound by position in list order, so their count and order must match the question
  // marks in sql. A failed prepare surfaces as a failed exec with q.lastError() set.
  q.prepare(sql);
  for (const QVariant& v : valores) q.addBindValue(v);
  return q.exec();
}

}  // namespace

bool FilasTabla::LeerRowids(const QString& tabla, const FiltroFilas& filtro, QVector<qint64>* rowids,
                            QString* error) {
  // Cleared first so that every false return leaves the caller with no rowids.
  rowids->clear();
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  QVariantList valores;
  if (!filtro.campo.isEmpty()) valores << filtro.valor;
  if (Ejecuta(q, QStringLiteral("SELECT t.rowid FROM %1 AS t%2 ORDER BY t.rowid").arg(tabla, Donde(filtro)),
              valores)) {
    while (q.next()) rowids->append(q.value(0).toLongLong());
  }
  // Checked after the loop rather than relying only on the exec result, so that an error raised
  // while stepping through rows also fails. The partial list is dropped.
  if (q.lastError().isValid()) {
    if (error) *error = QStringLiteral("%1: %2").arg(tabla, q.lastError().text());
    rowids->clear();
    return false;
  }
  return true;
}

bool FilasTabla::LeerFilas(const QString& tabla, const QList<BusquedaColumna>& busquedas,
                           const QVector<qint64>& rowids, QHash<qint64, QVariantList>* filas,
                           QString* error) {
  // With no rowids there is nothing to read, and returning early avoids an empty "IN ()". filas is
  // never cleared here: rows found are inserted into whatever it already holds.
  if (rowids.isEmpty()) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  const QList<ColumnaTabla>& campos = Campos(tabla);
  // Result layout: index 0 is the rowid, 1..nCampos are the stored fields, and after those comes
  // one column per lookup.
  QStringList partes{QStringLiteral("t.rowid")};
  for (const auto& campo : campos) partes << QStringLiteral("t.") + campo.nombre;
  // Every lookup takes the first row found, in table order.
  for (const auto& b : busquedas)
    partes << QStringLiteral("(SELECT b.%1 FROM %2 AS b WHERE b.%3 = t.%4 ORDER BY b.rowid LIMIT 1)")
                  .arg(b.mostrado, b.tabla, b.clave, b.campoLocal);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  QVariantList valores;
  // One bound value per rowid; rowids {4, 9} give "IN (?, ?)".
  for (qint64 id : rowids) valores << id;
  if (!Ejecuta(q,
               QStringLiteral("SELECT %1 FROM %2 AS t WHERE t.rowid IN (%3)")
                   .arg(partes.join(QStringLiteral(", ")), tabla, Marcas(static_cast<int>(rowids.size()))),
               valores)) {
    if (error) *error = QStringLiteral("%1: %2").arg(tabla, q.lastError().text());
    return false;
  }
  const int nCampos = static_cast<int>(campos.size());
  // nValores is 1 + nCampos + the number of lookups; the rowid itself is not kept in fila.
  const int nValores = q.record().count();
  while (q.next()) {
    QVariantList fila;
    fila.reserve(nValores - 1);
    // Stored fields become program values by column type, while lookup values are copied as SQLite
    // returned them.
    for (int i = 0; i < nCampos; ++i) fila << Consultas::ValorLeido(campos[i].tipo, q.value(i + 1));
    for (int i = nCampos + 1; i < nValores; ++i) fila << q.value(i);
    filas->insert(q.value(0).toLongLong(), fila);
  }
  return true;
}

bool FilasTabla::LeerTodas(const QString& tabla, const FiltroFilas& filtro, ResultadoConsulta* filas,
                           QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  ResultadoConsulta r;
  // The result is built in r and moved out only after every row is read, so *filas is unchanged on
  // any failure.
  r.columnas = Campos(tabla);
  QStringList nombres;
  for (const auto& c : r.columnas) nombres << QStringLiteral("t.") + c.nombre;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  QVariantList valores;
  if (!filtro.campo.isEmpty()) valores << filtro.valor;
  if (!Ejecuta(q,
               QStringLiteral("SELECT %1 FROM %2 AS t%3 ORDER BY t.rowid")
                   .arg(nombres.join(QStringLiteral(", ")), tabla, Donde(filtro)),
               valores)) {
    if (error) *error = QStringLiteral("%1: %2").arg(tabla, q.lastError().text());
    return false;
  }
  while (q.next()) {
    QVariantList fila;
    for (int i = 0; i < r.columnas.size(); ++i) fila << Consultas::ValorLeido(r.columnas[i].tipo, q.value(i));
    r.filas.append(std::move(fila));
  }
  *filas = std::move(r);
  return true;
}

bool FilasTabla::LeerOpciones(const BusquedaColumna& busqueda, QList<QPair<QVariant, QVariant>>* opciones,
                              QString* error) {
  opciones->clear();
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // Unlike the other reads this statement binds no values. Rows whose key is null are skipped
  // because a choice needs a key.
  if (!q.exec(QStringLiteral("SELECT b.%1, b.%2 FROM %3 AS b WHERE b.%1 IS NOT NULL ORDER BY b.rowid")
                  .arg(busqueda.clave, busqueda.mostrado, busqueda.tabla))) {
    if (error) *error = q.lastError().text();
    return false;
  }
  while (q.next()) opciones->append({q.value(1), q.value(0)});
  return true;
}

bool FilasTabla::Insertar(const QString& tabla, const QStringList& campos, const QVariantList& valores,
                          qint64* rowid, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  // campos and valores must have the same length and order; Marcas supplies one marker per field.
  if (!Ejecuta(q,
               QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(tabla, campos.join(QStringLiteral(", ")), Marcas(static_cast<int>(campos.size()))),
               valores)) {
    if (error) *error = QStringLiteral("No se ha podido guardar la fila en %1: %2").arg(tabla, q.lastError().text());
    return false;
  }
  *rowid = q.lastInsertId().toLongLong();
  return true;
}

bool FilasTabla::Actualizar(const QString& tabla, qint64 rowid, const QStringList& campos,
                            const QVariantList& valores, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QStringList asignaciones;
  // Fields {A, B} give "UPDATE T SET A = ?, B = ? WHERE rowid = ?". The rowid is appended as the
  // last bound value to match the final marker.
  for (const QString& n : campos) asignaciones << n + QStringLiteral(" = ?");
  QSqlQuery q(db);
  if (!Ejecuta(q,
               QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(tabla, asignaciones.join(QStringLiteral(", "))),
               QVariantList(valores) << rowid)) {
    if (error) *error = QStringLiteral("No se ha podido guardar la fila en %1: %2").arg(tabla, q.lastError().text());
    return false;
  }
  return true;
}

bool FilasTabla::Borrar(const QString& tabla, qint64 rowid, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  // A rowid with no row matches nothing, and the DELETE still succeeds.
  if (!Ejecuta(q, QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(tabla), {rowid})) {
    if (error) *error = QStringLiteral("No se ha podido borrar la fila de %1: %2").arg(tabla, q.lastError().text());
    return false;
  }
  return true;
}

}  // namespace vorsel
