// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation's working memory: one record per machine with its queue, one
// per waiting operation and one per order.
#pragma once

#include <cstdint>
#include <vector>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

/// One operation of one order waiting for a machine. Filled when the operation
/// arrives and never changed while it waits.
struct EntradaCola {
  std::uint16_t nPieza = 0;
  std::uint16_t fase = 0;
  std::int32_t lote = 0;      ///< the order's lot, rounded to an integer
  double tPreparacion = 0.0;  ///< minutes
  double tUnitario = 0.0;     ///< minutes per piece
  FechaHora tLlegada = 0.0;   ///< when it joined the queue
  std::uint16_t idPedido = 0;
  FechaHora fechaEntrega = 0.0;  ///< the order's due date, 0 if unknown

  /// Processing time in minutes: lot times unit time plus set-up time.
  double TiempoProceso() const { return lote * tUnitario + tPreparacion; }

  friend bool operator==(const EntradaCola&, const EntradaCola&) = default;
};

/// One machine. `MaquinasSim[k]` belongs to the machine numbered k; index 0 is
/// never used.
struct MaquinaSim {
  std::int32_t ocupada = 0;       ///< 1 while processing an operation
  std::int32_t idReglaSec = 0;    ///< 1 to 16 name a rule; anything else never dispatches
  std::vector<EntradaCola> cola;  ///< index 0 is queue position 1, the oldest

  std::int32_t NCola() const { return static_cast<std::int32_t>(cola.size()); }

  friend bool operator==(const MaquinaSim&, const MaquinaSim&) = default;
};

/// Progress of one order. `PedidosSim[i]` (from 1) belongs to the i-th row of
/// `Pedidos`; index 0 is the spare record for an order that is not found.
struct PedidoSim {
  std::uint16_t idPedido = 0;
  std::uint16_t nFases = 0;          ///< routing rows of the order's part
  std::uint16_t fasesIniciadas = 0;  ///< operations started so far
  double carga = 0.0;                ///< total work of the order, minutes
  double cargaIniciada = 0.0;        ///< work of the operations started, minutes

  friend bool operator==(const PedidoSim&, const PedidoSim&) = default;
};

}  // namespace vorsel
