// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-pitch font of the report memos.
#pragma once

#include <QFont>

namespace vorsel {

class FuenteMemo {
 public:
  /// Courier New, or the closest fixed-pitch font the system has, so that
  /// the labels of the reports line up.
  static QFont Fuente();
  /// Tab stops every eight characters of the font.
  static double Tabulador(const QFont& fuente);
};

}  // namespace vorsel
