// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SentenciaSqlite.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace vorsel {

sqlite3* SentenciaSqlite::Manejador(const QSqlDatabase& db) {
  if (!db.isOpen() || !db.driver()) return nullptr;
  const QVariant v = db.driver()->handle();
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(v.constData());
}

SentenciaSqlite::SentenciaSqlite(sqlite3* h, const char* sql) : h_(h) {
  if (h_ && sqlite3_prepare_v2(h_, sql, -1, &sentencia_, nullptr) != SQLITE_OK) sentencia_ = nullptr;
}

SentenciaSqlite::~SentenciaSqlite() { sqlite3_finalize(sentencia_); }

void SentenciaSqlite::Entero(int i, std::int64_t valor) {
  sqlite3_bind_int64(sentencia_, i, static_cast<sqlite3_int64>(valor));
}

void SentenciaSqlite::Nulo(int i) { sqlite3_bind_null(sentencia_, i); }

bool SentenciaSqlite::Ejecutar() {
  const int rc = sqlite3_step(sentencia_);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) error_ = QString::fromUtf8(sqlite3_errmsg(h_));
  sqlite3_reset(sentencia_);
  sqlite3_clear_bindings(sentencia_);
  return ok;
}

QString SentenciaSqlite::Error() const {
  if (!error_.isEmpty()) return error_;
  return h_ ? QString::fromUtf8(sqlite3_errmsg(h_)) : QStringLiteral("No hay ninguna base de datos abierta.");
}

}  // namespace vorsel
