// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/GeneradorAleatorio.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vorsel {

GeneradorAleatorio::GeneradorAleatorio(std::optional<std::uint64_t> semilla)
    : reloj_(!semilla), motor_(semilla.value_or(0)) {}

double GeneradorAleatorio::Uniforme() {
  if (reloj_) {
    const auto ahora = std::chrono::system_clock::now().time_since_epoch();
    motor_.seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count()));
  }
  return static_cast<double>(motor_() >> 11) * 0x1.0p-53;
}

std::int32_t GeneradorAleatorio::Posicion(std::int32_t n) {
  const double u = Uniforme();
  // u * n can round up to n itself when u is just below 1; keep it in range.
  const auto i = static_cast<std::int32_t>(std::floor(u * n)) + 1;
  return std::min(i, n);
}

}  // namespace vorsel
