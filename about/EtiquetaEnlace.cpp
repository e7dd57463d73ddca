// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/EtiquetaEnlace.h"

#include <QMouseEvent>

namespace vorsel {

EtiquetaEnlace::EtiquetaEnlace(const QString& texto, QWidget* parent) : QLabel(texto, parent) {
  // Only colour and underline are set here; the font family and size come
  // from the window around the label.
  setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  setCursor(Qt::PointingHandCursor);
}

void EtiquetaEnlace::mousePressEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::LeftButton) {
    evento->accept();
    emit pulsada();
    return;
  }
  QLabel::mousePressEvent(evento);
}

}  // namespace vorsel
