// SPDX-License-Identifier: GPL-3.0-or-later
// The trace of dispatch decisions: for every start event a rule created, the
// queue it chose from, the value it compared for each entry and why the chosen
// one won.
#pragma once

#include <cstdint>
#include <vector>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

/// Why the chosen entry won.
enum class MotivoDecision {
  kMejorValor,     ///< its value is better than every other one
  kEmpate,         ///< a later entry has the same value; the earlier position wins
  kNingunoMejora,  ///< no value beats the rule's start value, so position 1 goes
  kAzar,           ///< rule 1 drew it
};

/// One entry of the queue at the moment of the decision.
struct EntradaDecision {
  std::int32_t posicion = 0;  ///< from 1, in the order of joining the queue
  std::uint16_t idPedido = 0;
  std::uint16_t nPieza = 0;
  std::uint16_t fase = 0;
  /// The number the rule compares, in the rule's unit (see `ValorDeRegla`);
  /// NaN for rule 1, which compares nothing.
  double valor = 0.0;
  bool elegida = false;
};

/// One application of a rule that created a start event.
struct Decision {
  std::int64_t idEvento = 0;  ///< of the start event it created
  FechaHora t = 0.0;          ///< the instant
  std::int32_t nMaq = 0;
  std::int32_t idReglaSec = 0;
  MotivoDecision motivo = MotivoDecision::kMejorValor;
  std::int32_t posicionElegida = 0;
  std::vector<EntradaDecision> cola;  ///< position 1 first
};

/// Receives the decisions of a calculation in the order they are made, which
/// is the order of the `IdEvento` of their start events. The decision passed
/// is only valid during the call.
class ObservadorDecisiones {
 public:
  virtual ~ObservadorDecisiones() = default;
  /// Asked first for every decision: false skips it, and its queue is not
  /// even read, so that a replay up to one decision runs at full speed.
  virtual bool Anotar(std::int64_t idEvento) {
    (void)idEvento;
    return true;
  }
  virtual void Decidida(const Decision& decision) = 0;
};

}  // namespace vorsel
