// SPDX-License-Identifier: GPL-3.0-or-later
// How every rule chooses: rules 2 to 16 share one scan over the values of a
// queue kept column by column, so that a rule reads only what it needs; rule 1
// draws a position. The rules themselves are in Reglas.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "Reglas.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {
class GeneradorAleatorio;
}

namespace vorsel::detalle {

/// The columns of a queue, element i being one slot. A slot whose values are
/// NaN never beats anything, which is how removed entries are skipped.
struct Columnas {
  const double* tLlegada = nullptr;
  const double* p = nullptr;
  const double* w = nullptr;
  const double* r = nullptr;
  const double* fechaEntrega = nullptr;
  std::size_t n = 0;

  reglas::Entrada operator[](std::size_t i) const {
    return {tLlegada[i], p[i], w[i], r[i], fechaEntrega[i]};
  }
};

/// What a rule chose.
struct Eleccion {
  enum class Por {
    kValor,   ///< the slot `hueco` beat the start value and every slot before it
    kInicio,  ///< no value beat the start value: position 1
    kAzar,    ///< rule 1 drew `posicion`
  };
  Por por = Por::kValor;
  std::size_t hueco = 0;      ///< with kValor
  std::int32_t posicion = 0;  ///< with kInicio and kAzar, from 1 over the entries present
};

/// Applies rule `regla` to a queue of `nCola` entries (the slots of `c` that
/// are not holes) at time `ahora`. Empty for an empty queue or a number that
/// is no rule.
std::optional<Eleccion> Elegir(std::int32_t regla, const Columnas& c, std::int32_t nCola,
                               FechaHora ahora, GeneradorAleatorio& azar);

/// The value rule `regla` compares for entry `e`; NaN for rule 1 or no rule.
double Valor(std::int32_t regla, const reglas::Entrada& e, FechaHora ahora);

}  // namespace vorsel::detalle
