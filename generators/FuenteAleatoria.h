// SPDX-License-Identifier: GPL-3.0-or-later
// The pseudo-random source of the problem generators.
#pragma once

#include <cstdint>
#include <random>

namespace vorsel {

/// Uniform doubles in [0, 1) from a 64-bit Mersenne Twister, seeded once.
///
/// The draw is built from the top 53 bits of each output by hand, because the
/// standard distributions are implementation-defined: with our own draw one
/// seed gives the same problem with every compiler and standard library, so a
/// teacher can hand the seed to the students.
class FuenteAleatoria {
 public:
  explicit FuenteAleatoria(std::uint64_t semilla);

  /// A seed taken from the clock, for a run that nobody asked to repeat.
  static std::uint64_t SemillaDelReloj();

  std::uint64_t Semilla() const { return semilla_; }

  /// One draw, uniform in [0, 1).
  double Uniforme();

 private:
  std::uint64_t semilla_;
  std::mt19937_64 motor_;
};

}  // namespace vorsel
