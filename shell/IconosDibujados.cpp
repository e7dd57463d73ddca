// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/IconosDibujados.h"

#include <QPainter>
#include <QPixmap>

namespace vorsel {

namespace {

// Calls dibujo once per side of 16, 24, 32 and 48 pixels, each time on a transparent square
// pixmap, and passes the side as l. Each drawing is therefore written in fractions of l and scales
// to every size, and the icon holds all four pixmaps.
QIcon Dibujar(void (*dibujo)(QPainter&, qreal)) {
  QIcon icono;
  for (int lado : {16, 24, 32, 48}) {
    QPixmap pixmap(lado, lado);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    dibujo(p, lado);
    icono.addPixmap(pixmap);
  }
  return icono;
}

}  // namespace

QIcon IconosDibujados::BaseDatos() {
  return Dibujar([](QPainter& p, qreal l) {
    const QColor cuerpo(70, 120, 180);
    const QColor tapa(150, 190, 230);
    const qreal ancho = l * 0.7;
    const qreal x = (l - ancho) / 2;
    const qreal alto = l * 0.22;
    // The outline is l/24 wide but never under 1: 1 at 16 and 24 pixels, 2 at 48.
    p.setPen(QPen(QColor(30, 60, 100), qMax(1.0, l / 24)));
    // The bottom disk (i = 2) is drawn first, so each upper disk covers the lower one's lid. At l
    // = 48, alto is 10.56 and the lids sit at y 7.68, 18.24 and 28.8.
    for (int i = 2; i >= 0; --i) {
      const qreal y = l * 0.16 + i * alto;
      p.setBrush(cuerpo);
      p.drawRect(QRectF(x, y + alto / 2, ancho, alto));
      p.drawEllipse(QRectF(x, y + alto, ancho, alto));
      p.setBrush(tapa);
      p.drawEllipse(QRectF(x, y, ancho, alto));
    }
  });
}

QIcon IconosDibujados::Colores() {
  return Dibujar([](QPainter& p, qreal l) {
    const qreal lado = l * 0.42;
    const QColor colores[] = {QColor(229, 57, 53), QColor(67, 160, 71), QColor(30, 136, 229)};
    // The squares overlap: the two upper ones span 0.08l–0.50l and 0.50l–0.92l across, and the
    // third sits between them, lower down.
    const QPointF esquinas[] = {{l * 0.08, l * 0.08}, {l * 0.5, l * 0.08}, {l * 0.29, l * 0.5}};
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, l / 24)));
    for (int i = 0; i < 3; ++i) {
      p.setBrush(colores[i]);
      p.drawRect(QRectF(esquinas[i], QSizeF(lado, lado)));
    }
  });
}

QIcon IconosDibujados::CompararReglas() {
  return Dibujar([](QPainter& p, qreal l) {
    const qreal alturas[] = {0.62, 0.34, 0.78};
    const qreal ancho = l * 0.22;
    const qreal base = l * 0.9;
    p.setPen(QPen(QColor(40, 40, 40), qMax(1.0, l / 24)));
    // The bars are 0.22l wide and start 0.29l apart from 0.1l, so at l = 32 they begin at 3.2,
    // 12.48 and 21.76, and the last ends at 0.9l.
    for (int i = 0; i < 3; ++i) {
      p.setBrush(i == 1 ? QColor(67, 160, 71) : QColor(120, 144, 176));
      const qreal alto = l * alturas[i];
      p.drawRect(QRectF(l * 0.1 + i * (ancho + l * 0.07), base - alto, ancho, alto));
    }
    // The baseline is drawn last, over the foot of every bar.
    p.drawLine(QPointF(l * 0.04, base), QPointF(l * 0.96, base));
  });
}

}  // namespace vorsel
