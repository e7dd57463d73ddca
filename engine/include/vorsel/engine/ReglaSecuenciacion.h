// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen dispatch rules: which waiting operation a free machine takes.
#pragma once

#include <cstdint>
#include <optional>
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

/// Which value wins: rule 1 draws instead of comparing.
enum class SentidoRegla { kAzar, kMenor, kMayor };

/// The unit of the value a rule compares. A date is a day count since
/// 30 December 1899 with the time of day as its fraction.
enum class UnidadRegla {
  kNinguna,              ///< rule 1
  kFecha,                ///< rules 2, 3 and 10
  kMinutos,              ///< rules 4 to 7
  kOperaciones,          ///< rules 8 and 9
  kDias,                 ///< rule 11: due date minus now
  kDiasMenosMinutos,     ///< rule 12: days left minus minutes of work left
  kDiasPorMinuto,        ///< rule 13: days left / minutes of work left
  kHolguraPorMinuto,     ///< rule 14: (days - minutes) / minutes
  kDiasPorOperacion,     ///< rule 15: days left / operations left
  kHolguraPorOperacion,  ///< rule 16: (days - minutes) / operations left
};

/// How rule `idReglaSec` compares: the winning direction, the unit of its
/// values and the value the best starts from (NaN for rule 1). Empty for a
/// number that is no rule.
struct DatosRegla {
  SentidoRegla sentido;
  UnidadRegla unidad;
  double inicio;
};
std::optional<DatosRegla> DatosDeRegla(std::int32_t idReglaSec);

/// What the rules look at in one queue entry, read while it waits.
struct ValoresEntrada {
  double p = 0.0;              ///< processing time, minutes
  double w = 0.0;              ///< work of the order not yet started, minutes
  std::uint16_t r = 0;         ///< operations of the order not yet started
  FechaHora fechaEntrega = 0;  ///< due date of the order
  FechaHora tLlegada = 0;      ///< when the entry joined the queue
};

/// Applies rule `idReglaSec` to a queue (element 0 is position 1) at time
/// `ahora` and returns the chosen position, from 1. This is the engine's own
/// choice (the rules are written out one by one in engine/src/Reglas.h).
///
/// Rules 2 to 16 scan the queue from position 1 and keep an entry only when its
/// value is strictly better than the best so far, which starts at the rule's
/// start value; so ties go to the lower position. When no entry beats the start
/// value, position 1 is chosen. Rule 1 draws a position from `azar`. Any other
/// number, or an empty queue, chooses nothing and gives 0.
std::int32_t ElegirEntrada(std::int32_t idReglaSec, std::span<const ValoresEntrada> cola,
                           FechaHora ahora, GeneradorAleatorio& azar);

/// The value rule `idReglaSec` compares for an entry at time `ahora`, in the
/// rule's unit: NaN for rule 1 and for a number that is no rule. With w = 0,
/// rules 13 and 14 give the IEEE quotient: a signed infinity, or NaN for 0 / 0.
double ValorDeRegla(std::int32_t idReglaSec, const ValoresEntrada& entrada, FechaHora ahora);

}  // namespace vorsel
