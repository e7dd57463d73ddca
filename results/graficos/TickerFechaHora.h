// SPDX-License-Identifier: GPL-3.0-or-later
// Time axis labels for key values that are day counts since 30/12/1899.
#pragma once

#include <qcustomplot.h>

namespace vorsel {

/// Ticks at whole clock steps (1, 2, 5, 10, 15, 30 minutes, 1, 2, 3, 6, 12
/// hours, 1, 2, 7, 14 days, then whole multiples of 30 days), never closer
/// than one minute, labelled with a QDateTime format.
class TickerFechaHora : public QCPAxisTicker {
 public:
  explicit TickerFechaHora(const QString& formato);

  QString Formato() const { return formato_; }
  /// The step, in days, that the ticker picks for a range of amplitud days
  /// when it aims at cuenta ticks.
  static double PasoPara(double amplitud, int cuenta);

 protected:
  double getTickStep(const QCPRange& range) override;
  int getSubTickCount(double tickStep) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override;

 private:
  QString formato_;
};

}  // namespace vorsel
