// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/MarcaValor.h"

#include <QFontMetricsF>
#include <qcustomplot.h>

namespace vorsel {

void MarcaValor::Pinta(QCPPainter* painter, const QPointF& punta, const QString& texto,
                       bool encima) {
  const QFontMetricsF fm(painter->font());
  const QSizeF tam(fm.horizontalAdvance(texto) + 6, fm.height() + 2);
  const double separacion = 4;
  const double y = encima ? punta.y() - separacion - tam.height() : punta.y() + separacion;
  const QRectF caja(punta.x() - tam.width() / 2, y, tam.width(), tam.height());
  painter->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  painter->setBrush(QColor(0xff, 0xff, 0xe1));
  painter->drawRect(caja);
  painter->setPen(Qt::black);
  painter->drawText(caja, Qt::AlignCenter, texto);
}

}  // namespace vorsel
