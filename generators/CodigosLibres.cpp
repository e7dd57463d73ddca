// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/CodigosLibres.h"

namespace vorsel {

QStringList CodigosLibres::Nuevos(const QString& prefijo, const QSet<QString>& existentes, int n) {
  QStringList codigos;
  if (n <= 0) return codigos;
  codigos.reserve(n);
  // k counts past INT_MAX only after every smaller code is taken, which no
  // table can hold; a 64-bit counter keeps that case well defined anyway.
  for (qint64 k = 1; codigos.size() < n; ++k) {
    QString codigo = prefijo + QString::number(k);
    if (!existentes.contains(codigo)) codigos << std::move(codigo);
  }
  return codigos;
}

}  // namespace vorsel
