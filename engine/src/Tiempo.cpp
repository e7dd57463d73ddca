// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/Tiempo.h"

#include <cfenv>
#include <cmath>

namespace vorsel {

double RedondeoPar(double x) {
  // nearbyint follows the current rounding mode, which is to-nearest-even
  // unless someone changed it; make the mode explicit to be safe.
  const int modo = std::fegetround();
  if (modo != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x);
  if (modo != FE_TONEAREST) std::fesetround(modo);
  return r;
}

double RedondeaDecimales(double x, int n) {
  const double ip = std::trunc(x);
  const double fp = x - ip;
  // 10^n held in 32 bits; past 10^9 it wraps around as a 32-bit integer
  // would, instead of overflowing a signed one.
  std::uint32_t potencia = 1;
  for (int i = 0; i < n; ++i) potencia *= 10u;
  const auto p = static_cast<std::int32_t>(potencia);
  const double r = RedondeoPar(fp * p);
  return r / p + ip;
}

std::int64_t DiasAMilisegundos(FechaHora dias) {
  // Callers check that dates are real ones; a value beyond what 64 bits hold
  // saturates instead of overflowing, and NaN gives 0.
  const double ms = RedondeoPar(dias * kMilisegundosPorDia);
  if (std::isnan(ms)) return 0;
  constexpr double kLimite = 9.2e18;  // just inside the int64 range
  if (ms >= kLimite) return static_cast<std::int64_t>(kLimite);
  if (ms <= -kLimite) return -static_cast<std::int64_t>(kLimite);
  return static_cast<std::int64_t>(ms);
}

FechaHora MilisegundosADias(std::int64_t ms) {
  return static_cast<double>(ms) / kMilisegundosPorDia;
}

}  // namespace vorsel
