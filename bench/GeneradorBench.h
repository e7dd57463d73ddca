// SPDX-License-Identifier: GPL-3.0-or-later
// Reproducible problems of a given size for measuring the calculation.
#pragma once

#include <cstdint>

#include "vorsel/engine/Problema.h"

namespace vorsel::bench {

struct AjustesBench {
  std::int32_t operaciones = 2000;  ///< orders x 10 phases
  std::uint64_t semilla = 1;
  std::int32_t regla = 2;  ///< rule of every machine
  /// Days over which orders are released. 0: long enough for the shop to be
  /// about 90 % busy, so that queues stay moderate whatever the size.
  double diasLanzamiento = 0.0;
};

/// 20 machines; parts of 10 phases (10, 20 ... 100), each on a random machine
/// other than the previous phase's, set-up 10 to 60 min, unit time 0.5 to 5
/// min (two decimals); orders of random parts (about five per part), lots 1 to
/// 100, released uniformly from 08:00 of 1 June 2020 over the chosen days, due
/// after their own work times a factor from 1 to 3. Draws come from
/// std::mt19937_64 with our own scaling, so every platform builds the same
/// problem from the same seed.
Problema GenerarProblemaBench(const AjustesBench& ajustes);

}  // namespace vorsel::bench
