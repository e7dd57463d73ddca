// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SelectorColor.h"

#include "shell/Dialogos.h"

namespace vorsel {

std::optional<QColor> SelectorColor::Elegir(QWidget* padre) {
  const auto elegido = dialogos_.Color(padre, ultimo_);
  if (elegido) ultimo_ = *elegido;
  return elegido;
}

int SelectorColor::AEntero(const QColor& color) {
  return color.red() | (color.green() << 8) | (color.blue() << 16);
}

QColor SelectorColor::DeEntero(int valor) {
  return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF);
}

}  // namespace vorsel
