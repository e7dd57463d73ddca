// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculation produces: the rows of `Eventos` and `RegPedBuf`, the
// numbering of parts and machines and the final simulation state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vorsel/engine/EstadoSimulacion.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

/// Codes of `Eventos.Evento`.
enum TipoEvento : std::int32_t {
  kLlegada = 1,  ///< the operation joins the machine's queue
  kInicio = 2,   ///< the machine starts the operation
  kFin = 3,      ///< the machine finishes the operation
};

/// A row of `Eventos`.
struct Evento {
  std::int64_t idEvento = 0;
  FechaHora tEvento = 0.0;  ///< rounded to the millisecond
  std::int32_t nPieza = 0;
  std::int32_t nMaq = 0;
  std::int32_t fase = 0;
  std::int32_t evento = 0;  ///< a TipoEvento
  bool ejecutado = false;
  std::int32_t idPedido = 0;

  friend bool operator==(const Evento&, const Evento&) = default;
};

/// A row of `RegPedBuf`: the length of a machine's queue after a change.
struct RegistroBuffer {
  std::int64_t idReg = 0;
  std::int32_t nMaq = 0;
  FechaHora fecha = 0.0;
  std::int32_t numPedidos = 0;

  friend bool operator==(const RegistroBuffer&, const RegistroBuffer&) = default;
};

/// The outcome of one calculation.
///
/// Three cases:
/// - `rechazado`: the problem was refused before anything was calculated
///   (`error` says why); every other member is empty and the tables must be
///   left as they are.
/// - `error` without `rechazado`: the calculation stopped at a failed lookup.
///   The rows and state up to that point are here and are written as usual,
///   then the message is shown.
/// - no `error`: the calculation ran to its end (or to the date asked for).
struct ResultadoCalculo {
  bool rechazado = false;
  std::optional<std::string> error;

  /// `Eventos` rows in creation order, each with its final `Ejecutado`.
  std::vector<Evento> eventos;
  /// `RegPedBuf` rows in creation order.
  std::vector<RegistroBuffer> regPedBuf;
  /// `NPieza` of each `Piezas` row and `NMaq` of each `Maquinas` row.
  std::vector<std::int32_t> nPieza;
  std::vector<std::int32_t> nMaq;

  FechaHora tActual = 0.0;
  std::int32_t numMaquinas = 0;
  std::vector<MaquinaSim> maquinasSim;  ///< index 0 unused
  /// Index 0 is the spare record. The order records are built after the first
  /// arrivals, so a calculation stopped while creating those has only index 0.
  std::vector<PedidoSim> pedidosSim;
};

}  // namespace vorsel
