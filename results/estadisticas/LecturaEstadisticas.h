// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what the statistics charts need from the shop database.
#pragma once

#include <QString>

#include "results/estadisticas/EntradaEstadisticas.h"

namespace vorsel {

class LecturaEstadisticas {
 public:
  /// The schedule's start (earliest start event, QMinEv) and end (latest
  /// end event, QMaxEv); 0 where there is none.
  static bool LeeDuracion(FechaHora* inicio, FechaHora* fin, QString* error = nullptr);

  /// Reads the numbers of machine and part rows and re-runs QProgTareasFin,
  /// QRegPedBuf, QTiempoEspera and QAdelanto; leaves the start and end of
  /// the schedule as they are. The machine loads are taken from
  /// cargaMaqPorMaq (the load page's last result) when given, otherwise
  /// QCargaMaqPorMaq is run. Stops at the first failure with a message.
  static bool Lee(EntradaEstadisticas* entrada, const ResultadoConsulta* cargaMaqPorMaq = nullptr,
                  QString* error = nullptr);
};

}  // namespace vorsel
