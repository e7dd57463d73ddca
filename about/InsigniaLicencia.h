// SPDX-License-Identifier: GPL-3.0-or-later
// A small picture of the program's licence, drawn in code.
#pragma once

#include <QPixmap>

namespace vorsel {

class InsigniaLicencia {
 public:
  /// The badge at width × height pixels.
  static QPixmap Pixmap(int ancho, int alto);
};

}  // namespace vorsel
