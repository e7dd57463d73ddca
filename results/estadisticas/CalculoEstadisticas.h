// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the statistics charts from the query rows.
#pragma once

#include "results/estadisticas/EntradaEstadisticas.h"
#include "results/estadisticas/Estadisticas.h"

namespace vorsel {

/// Turns the query rows into the points of the five charts, in the order
/// the window fills them. Needs no widgets and no database.
class CalculoEstadisticas {
 public:
  static Estadisticas Calcula(const EntradaEstadisticas& entrada);

  static QList<PuntoEstadistica> EvolucionFin(const ResultadoConsulta& progTareasFin);
  /// Rows whose NMaq is not in 0..numMaquinas are skipped and counted.
  static QList<SerieEstadistica> Buffers(const ResultadoConsulta& regPedBuf, int numMaquinas,
                                         int* omitidas = nullptr);
  /// Empty, with *estado saying why, when the schedule's length is not
  /// positive.
  static QList<PuntoEstadistica> Ocupacion(const ResultadoConsulta& cargaMaqPorMaq,
                                           FechaHora inicio, FechaHora fin,
                                           EstadoOcupacion* estado = nullptr);
  /// Each start is paired with the earliest arrival of the same order at
  /// the same machine that no start has taken yet. An order's arrivals and
  /// starts at one machine alternate, so this is the arrival that led to
  /// the start, also when an arrival for the order's next operation on the
  /// same machine has the same time and sorts before it. A start without a
  /// waiting arrival gives no bar. Rows whose NPieza is not in 0..numPiezas
  /// are skipped and counted.
  static QList<SerieEstadistica> TiemposEspera(const ResultadoConsulta& tiempoEspera,
                                               int numPiezas, int* omitidas = nullptr);
  static QList<PuntoEstadistica> MargenEntrega(const ResultadoConsulta& adelanto);
};

}  // namespace vorsel
