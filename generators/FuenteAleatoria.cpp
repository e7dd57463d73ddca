// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/FuenteAleatoria.h"

#include <chrono>

namespace vorsel {

FuenteAleatoria::FuenteAleatoria(std::uint64_t semilla) : semilla_(semilla), motor_(semilla) {}

std::uint64_t FuenteAleatoria::SemillaDelReloj() {
  // The seed is the count of nanoseconds since the clock's epoch.
  const auto ahora = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count());
}

double FuenteAleatoria::Uniforme() {
  // Shifting keeps the top 53 bits; scaling by 2^-53 gives k / 2^53, so the largest draw is 1 -
  // 2^-53 and 1 itself never comes out.
  return static_cast<double>(motor_() >> 11) * 0x1.0p-53;
}

}  // namespace vorsel
