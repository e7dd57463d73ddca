// SPDX-License-Identifier: GPL-3.0-or-later
#include "Barrido.h"

#include <limits>

namespace vorsel::detalle {

namespace {

template <typename Regla>
bool Mejora(double v, double mejor) {
  if constexpr (Regla::kSentido == SentidoRegla::kMayor)
    return v > mejor;
  else
    return v < mejor;
}

// The slot whose value is strictly better than the rule's start value and than
// every slot before it, or -1 when none is. Strict, so of equal values the
// lowest position wins, for the rules that take the largest value too.
template <typename Regla>
std::ptrdiff_t Barrer(const Columnas& c, FechaHora ahora) {
  double mejor = Regla::kInicio;
  std::ptrdiff_t elegida = -1;
  for (std::size_t i = 0; i < c.n; ++i) {
    const double v = Regla::Valor(c[i], ahora);
    if (Mejora<Regla>(v, mejor)) {
      mejor = v;
      elegida = static_cast<std::ptrdiff_t>(i);
    }
  }
  return elegida;
}

}  // namespace

std::optional<Eleccion> Elegir(std::int32_t regla, const Columnas& c, std::int32_t nCola,
                               FechaHora ahora, GeneradorAleatorio& azar) {
  if (nCola <= 0) return std::nullopt;
  return reglas::ConRegla(regla, std::optional<Eleccion>(), [&](auto r) -> std::optional<Eleccion> {
    using Regla = decltype(r);
    if constexpr (Regla::kSentido == SentidoRegla::kAzar) {
      return Eleccion{Eleccion::Por::kAzar, 0, Regla::Posicion(nCola, azar)};
    } else {
      const std::ptrdiff_t i = Barrer<Regla>(c, ahora);
      // With no entry beating the start value, position 1 is handed over.
      if (i < 0) return Eleccion{Eleccion::Por::kInicio, 0, 1};
      return Eleccion{Eleccion::Por::kValor, static_cast<std::size_t>(i), 0};
    }
  });
}

double Valor(std::int32_t regla, const reglas::Entrada& e, FechaHora ahora) {
  constexpr double kSinValor = std::numeric_limits<double>::quiet_NaN();
  return reglas::ConRegla(regla, kSinValor, [&](auto r) {
    using Regla = decltype(r);
    if constexpr (Regla::kSentido == SentidoRegla::kAzar)
      return kSinValor;
    else
      return Regla::Valor(e, ahora);
  });
}

}  // namespace vorsel::detalle
