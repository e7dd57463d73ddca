// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/ElementoLeyendaCasilla.h"

#include <QFontMetrics>

namespace vorsel {

namespace {
// Gap in pixels between the check box and the usual icon and title; draw and minimumOuterSizeHint
// both add it, so the drawing and the reserved width agree.
constexpr int kSeparacion = 5;
}

ElementoLeyendaCasilla::ElementoLeyendaCasilla(QCPLegend* leyenda, QCPAbstractPlottable* serie)
    : QCPPlottableLegendItem(leyenda, serie) {}

int ElementoLeyendaCasilla::LadoCasilla() const {
  // The box follows the legend font, so a font 16 pixels high gives a 14-pixel box.
  return QFontMetrics(getFont()).height() - 2;
}

QRectF ElementoLeyendaCasilla::Casilla() const {
  const int lado = LadoCasilla();
  // The box sits at the entry's left edge and is centred vertically: its top is half a side above
  // the entry's centre line.
  return QRectF(mRect.left(), mRect.center().y() - lado / 2.0, lado, lado);
}

void ElementoLeyendaCasilla::draw(QCPPainter* painter) {
  const QRectF caja = Casilla();
  painter->setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
  painter->setBrush(Qt::white);
  painter->drawRect(caja);
  // The tick appears only while the series is visible; an entry without a plottable keeps an empty
  // box.
  if (mPlottable && mPlottable->visible()) {
    painter->setPen(QPen(QColor(0x20, 0x20, 0x20), 2));
    const double l = caja.width();
    // The three tick points are fractions of the side, so the tick scales with the font.
    painter->drawPolyline(QPolygonF({caja.topLeft() + QPointF(0.2 * l, 0.5 * l),
                                     caja.topLeft() + QPointF(0.42 * l, 0.75 * l),
                                     caja.topLeft() + QPointF(0.8 * l, 0.25 * l)}));
  }
  painter->save();
  // The base class draws the icon and title from the entry's left edge, so it is shifted right
  // past the box and gap. Save and restore keep the shift from reaching later items.
  painter->translate(LadoCasilla() + kSeparacion, 0);
  QCPPlottableLegendItem::draw(painter);
  painter->restore();
}

QSize ElementoLeyendaCasilla::minimumOuterSizeHint() const {
  QSize s = QCPPlottableLegendItem::minimumOuterSizeHint();
  // The width grows by the same box and gap that draw shifts by, so the layout leaves room for the
  // moved title.
  s.rwidth() += LadoCasilla() + kSeparacion;
  return s;
}

}  // namespace vorsel
