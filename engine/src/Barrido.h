// SPDX-License-Identifier: GPL-3.0-or-later
// The scan shared by rules 2 to 16, over the values of a queue kept column by
// column so that a rule reads only what it needs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "vorsel/engine/Tiempo.h"

namespace vorsel::detalle {

/// The columns of a queue, element i being one slot. A slot whose values are
/// NaN never beats anything, which is how removed entries are skipped. `r` is
/// held as a double: for 0 to 65535 it compares exactly like the 16-bit value.
struct Columnas {
  const double* tLlegada = nullptr;
  const double* p = nullptr;
  const double* w = nullptr;
  const double* r = nullptr;
  const double* fechaEntrega = nullptr;
  std::size_t n = 0;
};

/// The slot whose value of rule `regla` (2 to 16) is strictly better than the
/// rule's start value and than every slot before it, or -1 when none is.
std::ptrdiff_t Barrer(std::int32_t regla, const Columnas& c, FechaHora ahora);

}  // namespace vorsel::detalle
