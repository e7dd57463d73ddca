// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/TickerEtiquetas.h"

namespace vorsel {

double TickerEtiquetas::getTickStep(const QCPRange&) { return 1.0; }

int TickerEtiquetas::getSubTickCount(double) { return 0; }

QString TickerEtiquetas::getTickLabel(double tick, const QLocale&, QChar, int) {
  return etiquetas_.value(tick);
}

QVector<double> TickerEtiquetas::createTickVector(double, const QCPRange& range) {
  QVector<double> ticks;
  int i = 0;
  for (auto it = etiquetas_.cbegin(); it != etiquetas_.cend(); ++it, ++i) {
    if (i % salto_ != 0) continue;
    // One tick beyond each end, as QCustomPlot trims the rest itself.
    if (it.key() >= range.lower - 1 && it.key() <= range.upper + 1) ticks.append(it.key());
  }
  return ticks;
}

}  // namespace vorsel
