// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the last calculation, kept by whoever runs calculations (the
// main window or the command line) from one calculation to the next.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "calc/EjecucionTodas.h"
#include "calc/MedidasPrograma.h"

#include <vorsel/engine/EstadoSimulacion.h>
#include <vorsel/engine/Opciones.h>
#include <vorsel/engine/Problema.h>
#include <vorsel/engine/Tiempo.h>

namespace vorsel {

/// Everything a calculation leaves behind outside the database. Empty at
/// start-up; every calculation rebuilds the engine part and every summary
/// raises `numExperimento`.
struct EstadoCalculo {
  std::int32_t numExperimento = 0;  ///< summaries written since start-up
  QString nombreRegla;              ///< rule last chosen for every machine, shown in the summary

  FechaHora inicioPrograma = 0.0;  ///< earliest start event
  FechaHora finPrograma = 0.0;     ///< latest end event
  double duracion = 0.0;           ///< minutes, finPrograma - inicioPrograma
  double cargaTotal = 0.0;         ///< minutes, total machine load of the problem calculated last
  double ocupacion = 0.0;          ///< cargaTotal / duracion; 0 while duracion is 0
  /// Average occupation of the machines in %, as the summary shows it;
  /// empty for a schedule of length 0 or a shop without machines.
  std::optional<double> porcentajeOcupacion;
  double tiempoCalculo = 0.0;      ///< seconds, rounded to 4 decimals

  std::int32_t pedidosATiempo = 0;
  std::int32_t pedidosRetrasados = 0;
  double margenTotal = 0.0;  ///< days, sum of due date - finish

  /// Every figure of the last calculation, and when each order finished.
  Medidas medidas;
  std::vector<FinPedido> finesPedidos;

  /// The engine's final state, read by the buffer listing.
  FechaHora tActual = 0.0;
  std::int32_t numMaquinas = 0;
  std::vector<MaquinaSim> maquinasSim;  ///< index 0 unused
  std::vector<PedidoSim> pedidosSim;    ///< index 0 is the spare record

  /// What the last calculation started from, so that it can be run again
  /// decision by decision to explain it: the problem as read and the engine
  /// options, with the seed the random rule used. Empty before the first
  /// calculation.
  std::shared_ptr<const Problema> problema;
  Opciones opciones;

  /// The lines of the last summary (what the information window shows).
  QStringList informacion;

  /// The figures of every rule of the last run over all rules.
  EjecucionTodas todas;
};

}  // namespace vorsel
