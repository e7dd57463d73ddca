// SPDX-License-Identifier: GPL-3.0-or-later
// The automatic colours of series and bars.
#pragma once

#include <QColor>

namespace vorsel {

class Paleta {
 public:
  /// Colour number i (0, 1, 2...); the palette repeats after Cuenta().
  static QColor Color(int i);
  static int Cuenta();
  /// A darker and a lighter shade of c, for the side and top faces in 3D.
  static QColor Sombra(const QColor& c);
  static QColor Luz(const QColor& c);
};

}  // namespace vorsel
