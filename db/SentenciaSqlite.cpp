// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/SentenciaSqlite.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace vorsel {

// Qt's driver handle is a QVariant holding a sqlite3*. The type-name check refuses other drivers,
// and the pointer is then read from the variant's storage.
sqlite3* SentenciaSqlite::Manejador(const QSqlDatabase& db) {
  if (!db.isOpen() || !db.driver()) return nullptr;
  const QVariant v = db.driver()->handle();
  if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
  return *static_cast<sqlite3* const*>(v.constData());
}

SentenciaSqlite::SentenciaSqlite(sqlite3* h, const char* sql) : h_(h) {
  // A null handle or a failed prepare leaves sentencia_ null, so Valida() is false. The -1 length
  // makes SQLite read sql up to its terminating zero.
  if (h_ && sqlite3_prepare_v2(h_, sql, -1, &sentencia_, nullptr) != SQLITE_OK) sentencia_ = nullptr;
}

// sqlite3_finalize on a null statement does nothing, so a failed prepare needs no special case.
SentenciaSqlite::~SentenciaSqlite() { sqlite3_finalize(sentencia_); }

void SentenciaSqlite::Entero(int i, std::int64_t valor) {
  sqlite3_bind_int64(sentencia_, i, static_cast<sqlite3_int64>(valor));
}

void SentenciaSqlite::Real(int i, double valor) { sqlite3_bind_double(sentencia_, i, valor); }

void SentenciaSqlite::Texto(int i, const std::string& valor) {
  // SQLITE_STATIC means SQLite does not copy the bytes, so they must outlive the step.
  sqlite3_bind_text(sentencia_, i, valor.data(), static_cast<int>(valor.size()), SQLITE_STATIC);
}

void SentenciaSqlite::Texto(int i, const char* valor) { sqlite3_bind_text(sentencia_, i, valor, -1, SQLITE_STATIC); }

void SentenciaSqlite::Nulo(int i) { sqlite3_bind_null(sentencia_, i); }

// A statement that failed to prepare returns false without setting error_, so callers also check
// Valida(). Only a result other than SQLITE_DONE records an error.
bool SentenciaSqlite::Paso() {
  if (!sentencia_) return false;
  const int rc = sqlite3_step(sentencia_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) error_ = QString::fromUtf8(sqlite3_errmsg(h_));
  return false;
}

QVariant SentenciaSqlite::ColumnaVariante(int c) const {
  switch (sqlite3_column_type(sentencia_, c)) {
    case SQLITE_INTEGER:
      return QVariant(static_cast<qlonglong>(sqlite3_column_int64(sentencia_, c)));
    case SQLITE_FLOAT:
      return QVariant(sqlite3_column_double(sentencia_, c));
    case SQLITE_TEXT: {
      // UTF-16 from SQLite, as the driver reads it, so that a text that is
      // not valid UTF-8 reads the same both ways.
      const void* texto = sqlite3_column_text16(sentencia_, c);
      // sqlite3_column_bytes16 is called after sqlite3_column_text16, so it counts bytes of the
      // UTF-16 form; halving gives QChar units.
      const auto unidades = static_cast<qsizetype>(sqlite3_column_bytes16(sentencia_, c)) / 2;
      return QVariant(QString(static_cast<const QChar*>(texto), unidades));
    }
    case SQLITE_BLOB: {
      const void* datos = sqlite3_column_blob(sentencia_, c);
      return QVariant(QByteArray(static_cast<const char*>(datos), sqlite3_column_bytes(sentencia_, c)));
    }
    default:
      return {};
  }
}

bool SentenciaSqlite::EsNulo(int c) const { return sqlite3_column_type(sentencia_, c) == SQLITE_NULL; }

SentenciaSqlite::Clase SentenciaSqlite::ClaseColumna(int c) const {
  switch (sqlite3_column_type(sentencia_, c)) {
    case SQLITE_INTEGER: return Clase::Entero;
    case SQLITE_FLOAT: return Clase::Real;
    case SQLITE_TEXT: return Clase::Texto;
    case SQLITE_BLOB: return Clase::Bytes;
    default: return Clase::Nulo;
  }
}

std::int64_t SentenciaSqlite::ColumnaEntero(int c) const { return sqlite3_column_int64(sentencia_, c); }

double SentenciaSqlite::ColumnaReal(int c) const { return sqlite3_column_double(sentencia_, c); }

std::string SentenciaSqlite::ColumnaTexto(int c) const {
  const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(sentencia_, c));
  // SQL NULL gives a null pointer and an empty string. The length comes from sqlite3_column_bytes,
  // so zero bytes inside the text are kept.
  return texto ? std::string(texto, static_cast<std::size_t>(sqlite3_column_bytes(sentencia_, c))) : std::string();
}

std::optional<std::int64_t> SentenciaSqlite::EnteroOpcional(int c) const {
  if (EsNulo(c)) return std::nullopt;
  return ColumnaEntero(c);
}

std::optional<double> SentenciaSqlite::RealOpcional(int c) const {
  if (EsNulo(c)) return std::nullopt;
  return ColumnaReal(c);
}

std::optional<std::string> SentenciaSqlite::TextoOpcional(int c) const {
  if (EsNulo(c)) return std::nullopt;
  return ColumnaTexto(c);
}

// SQLite turns autocommit off while a transaction is open.
bool SentenciaSqlite::EnTransaccion(sqlite3* h) { return h && sqlite3_get_autocommit(h) == 0; }

bool SentenciaSqlite::Ejecutar(sqlite3* h, const char* sql, QString* error) {
  char* mensaje = nullptr;
  // The message sqlite3_exec allocates is released with sqlite3_free below; when none was
  // allocated, the connection's latest message is used.
  if (sqlite3_exec(h, sql, nullptr, nullptr, &mensaje) == SQLITE_OK) return true;
  if (error) *error = QString::fromUtf8(mensaje ? mensaje : sqlite3_errmsg(h));
  sqlite3_free(mensaje);
  return false;
}

bool SentenciaSqlite::Ejecutar() {
  const int rc = sqlite3_step(sentencia_);
  // SQLITE_ROW also counts as success, so a statement that returns rows does not report a failure.
  // The reset keeps the bound values for the next run.
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) error_ = QString::fromUtf8(sqlite3_errmsg(h_));
  sqlite3_reset(sentencia_);
  return ok;
}

QString SentenciaSqlite::Error() const {
  // error_ comes first, then the connection's latest message, and a fixed Spanish text when there
  // is no handle.
  if (!error_.isEmpty()) return error_;
  return h_ ? QString::fromUtf8(sqlite3_errmsg(h_)) : QStringLiteral("No hay ninguna base de datos abierta.");
}

}  // namespace vorsel
