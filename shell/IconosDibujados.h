// SPDX-License-Identifier: GPL-3.0-or-later
// Tool-bar and button icons drawn in code where the style has none that fits.
#pragma once

#include <QIcon>

namespace vorsel {

class IconosDibujados {
 public:
  /// A database: a stack of three disks.
  static QIcon BaseDatos();
  /// Three colour swatches, for choosing a part's colour.
  static QIcon Colores();
  /// Bars of different heights, the shortest in green: comparing the rules.
  static QIcon CompararReglas();
};

}  // namespace vorsel
