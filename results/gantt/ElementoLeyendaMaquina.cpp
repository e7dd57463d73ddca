// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/ElementoLeyendaMaquina.h"

#include <QFontMetrics>

namespace vorsel {

ElementoLeyendaMaquina::ElementoLeyendaMaquina(QCPLegend* leyenda, const QString& codigo, const QColor& color)
    : QCPAbstractLegendItem(leyenda), codigo_(codigo), color_(color) {
  // Legend entries cannot be selected.
  setSelectable(false);
}

void ElementoLeyendaMaquina::draw(QCPPainter* painter) {
  const QSize icono = mParentLegend->iconSize();
  const QFontMetrics fm(mFont);
  // The swatch is icon-sized, at the left edge and centred vertically in the entry.
  const QRectF muestra(mRect.left(), mRect.center().y() - icono.height() / 2.0, icono.width(), icono.height());
  // A darker outline with a cosmetic pen, one pixel wide whatever the scale.
  painter->setPen(QPen(color_.darker(150), 0));
  painter->setBrush(color_);
  // A quarter of the icon height is trimmed from the top and the bottom; the 18x12 icon set by the
  // chart gives an 18x6 bar.
  painter->drawRect(muestra.adjusted(0, icono.height() / 4.0, 0, -icono.height() / 4.0));
  painter->setFont(mFont);
  painter->setPen(mTextColor);
  painter->drawText(QRectF(muestra.right() + mParentLegend->iconTextPadding(), mRect.top(),
                           fm.horizontalAdvance(codigo_) + 2, mRect.height()),
                    Qt::AlignLeft | Qt::AlignVCenter, codigo_);
}

QSize ElementoLeyendaMaquina::minimumOuterSizeHint() const {
  const QFontMetrics fm(mFont);
  const QSize icono = mParentLegend->iconSize();
  // The same widths that draw uses (icon, padding, text plus 2), so the legend sizes the entry to
  // what is painted.
  QSize s(icono.width() + mParentLegend->iconTextPadding() + fm.horizontalAdvance(codigo_) + 2,
          std::max(icono.height(), fm.height()));
  s.rwidth() += mMargins.left() + mMargins.right();
  s.rheight() += mMargins.top() + mMargins.bottom();
  return s;
}

}  // namespace vorsel
