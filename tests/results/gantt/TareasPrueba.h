// SPDX-License-Identifier: GPL-3.0-or-later
// A small schedule for the Gantt tests.
#pragma once

#include <vector>

#include "results/gantt/TareaGantt.h"

namespace vorsel::prueba {

/// 15 March 2023 and a time of that day.
inline constexpr double kDia = 45000.0;
inline double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

/// The tasks of the two-machine example, in table order: A on M1 08:00 to
/// 08:15, B on M1 08:15 to 08:30, A on M2 08:15 to 08:25, B on M2 08:30 to
/// 08:35. A is red, B green.
inline std::vector<TareaGantt> Ejemplo() {
  return {{11, 1, "M1", "A", A(8, 0), A(8, 15), 0x0000FF, 1},
          {12, 1, "M1", "B", A(8, 15), A(8, 30), 0x00FF00, 2},
          {13, 2, "M2", "A", A(8, 15), A(8, 25), 0x0000FF, 1},
          {14, 2, "M2", "B", A(8, 30), A(8, 35), 0x00FF00, 2}};
}

}  // namespace vorsel::prueba
