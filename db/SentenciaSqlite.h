// SPDX-License-Identifier: GPL-3.0-or-later
// A prepared statement on the SQLite handle behind the open connection, for
// bulk reads and writes of many rows where going through QSqlQuery and a
// QVariant per value costs too much.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace vorsel {

class SentenciaSqlite {
 public:
  /// The SQLite handle of db, or nullptr if db is not an open SQLite
  /// connection.
  static sqlite3* Manejador(const QSqlDatabase& db);

  /// Prepares sql on h; Valida() tells whether that worked.
  SentenciaSqlite(sqlite3* h, const char* sql);
  ~SentenciaSqlite();
  SentenciaSqlite(const SentenciaSqlite&) = delete;
  SentenciaSqlite& operator=(const SentenciaSqlite&) = delete;

  bool Valida() const { return sentencia_ != nullptr; }

  /// Parameters are numbered from 1. Texto binds UTF-8 bytes that must stay
  /// alive until the statement has run.
  void Entero(int i, std::int64_t valor);
  void Real(int i, double valor);
  void Texto(int i, const std::string& valor);
  void Texto(int i, const char* valor);
  void Nulo(int i);

  /// Runs the statement with the values bound and resets it for the next
  /// row; the values stay bound until replaced. False on failure; Error() has
  /// SQLite's message.
  bool Ejecutar();

  /// Reading: Paso() moves to the next row of the result and is false after
  /// the last one or on failure (then Fallida() is true and Error() says
  /// why). Columns are numbered from 0.
  bool Paso();
  bool Fallida() const { return !error_.isEmpty(); }
  bool EsNulo(int c) const;
  /// How SQLite holds a column of the current row.
  enum class Clase { Entero, Real, Texto, Bytes, Nulo };
  Clase ClaseColumna(int c) const;
  std::int64_t ColumnaEntero(int c) const;
  double ColumnaReal(int c) const;
  std::string ColumnaTexto(int c) const;
  std::optional<std::int64_t> EnteroOpcional(int c) const;
  std::optional<double> RealOpcional(int c) const;
  std::optional<std::string> TextoOpcional(int c) const;
  /// The value as Qt's SQLite driver hands it over: qlonglong, double,
  /// QString, QByteArray, or a null QVariant.
  QVariant ColumnaVariante(int c) const;

  /// Whether a transaction is open on h.
  static bool EnTransaccion(sqlite3* h);

  /// Runs one statement without values (a PRAGMA, a DELETE).
  static bool Ejecutar(sqlite3* h, const char* sql, QString* error);

  QString Error() const;

 private:
  sqlite3* h_ = nullptr;
  sqlite3_stmt* sentencia_ = nullptr;
  QString error_;
};

}  // namespace vorsel
