// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, drawn in code: three bars of a Gantt chart on a tile.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace vorsel {

class IconoVorsel {
 public:
  /// The icon at one size, side × side pixels.
  static QPixmap Pixmap(int lado);
  /// The icon at the usual window and tool-bar sizes.
  static QIcon Icono();
};

}  // namespace vorsel
