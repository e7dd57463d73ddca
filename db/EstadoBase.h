// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the program's shop database is open, for the layers above that
// hold no connection of their own.
#pragma once

#include <QString>

namespace vorsel {

class EstadoBase {
 public:
  /// True while a database is open; otherwise false and, when error is
  /// given, the Spanish "no database" message.
  static bool Abierta(QString* error = nullptr);
};

}  // namespace vorsel
