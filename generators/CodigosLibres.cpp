// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/CodigosLibres.h"

#include "db/Transaccion.h"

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

bool CodigosLibres::Anadir(const QString& prefijo, int n, const std::function<bool(QStringList*, QString*)>& leer,
                          const std::function<bool(const QStringList&, QString*)>& escribir, QString* error,
                          int* anadidas) {
  if (anadidas) *anadidas = 0;
  if (n <= 0) return true;
  QStringList codigos;
  const bool escritas = Transaccion::EnUna(
      [&](QString* e) {
        QStringList actuales;
        if (!leer(&actuales, e)) return false;
        QSet<QString> existentes;
        for (const auto& c : actuales)
          if (!c.isNull()) existentes.insert(c);
        codigos = Nuevos(prefijo, existentes, n);
        return escribir(codigos, e);
      },
      error);
  if (escritas && anadidas) *anadidas = static_cast<int>(codigos.size());
  return escritas;
}

}  // namespace vorsel
