// SPDX-License-Identifier: GPL-3.0-or-later
// Points in time, roundings and the millisecond grid shared by every layer.
#pragma once

#include <cstdint>

namespace vorsel {

/// A point in time: whole days since 30 December 1899, the fraction being the
/// time of day.
using FechaHora = double;

inline constexpr double kMinutosPorDia = 24.0 * 60.0;
inline constexpr double kMilisegundosPorDia = 24.0 * 60.0 * 60.0 * 1000.0;

/// Rounds to the nearest integer, ties to even.
double RedondeoPar(double x);

/// Rounds x to n decimals. The tie is decided on the scaled fraction alone, so
/// (2.125, 2) gives 2.12 and (-2.125, 2) gives -2.12.
double RedondeaDecimales(double x, int n);

/// Day count to whole milliseconds since the epoch, rounded to the nearest
/// millisecond with ties to even. This is how every date-time is stored.
/// Values beyond the 64-bit range saturate; NaN gives 0.
std::int64_t DiasAMilisegundos(FechaHora dias);

/// Whole milliseconds since the epoch back to a day count.
FechaHora MilisegundosADias(std::int64_t ms);

/// The value a date-time has after being stored and read back.
inline FechaHora RedondeaAlMilisegundo(FechaHora dias) {
  return MilisegundosADias(DiasAMilisegundos(dias));
}

}  // namespace vorsel
