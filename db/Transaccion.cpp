// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Transaccion.h"

#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include "db/BaseDatos.h"
#include "db/SentenciaSqlite.h"

namespace vorsel {

namespace {

// A transaction started inside another is a named savepoint of it: it can
// be undone alone, and is written only when the outer one is.
QString NuevoNombre() {
  static quint64 contador = 0;
  // Each call gives a new name (vorsel_1, vorsel_2, ...), so nested savepoints never share one.
  return QStringLiteral("vorsel_%1").arg(++contador);
}

bool Ejecuta(const QSqlDatabase& db, const QString& sql, QString* error) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  if (error) *error = q.lastError().text();
  return false;
}

}  // namespace

Transaccion::Transaccion(QSqlDatabase db) : db_(std::move(db)) {
  if (!db_.isOpen()) {
    error_ = QStringLiteral("No hay ninguna base de datos abierta.");
    return;
  }
  sqlite3* h = SentenciaSqlite::Manejador(db_);
  // A nonzero autocommit means no transaction is open on the connection, so this one is outer;
  // without a SQLite handle it is always treated as outer.
  exterior_ = !h || sqlite3_get_autocommit(h) != 0;
  if (exterior_) {
    activa_ = db_.transaction();
    if (!activa_) error_ = db_.lastError().text();
    return;
  }
  nombre_ = NuevoNombre();
  activa_ = Ejecuta(db_, QStringLiteral("SAVEPOINT ") + nombre_, &error_);
}

Transaccion::~Transaccion() {
  // Neither confirmed nor undone yet: what was written is discarded.
  if (activa_) Deshacer();
}

void Transaccion::Deshacer() {
  activa_ = false;
  if (exterior_) {
    db_.rollback();
    return;
  }
  // ROLLBACK TO undoes the writes but keeps the savepoint open; RELEASE then removes it, so the
  // outer transaction continues as it was before.
  Ejecuta(db_, QStringLiteral("ROLLBACK TO ") + nombre_, nullptr);
  Ejecuta(db_, QStringLiteral("RELEASE ") + nombre_, nullptr);
}

bool Transaccion::Confirmar(QString* error) {
  if (!activa_) {
    if (error) *error = error_;
    return false;
  }
  QString texto;
  // Releasing a savepoint merges its writes into the outer transaction; only the outer commit
  // writes them.
  const bool escrita = exterior_ ? db_.commit() : Ejecuta(db_, QStringLiteral("RELEASE ") + nombre_, &texto);
  if (escrita) {
    activa_ = false;
    return true;
  }
  if (exterior_) texto = db_.lastError().text();
  Deshacer();
  if (error) *error = texto;
  return false;
}

bool Transaccion::EnUna(const std::function<bool(QString* error)>& pasos, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  Transaccion t(db);
  if (!t.Iniciada()) {
    if (error) *error = t.Error();
    return false;
  }
  // Confirmar runs only when pasos succeeds; otherwise t's destructor undoes what pasos wrote.
  return pasos(error) && t.Confirmar(error);
}

}  // namespace vorsel
