// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/IconoVorsel.h"

#include <QPainter>
#include <QPainterPath>

namespace vorsel {

QPixmap IconoVorsel::Pixmap(int lado) {
  QPixmap pixmap(lado, lado);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal l = lado;
  QPainterPath baldosa;
  baldosa.addRoundedRect(QRectF(0.5, 0.5, l - 1, l - 1), l * 0.18, l * 0.18);
  p.fillPath(baldosa, QColor(32, 74, 135));
  // Time axis and three task bars of different machines.
  p.setPen(QPen(QColor(216, 236, 239), qMax(1.0, l / 32)));
  p.drawLine(QPointF(l * 0.16, l * 0.84), QPointF(l * 0.86, l * 0.84));
  p.drawLine(QPointF(l * 0.16, l * 0.16), QPointF(l * 0.16, l * 0.84));
  p.setPen(Qt::NoPen);
  const qreal alto = l * 0.14;
  p.setBrush(QColor(239, 83, 80));
  p.drawRect(QRectF(l * 0.22, l * 0.22, l * 0.34, alto));
  p.setBrush(QColor(255, 202, 40));
  p.drawRect(QRectF(l * 0.40, l * 0.43, l * 0.30, alto));
  p.setBrush(QColor(102, 187, 106));
  p.drawRect(QRectF(l * 0.58, l * 0.64, l * 0.26, alto));
  return pixmap;
}

QIcon IconoVorsel::Icono() {
  QIcon icono;
  for (int lado : {16, 24, 32, 48, 64, 128}) icono.addPixmap(Pixmap(lado));
  return icono;
}

}  // namespace vorsel
