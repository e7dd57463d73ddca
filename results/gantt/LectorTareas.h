// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the task list ProgTareas for the Gantt chart.
#pragma once

#include <vector>

#include "base/Resultado.h"
#include "results/gantt/TareaGantt.h"

namespace vorsel {

struct ResultadoConsulta;

class LectorTareas {
 public:
  /// Every row of ProgTareas of the open database, in table order.
  static Resultado<std::vector<TareaGantt>> Leer();

  /// The tasks of rows read from ProgTareas; null values read as 0 or empty.
  static std::vector<TareaGantt> Tareas(const ResultadoConsulta& progTareas);
};

}  // namespace vorsel
