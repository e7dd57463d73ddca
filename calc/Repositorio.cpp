// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Repositorio.h"

namespace vorsel {

void Repositorio::EnviarARepositorio(const QStringList& lineas) {
  lineas_ += lineas;
  // The trailing empty line keeps one summary apart from the next; Anadir adds no such line.
  lineas_ += QString();
}

void Repositorio::Anadir(const QStringList& lineas) { lineas_ += lineas; }

QString Repositorio::Texto(const QString& fin) const {
  QString texto;
  // Each line gets fin after it, the last one included, so a non-empty text always ends with fin.
  for (const auto& l : lineas_) texto += l + fin;
  return texto;
}

}  // namespace vorsel
