// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/TickerFechaHora.h"

#include <array>
#include <cmath>

#include "results/graficos/FormatoGrafico.h"

namespace vorsel {

namespace {
// Keys count days, so one minute is 1/1440 of a key unit.
constexpr double kMinuto = 1.0 / 1440.0;
constexpr std::array<double, 15> kPasos = {
    1 * kMinuto,  2 * kMinuto,  5 * kMinuto,  10 * kMinuto, 15 * kMinuto,
    30 * kMinuto, 60 * kMinuto, 120 * kMinuto, 180 * kMinuto, 360 * kMinuto,
    720 * kMinuto, 1.0,         2.0,          7.0,          14.0};
}  // namespace

TickerFechaHora::TickerFechaHora(const QString& formato) : formato_(formato) {}

double TickerFechaHora::PasoPara(double amplitud, int cuenta) {
  // !(amplitud > 0) also catches NaN; such a range, or a count below 1, gives a one-minute step.
  if (!(amplitud > 0) || cuenta < 1) return kMinuto;
  const double ideal = amplitud / cuenta;
  // Example: a one-day range with 5 ticks gives ideal 288 minutes; the first step of at least 216
  // minutes is 6 hours.
  for (double paso : kPasos)
    if (paso >= ideal * 0.75) return paso;
  // Beyond two weeks the step rounds up to whole 30-day multiples: a 300-day range with 5 ticks
  // gives 60 days.
  return 30.0 * std::ceil(ideal / 30.0);
}

double TickerFechaHora::getTickStep(const QCPRange& range) {
  // mTickCount is the tick count set on the QCPAxisTicker base.
  return PasoPara(range.size(), mTickCount);
}

int TickerFechaHora::getSubTickCount(double) { return 0; }

// The label ignores the axis locale and precision; only formato_ decides the text.
QString TickerFechaHora::getTickLabel(double tick, const QLocale&, QChar, int) {
  return FormatoGrafico::TextoFechaHora(tick, formato_);
}

}  // namespace vorsel
