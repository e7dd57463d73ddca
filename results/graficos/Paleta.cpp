// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/Paleta.h"

#include <array>

namespace vorsel {

namespace {
// Strong, well separated colours first; none too pale to see on white.
constexpr std::array<QRgb, 16> kColores = {
    0xd62728, 0x1f77b4, 0x2ca02c, 0xff7f0e, 0x9467bd, 0x8c564b, 0xe377c2, 0x17becf,
    0xbcbd22, 0x7f7f7f, 0x393b79, 0x008080, 0x637939, 0xe7ba52, 0xc51b7d, 0x6b6ecf};
}  // namespace

QColor Paleta::Color(int i) {
  const int n = Cuenta();
  return QColor::fromRgb(kColores[static_cast<std::size_t>(((i % n) + n) % n)]);
}

int Paleta::Cuenta() { return static_cast<int>(kColores.size()); }

QColor Paleta::Sombra(const QColor& c) { return c.darker(150); }

QColor Paleta::Luz(const QColor& c) { return c.lighter(125); }

}  // namespace vorsel
