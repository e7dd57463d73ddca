// SPDX-License-Identifier: GPL-3.0-or-later
// The failure of a command, carrying the message shown to the user.
#pragma once

#include <QString>
#include <stdexcept>

namespace vorsel {

class ErrorOrden : public std::runtime_error {
 public:
  explicit ErrorOrden(const QString& mensaje)
      : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
  const QString& Mensaje() const { return mensaje_; }

  /// Throws the message when ok is false.
  static void Comprobar(bool ok, const QString& mensaje) {
    if (!ok) throw ErrorOrden(mensaje);
  }

 private:
  QString mensaje_;
};

}  // namespace vorsel
