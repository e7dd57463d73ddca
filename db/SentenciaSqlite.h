// SPDX-License-Identifier: GPL-3.0-or-later
// A prepared statement on the SQLite handle behind the open connection, for
// bulk writes of many rows where going through QSqlQuery costs too much.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>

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

  /// Parameters are numbered from 1.
  void Entero(int i, std::int64_t valor);
  void Nulo(int i);

  /// Runs the statement with the values bound, then clears it for the next
  /// row. False on failure; Error() has SQLite's message.
  bool Ejecutar();

  QString Error() const;

 private:
  sqlite3* h_ = nullptr;
  sqlite3_stmt* sentencia_ = nullptr;
  QString error_;
};

}  // namespace vorsel
