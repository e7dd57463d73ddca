// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/InsigniaLicencia.h"

#include <QPainter>
#include <QPainterPath>

namespace vorsel {

QPixmap InsigniaLicencia::Pixmap(int ancho, int alto) {
  QPixmap pixmap(ancho, alto);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset and the width and height one pixel short keep the antialiased outline
  // inside the pixmap.
  const QRectF marco(0.5, 0.5, ancho - 1.0, alto - 1.0);
  QPainterPath contorno;
  contorno.addRoundedRect(marco, 6, 6);
  p.fillPath(contorno, QColor(60, 60, 60));
  // Left part: the licence's name; right part: what it grants.
  const qreal corte = ancho * 0.45;
  QPainterPath derecha;
  derecha.addRoundedRect(QRectF(corte, 3, ancho - corte - 3, alto - 6), 4, 4);
  p.fillPath(derecha, QColor(163, 21, 21));
  QFont letra(QStringLiteral("Sans"));
  letra.setBold(true);
  // Letter size follows the height, with a floor: at 46 pixels high, "GPL" is 46 × 2 / 5 = 18
  // pixels, and the right-hand text below is 46 / 4 = 11.
  letra.setPixelSize(qMax(8, alto * 2 / 5));
  p.setFont(letra);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, corte, alto), Qt::AlignCenter, QStringLiteral("GPL"));
  letra.setPixelSize(qMax(7, alto / 4));
  p.setFont(letra);
  p.drawText(QRectF(corte, 0, ancho - corte, alto), Qt::AlignCenter,
             QStringLiteral("v3 o\nposterior"));
  return pixmap;
}

}  // namespace vorsel
