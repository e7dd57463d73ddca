// SPDX-License-Identifier: GPL-3.0-or-later
// The four generator commands of the main window: each opens its window
// modally and, on OK, runs its generator with a seed from the clock.
#pragma once

#include <QString>

#include "generators/dialogos/DialogoGenerador.h"

class QWidget;

namespace vorsel {

class ComandosGenerador {
 public:
  /// Each returns true when it wrote rows, so that the caller can refresh
  /// the views of the tables; false when the user cancelled, there was
  /// nothing to write, or it failed. A failure leaves its Spanish message
  /// in *error, for the caller to show; otherwise *error is left empty.
  /// avisar shows a wrong value typed in the window (see
  /// DialogoGenerador::PonerAvisar).
  static bool GenerarMaquinas(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error);
  static bool GenerarPiezas(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error);
  static bool GenerarHojasRuta(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error);
  static bool GenerarPedidos(QWidget* padre, const DialogoGenerador::Avisar& avisar, QString* error);
};

}  // namespace vorsel
