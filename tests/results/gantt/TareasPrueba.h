// SPDX-License-Identifier: GPL-3.0-or-later
// A small schedule for the Gantt tests.
#pragma once

#include <QtTest>

#include <vector>

#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PanelGantt.h"

#include "results/gantt/PedidoGantt.h"
#include "results/gantt/TareaGantt.h"

namespace vorsel::prueba {

/// 15 March 2023 and a time of that day.
inline constexpr double kDia = 45000.0;
inline double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

/// The tasks of the two-machine example, in table order: A on M1 08:00 to
/// 08:15, B on M1 08:15 to 08:30, A on M2 08:15 to 08:25, B on M2 08:30 to
/// 08:35. A is red, B green; A is order 1, B order 2, each in two phases.
inline std::vector<TareaGantt> Ejemplo() {
  return {{11, 1, "M1", "A", A(8, 0), A(8, 15), 0x0000FF, 1, 1},
          {12, 1, "M1", "B", A(8, 15), A(8, 30), 0x00FF00, 2, 1},
          {13, 2, "M2", "A", A(8, 15), A(8, 25), 0x0000FF, 1, 2},
          {14, 2, "M2", "B", A(8, 30), A(8, 35), 0x00FF00, 2, 2}};
}

/// The orders of the example, one early and one late: order 1 (A) released
/// at 08:00, due at 09:30 and finished at 08:25, 1 h 05 min early; order 2
/// (B) released at 06:00, due at 06:20 and finished at 08:35, 2 h 15 min
/// late.
inline std::vector<PedidoGantt> PedidosEjemplo() {
  return {{1, "A", A(8, 0), A(9, 30), A(8, 25)}, {2, "B", A(6, 0), A(6, 20), A(8, 35)}};
}

/// Shows the panel, 1000 by 700 pixels, holding the example and its orders,
/// and draws the chart; false if the window never showed.
inline bool MuestraEjemplo(PanelGantt& panel) {
  panel.resize(1000, 700);
  panel.PonerTareas(Ejemplo(), PedidosEjemplo());
  panel.show();
  if (!QTest::qWaitForWindowExposed(&panel)) return false;
  panel.Grafico()->replot(QCustomPlot::rpImmediateRefresh);
  return true;
}

}  // namespace vorsel::prueba
