// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/Paredes3D.h"

#include "results/graficos/Grafico.h"

namespace vorsel {

Paredes3D::Paredes3D(Grafico* grafico)
    : QCPLayerable(grafico, QStringLiteral("grid")), grafico_(grafico) {
  setVisible(false);
}

void Paredes3D::applyDefaultAntialiasingHint(QCPPainter* painter) const {
  painter->setAntialiasing(true);
}

QRect Paredes3D::clipRect() const { return grafico_->viewport(); }

void Paredes3D::draw(QCPPainter* painter) {
  QCPAxisRect* zona = grafico_->axisRect();
  const QRectF r = zona->rect();
  const QPointF f = grafico_->Fondo3D();
  const QBrush pared = grafico_->BrochaPared();
  const QPen borde(QColor(0x90, 0x90, 0x90), 1);

  painter->setPen(borde);
  // Floor and left wall slightly shaded so that the depth reads at a glance.
  QBrush suelo = pared, lateral = pared;
  if (pared.style() != Qt::NoBrush) {
    suelo.setColor(pared.color().darker(112));
    lateral.setColor(pared.color().darker(106));
  }
  painter->setBrush(pared);
  painter->drawRect(r.translated(f));
  painter->setBrush(lateral);
  painter->drawPolygon(QPolygonF({r.topLeft(), r.topLeft() + f, r.bottomLeft() + f, r.bottomLeft()}));
  painter->setBrush(suelo);
  painter->drawPolygon(
      QPolygonF({r.bottomLeft(), r.bottomLeft() + f, r.bottomRight() + f, r.bottomRight()}));

  // Grid lines of both axes on the back wall, carried over the side walls;
  // the zero line solid, as bars grow up and down from it.
  const QPen rejilla(QColor(0xc8, 0xc8, 0xc8), 0, Qt::DotLine);
  const QPen cero(QColor(0x90, 0x90, 0x90), 0);
  for (QCPAxis* eje : {grafico_->xAxis, grafico_->yAxis}) {
    const bool horizontal = eje->orientation() == Qt::Horizontal;
    for (double tick : eje->tickVector()) {
      painter->setPen(tick == 0 ? cero : rejilla);
      const double px = eje->coordToPixel(tick);
      if (horizontal) {
        if (px < r.left() || px > r.right()) continue;
        const QPointF abajo(px, r.bottom());
        painter->drawLine(QLineF(abajo, abajo + f));
        painter->drawLine(QLineF(QPointF(px, r.top()) + f, abajo + f));
      } else {
        if (px < r.top() || px > r.bottom()) continue;
        const QPointF izquierda(r.left(), px);
        painter->drawLine(QLineF(izquierda, izquierda + f));
        painter->drawLine(QLineF(izquierda + f, QPointF(r.right(), px) + f));
      }
    }
  }
}

}  // namespace vorsel
