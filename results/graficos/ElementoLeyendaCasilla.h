// SPDX-License-Identifier: GPL-3.0-or-later
// A legend entry with a check box that shows whether its series is shown.
#pragma once

#include <qcustomplot.h>

namespace vorsel {

/// The usual legend entry (icon and title) preceded by a check box: ticked
/// while the series is visible. A click on the entry hides or shows the
/// series (Grafico handles the click).
class ElementoLeyendaCasilla : public QCPPlottableLegendItem {
  Q_OBJECT

 public:
  ElementoLeyendaCasilla(QCPLegend* leyenda, QCPAbstractPlottable* serie);

  /// The square of the check box, in the chart's pixels.
  QRectF Casilla() const;

 protected:
  void draw(QCPPainter* painter) override;
  QSize minimumOuterSizeHint() const override;

 private:
  int LadoCasilla() const;
};

}  // namespace vorsel
