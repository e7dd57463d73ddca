// SPDX-License-Identifier: GPL-3.0-or-later
// The walls of a chart's plotting area in the 3D view.
#pragma once

#include <qcustomplot.h>

namespace vorsel {

class Grafico;

/// Draws the back wall, the left wall and the floor of the plotting area,
/// with the grid lines on them, behind the series of a Grafico in 3D.
class Paredes3D : public QCPLayerable {
  Q_OBJECT

 public:
  explicit Paredes3D(Grafico* grafico);

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  QRect clipRect() const override;
  void draw(QCPPainter* painter) override;

 private:
  Grafico* grafico_;
};

}  // namespace vorsel
