// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen dispatch rules: which waiting operation a free machine takes.
#pragma once

#include <cstdint>
#include <span>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

class GeneradorAleatorio;

inline constexpr std::int32_t kPrimeraRegla = 1;
inline constexpr std::int32_t kUltimaRegla = 16;

/// True for the numbers that name a rule (1 to 16).
constexpr bool EsReglaValida(std::int32_t idReglaSec) {
  return idReglaSec >= kPrimeraRegla && idReglaSec <= kUltimaRegla;
}

/// What the rules look at in one queue entry, read while it waits.
struct ValoresEntrada {
  double p = 0.0;              ///< processing time, minutes
  double w = 0.0;              ///< work of the order not yet started, minutes
  std::uint16_t r = 0;         ///< operations of the order not yet started
  FechaHora fechaEntrega = 0;  ///< due date of the order
  FechaHora tLlegada = 0;      ///< when the entry joined the queue
};

/// Applies rule `idReglaSec` to a queue (element 0 is position 1) at time
/// `ahora` and returns the chosen position, from 1.
///
/// Rules 2 to 16 scan the queue from position 1 and keep an entry only when its
/// value is strictly better than the best so far, which starts at the rule's
/// start value; so ties go to the lower position. When no entry beats the start
/// value, position 1 is chosen. Rule 1 draws a position from `azar`. Any other
/// number, or an empty queue, chooses nothing and gives 0.
///
/// Values, with d = fechaEntrega - ahora in days and w in minutes, subtracted
/// as plain numbers: 2/3 tLlegada min/max, 4/5 p min/max, 6/7 w min/max, 8/9 r
/// min/max (16-bit), 10 fechaEntrega, 11 d, 12 d - w, 13 d / w, 14 (d - w) / w,
/// 15 d / r, 16 (d - w) / r, all smallest first. With w = 0, rules 13 and 14
/// take the IEEE quotient: a signed infinity, or NaN for 0 / 0, which never
/// beats anything.
std::int32_t ElegirEntrada(std::int32_t idReglaSec, std::span<const ValoresEntrada> cola,
                           FechaHora ahora, GeneradorAleatorio& azar);

}  // namespace vorsel
