// SPDX-License-Identifier: GPL-3.0-or-later
// Appends numbered parts with random Gantt colours to Piezas.
#pragma once

#include <QString>

namespace vorsel {

class FuenteAleatoria;

struct ParametrosPiezas {
  int numero = 0;  ///< parts to add; nothing happens when <= 0
};

class GeneradorPiezas {
 public:
  /// The colour of one draw u: round(u * 0xFFFFFF), anything from black to
  /// white.
  static int ColorDe(double u);

  /// Appends p.numero parts with the first free codes "P1", "P2", ... (gaps
  /// first), an empty description, a colour drawn per part and part number
  /// 0, all in one transaction. Draws nothing when p.numero <= 0.
  static bool Generar(const ParametrosPiezas& p, FuenteAleatoria& azar, QString* error = nullptr,
                      int* anadidas = nullptr);
};

}  // namespace vorsel
