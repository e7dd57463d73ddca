// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/MakespanConocido.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/BaseDatos.h"

namespace vorsel {

namespace {

bool Fallo(QString* error, const QString& texto) {
  // Prefixes the table name to the message and always returns false.
  if (error) *error = QStringLiteral("%1: %2").arg(MakespanConocido::Tabla(), texto);
  return false;
}

// Looks the table up in sqlite_master without creating it, so reading a file never changes it.
// *existe is true when a row came back.
bool ExisteTabla(QSqlDatabase& db, bool* existe, QString* error) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = :tabla"));
  q.bindValue(QStringLiteral(":tabla"), MakespanConocido::Tabla());
  if (!q.exec()) return Fallo(error, q.lastError().text());
  *existe = q.next();
  return true;
}

}  // namespace

QString MakespanConocido::Tabla() { return QStringLiteral("AjustesBaseDatos"); }

QString MakespanConocido::Clave() { return QStringLiteral("MejorMakespanConocido"); }

bool MakespanConocido::Leer(std::optional<qint64>* valor, QString* error) {
  // Reset first, so every early true return (no table, no row, unreadable value) reports no known
  // makespan.
  valor->reset();
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  bool existe = false;
  if (!ExisteTabla(db, &existe, error)) return false;
  if (!existe) return true;
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT Valor FROM AjustesBaseDatos WHERE Clave = :clave"));
  q.bindValue(QStringLiteral(":clave"), Clave());
  if (!q.exec()) return Fallo(error, q.lastError().text());
  if (!q.next()) return true;
  bool ok = false;
  // The value is stored as text: "1234" reads as 1234, while "12.5" or "abc" leave ok false.
  const qint64 n = q.value(0).toString().toLongLong(&ok);
  // A value that is not a whole number was not written by the program; it is
  // taken as unknown rather than stop whatever wanted to show it.
  if (ok) *valor = n;
  return true;
}

bool MakespanConocido::Escribir(QSqlDatabase& db, std::optional<qint64> valor, QString* error) {
  QSqlQuery q(db);
  // An empty valor forgets the kept value; when the table does not exist there is nothing to
  // delete and no table is created.
  if (!valor) {
    bool existe = false;
    if (!ExisteTabla(db, &existe, error)) return false;
    if (!existe) return true;
    q.prepare(QStringLiteral("DELETE FROM AjustesBaseDatos WHERE Clave = :clave"));
    q.bindValue(QStringLiteral(":clave"), Clave());
    return q.exec() || Fallo(error, q.lastError().text());
  }
  // Only storing a value creates the table. Clave is the primary key, so INSERT OR REPLACE keeps
  // one row per key. The number is stored as decimal text.
  if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS AjustesBaseDatos (Clave TEXT PRIMARY KEY, Valor TEXT)")))
    return Fallo(error, q.lastError().text());
  q.prepare(QStringLiteral("INSERT OR REPLACE INTO AjustesBaseDatos (Clave, Valor) VALUES (:clave, :valor)"));
  q.bindValue(QStringLiteral(":clave"), Clave());
  q.bindValue(QStringLiteral(":valor"), QString::number(*valor));
  return q.exec() || Fallo(error, q.lastError().text());
}

}  // namespace vorsel
