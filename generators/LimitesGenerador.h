// SPDX-License-Identifier: GPL-3.0-or-later
// How many rows one run of a generator may add: a count that this computer
// cannot hold is refused before anything is allocated or written.
#pragma once

#include <QString>

namespace vorsel {

class LimitesGenerador {
 public:
  /// The most rows one generator adds in one run: what the memory of this
  /// computer holds with room to spare, and never past the int range.
  static qint64 FilasMaximas();

  /// An empty text when n rows fit; otherwise the message, which starts
  /// with campo (the field's label or option) and says what fits. que names
  /// the rows in the plural ("máquinas").
  static QString Comprobar(const QString& campo, qint64 n, const QString& que);
  /// The same as the generators report it: true when n rows fit, otherwise
  /// false with the message in *error (if given).
  static bool Caben(const QString& campo, qint64 n, const QString& que, QString* error);
};

}  // namespace vorsel
