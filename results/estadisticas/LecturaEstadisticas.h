// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what the statistics charts need from the shop database.
#pragma once

#include <QString>

#include "results/estadisticas/EntradaEstadisticas.h"

namespace vorsel {

class LecturaEstadisticas {
 public:
  /// Reads the schedule's start and end (QMinEv, QMaxEv), the numbers of
  /// machine and part rows, and re-runs QProgTareasFin, QRegPedBuf,
  /// QTiempoEspera and QAdelanto. The machine loads are taken from
  /// cargaMaqPorMaq (the load page's last result) when given, otherwise
  /// QCargaMaqPorMaq is run. Stops at the first failure with a message.
  static bool Lee(EntradaEstadisticas* entrada, const ResultadoConsulta* cargaMaqPorMaq = nullptr,
                  QString* error = nullptr);
};

}  // namespace vorsel
