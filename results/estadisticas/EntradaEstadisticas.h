// SPDX-License-Identifier: GPL-3.0-or-later
// What the statistics charts are computed from.
#pragma once

#include "db/ResultadoConsulta.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

/// The results of the last calculation as the statistics window finds them.
struct EntradaEstadisticas {
  FechaHora inicioPrograma = 0;  ///< earliest start event (0 when none)
  FechaHora finPrograma = 0;     ///< latest end event (0 when none)
  int numMaquinas = 0;           ///< rows of Maquinas: buffer slots 0..numMaquinas
  int numPiezas = 0;             ///< rows of Piezas: waiting-time slots 0..numPiezas
  ResultadoConsulta progTareasFin;   ///< QProgTareasFin
  ResultadoConsulta regPedBuf;       ///< QRegPedBuf
  ResultadoConsulta cargaMaqPorMaq;  ///< QCargaMaqPorMaq as the load page left it
  ResultadoConsulta tiempoEspera;    ///< QTiempoEspera
  ResultadoConsulta adelanto;        ///< QAdelanto
};

}  // namespace vorsel
