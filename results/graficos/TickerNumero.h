// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric axis labels in the charts' number format.
#pragma once

#include <qcustomplot.h>

namespace vorsel {

/// The default tick placement of QCustomPlot, with every label written as
/// FormatoGrafico::TextoMarca in the axis' locale ("#,##0.###").
class TickerNumero : public QCPAxisTicker {
 public:
  /// With enteros set, ticks never fall between whole numbers (counts).
  explicit TickerNumero(bool enteros = false) : enteros_(enteros) {}

 protected:
  double getTickStep(const QCPRange& range) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override;

 private:
  bool enteros_ = false;
};

}  // namespace vorsel
