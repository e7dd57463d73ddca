// SPDX-License-Identifier: GPL-3.0-or-later
// One database transaction that is rolled back unless it is confirmed, so that
// every bulk write is all-or-nothing whichever way the writer leaves. One
// started inside another belongs to it: confirmed, it is written with the
// outer one; undone, it leaves the outer one as it was before it started.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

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

  /// Runs pasos inside one transaction on the open database (inside the
  /// running one, if any): what pasos wrote is kept when it returns true and
  /// undone when it returns false. pasos writes its message to the error it
  /// is handed, which is error.
  static bool EnUna(const std::function<bool(QString* error)>& pasos, QString* error = nullptr);

 private:
  void Deshacer();

  QSqlDatabase db_;
  bool exterior_ = true;  ///< not inside another transaction
  QString nombre_;        ///< of the savepoint, inside another
  bool activa_ = false;
  QString error_;
};

}  // namespace vorsel
