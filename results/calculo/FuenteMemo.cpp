// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/FuenteMemo.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace vorsel {

namespace {

bool AnchoFijo(const QFont& fuente) {
  const QFontMetricsF medida(fuente);
  return medida.horizontalAdvance(QLatin1Char('i')) == medida.horizontalAdvance(QLatin1Char('M')) &&
         medida.horizontalAdvance(QLatin1Char(' ')) == medida.horizontalAdvance(QLatin1Char('M'));
}

}  // namespace

QFont FuenteMemo::Fuente() {
  // Courier New where it exists; otherwise the first fixed-pitch font found
  // among its usual stand-ins, judged by the widths the font really has.
  static const QStringList familias{QStringLiteral("Courier New"),   QStringLiteral("Liberation Mono"),
                                    QStringLiteral("Nimbus Mono PS"), QStringLiteral("DejaVu Sans Mono"),
                                    QStringLiteral("Noto Sans Mono"), QStringLiteral("monospace")};
  for (const QString& familia : familias) {
    QFont fuente(familia);
    fuente.setStyleHint(QFont::TypeWriter);
    fuente.setFixedPitch(true);
    fuente.setPointSize(10);
    if (AnchoFijo(fuente)) return fuente;
  }
  QFont fuente = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fuente.setPointSize(10);
  return fuente;
}

double FuenteMemo::Tabulador(const QFont& fuente) {
  return QFontMetricsF(fuente).horizontalAdvance(QLatin1Char(' ')) * 8;
}

}  // namespace vorsel
