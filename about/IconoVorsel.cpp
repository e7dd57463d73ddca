// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/IconoVorsel.h"

#include <QPainter>
#include <QSvgRenderer>

namespace vorsel {

QImage IconoVorsel::Imagen(int lado) {
  // The premultiplied image starts fully transparent, so whatever the drawing leaves empty stays
  // see-through.
  QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::transparent);
  QSvgRenderer dibujo(QStringLiteral(":/vorsel/vorsel.svg"));
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  // The resource drawing is scaled to fill the whole lado × lado square.
  dibujo.render(&p, QRectF(0, 0, lado, lado));
  return imagen;
}

QPixmap IconoVorsel::Pixmap(int lado) { return QPixmap::fromImage(Imagen(lado)); }

QIcon IconoVorsel::Icono() {
  QIcon icono;
  // Each of the six sizes is rendered separately from the vector drawing rather than scaled from
  // one bitmap.
  for (int lado : {16, 24, 32, 48, 64, 128}) icono.addPixmap(Pixmap(lado));
  return icono;
}

}  // namespace vorsel
