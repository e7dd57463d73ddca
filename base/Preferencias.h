// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own preferences, kept by Qt in the user's configuration.
// They are not the settings file that names the database (db/Ajustes).
#pragma once

#include <QString>

namespace vorsel {

class Preferencias {
 public:
  /// The folder of the file last chosen in any file dialog; empty before
  /// the first choice or when that folder is gone.
  static QString CarpetaFicheros();
  /// Remembers the folder of ruta for the next file dialog.
  static void RecordarFichero(const QString& ruta);
};

}  // namespace vorsel
