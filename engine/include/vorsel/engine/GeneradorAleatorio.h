// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-random source of the random dispatch rule.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace vorsel {

/// Uniform doubles in [0, 1). Without a seed it re-seeds itself from the clock
/// before every draw, so that two calculations of one problem differ; with a
/// seed it is seeded once and its draws can be repeated exactly.
class GeneradorAleatorio {
 public:
  explicit GeneradorAleatorio(std::optional<std::uint64_t> semilla = std::nullopt);

  /// One draw, uniform in [0, 1), built from the top 53 bits of a 64-bit
  /// Mersenne Twister so that every standard library gives the same values.
  double Uniforme();

  /// A position from 1 to n, all equally likely (n >= 1).
  std::int32_t Posicion(std::int32_t n);

 private:
  bool reloj_;
  std::mt19937_64 motor_;
};

}  // namespace vorsel
