// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: three bars of a Gantt chart on a tile. One drawing,
// vorsel.svg, gives the window icon, the about box picture and the icons
// that the desktop shows for the installed program.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace vorsel {

class IconoVorsel {
 public:
  /// The drawing, side × side pixels, on a transparent background.
  static QImage Imagen(int lado);
  /// The icon at one size, side × side pixels.
  static QPixmap Pixmap(int lado);
  /// The icon at the usual window and tool-bar sizes.
  static QIcon Icono();
};

}  // namespace vorsel
