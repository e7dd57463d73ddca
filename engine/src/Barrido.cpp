// SPDX-License-Identifier: GPL-3.0-or-later
#include "Barrido.h"

namespace vorsel::detalle {

namespace {

constexpr double kInicioFecha = 99999999.0;
constexpr double kInicioMinutos = 9999999999999.0;

template <typename Valor>
std::ptrdiff_t Menor(std::size_t n, double mejor, Valor valor) {
  std::ptrdiff_t elegida = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = valor(i);
    if (v < mejor) {
      mejor = v;
      elegida = static_cast<std::ptrdiff_t>(i);
    }
  }
  return elegida;
}

template <typename Valor>
std::ptrdiff_t Mayor(std::size_t n, double mejor, Valor valor) {
  std::ptrdiff_t elegida = -1;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = valor(i);
    if (v > mejor) {
      mejor = v;
      elegida = static_cast<std::ptrdiff_t>(i);
    }
  }
  return elegida;
}

}  // namespace

std::ptrdiff_t Barrer(std::int32_t regla, const Columnas& c, FechaHora ahora) {
  const double* tl = c.tLlegada;
  const double* p = c.p;
  const double* w = c.w;
  const double* r = c.r;
  const double* fe = c.fechaEntrega;
  const std::size_t n = c.n;
  switch (regla) {
    case 2:
      return Menor(n, kInicioFecha, [tl](std::size_t i) { return tl[i]; });
    case 3:
      return Mayor(n, -kInicioFecha, [tl](std::size_t i) { return tl[i]; });
    case 4:
      return Menor(n, kInicioMinutos, [p](std::size_t i) { return p[i]; });
    case 5:
      return Mayor(n, 0.0, [p](std::size_t i) { return p[i]; });
    case 6:
      return Menor(n, kInicioMinutos, [w](std::size_t i) { return w[i]; });
    case 7:
      return Mayor(n, 0.0, [w](std::size_t i) { return w[i]; });
    case 8:
      return Menor(n, 9999.0, [r](std::size_t i) { return r[i]; });
    case 9:
      return Mayor(n, 0.0, [r](std::size_t i) { return r[i]; });
    case 10:
      return Menor(n, kInicioFecha, [fe](std::size_t i) { return fe[i]; });
    case 11:
      return Menor(n, kInicioFecha, [fe, ahora](std::size_t i) { return fe[i] - ahora; });
    case 12:
      return Menor(n, kInicioFecha,
                   [fe, w, ahora](std::size_t i) { return (fe[i] - ahora) - w[i]; });
    case 13:
      return Menor(n, kInicioFecha,
                   [fe, w, ahora](std::size_t i) { return (fe[i] - ahora) / w[i]; });
    case 14:
      return Menor(n, kInicioFecha,
                   [fe, w, ahora](std::size_t i) { return ((fe[i] - ahora) - w[i]) / w[i]; });
    case 15:
      return Menor(n, kInicioFecha,
                   [fe, r, ahora](std::size_t i) { return (fe[i] - ahora) / r[i]; });
    case 16:
      return Menor(n, kInicioFecha,
                   [fe, w, r, ahora](std::size_t i) { return ((fe[i] - ahora) - w[i]) / r[i]; });
    default:
      return -1;
  }
}

}  // namespace vorsel::detalle
