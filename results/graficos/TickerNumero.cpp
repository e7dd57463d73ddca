// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/TickerNumero.h"

#include <algorithm>
#include <cmath>

#include "results/graficos/FormatoGrafico.h"

namespace vorsel {

double TickerNumero::getTickStep(const QCPRange& range) {
  const double paso = QCPAxisTicker::getTickStep(range);
  return enteros_ ? std::max(1.0, std::round(paso)) : paso;
}

QString TickerNumero::getTickLabel(double tick, const QLocale& locale, QChar, int) {
  // Ticks computed as multiples of a step can land a hair off zero.
  if (std::fabs(tick) < 1e-12) tick = 0;
  return FormatoGrafico::TextoMarca(tick, locale);
}

}  // namespace vorsel
