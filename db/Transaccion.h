// SPDX-License-Identifier: GPL-3.0-or-later
// One database transaction that is rolled back unless it is confirmed, so that
// every bulk write is all-or-nothing whichever way the writer leaves.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace vorsel {

class Transaccion {
 public:
  /// Starts a transaction on db; Iniciada() tells whether that worked.
  explicit Transaccion(QSqlDatabase db);
  ~Transaccion();
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;

  bool Iniciada() const { return activa_; }
  /// The database's message when the transaction could not be started.
  QString Error() const { return error_; }

  /// Commits; on failure rolls back and gives the database's message.
  bool Confirmar(QString* error = nullptr);

 private:
  QSqlDatabase db_;
  bool activa_ = false;
  QString error_;
};

}  // namespace vorsel
