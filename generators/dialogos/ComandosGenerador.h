// SPDX-License-Identifier: GPL-3.0-or-later
// The four generator commands of the main window: each opens its window
// modally and, on OK, runs its generator with a seed from the clock.
#pragma once

#include <QString>

class QWidget;

namespace vorsel {

class ComandosGenerador {
 public:
  /// Each returns true when it wrote rows, so that the caller can refresh
  /// the views of the tables; false when the user cancelled, there was
  /// nothing to write, or it failed (the error has been shown in a message
  /// box with the window's caption).
  static bool GenerarMaquinas(QWidget* padre);
  static bool GenerarPiezas(QWidget* padre);
  static bool GenerarHojasRuta(QWidget* padre);
  static bool GenerarPedidos(QWidget* padre);
};

}  // namespace vorsel
