// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/MarcaValor.h"

#include <QFontMetricsF>
#include <algorithm>
#include <qcustomplot.h>

namespace vorsel {

// Example: a text 30 px wide in a 14 px font gives a 36×16 box; above a point at (100, 200) it
// spans x 82 to 118 and y 180 to 196.
QRectF MarcaValor::Caja(const QPointF& punta, const QString& texto, bool encima) const {
  const QFontMetricsF fm(painter_->font());
  const QSizeF tam(fm.horizontalAdvance(texto) + 6, fm.height() + 2);
  const double separacion = 4;
  const double y = encima ? punta.y() - separacion - tam.height() : punta.y() + separacion;
  return {punta.x() - tam.width() / 2, y, tam.width(), tam.height()};
}

bool MarcaValor::Pinta(const QPointF& punta, const QString& texto, bool encima) {
  const QRectF caja = Caja(punta, texto, encima);
  // Marks come in ascending order of X: only the latest few can be in the way.
  const qsizetype desde = std::max<qsizetype>(0, dibujadas_.size() - 16);
  for (qsizetype i = desde; i < dibujadas_.size(); ++i)
    if (dibujadas_[i].intersects(caja)) return false;
  dibujadas_.append(caja);
  painter_->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  painter_->setBrush(QColor(0xff, 0xff, 0xe1));
  painter_->drawRect(caja);
  painter_->setPen(Qt::black);
  painter_->drawText(caja, Qt::AlignCenter, texto);
  return true;
}

}  // namespace vorsel
