// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/FormatoGrafico.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>

namespace vorsel {

QString FormatoGrafico::TextoMarca(double valor, const QLocale& locale) {
  if (std::isnan(valor)) return QStringLiteral("NAN");
  if (std::isinf(valor)) return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // Fixed notation with three decimals in the C locale, then rebuilt with the
  // locale's separators: QLocale's own grouping leaves four-digit numbers
  // ungrouped in some locales, and the format groups every thousand.
  QString texto = QString::number(std::fabs(valor), 'f', 3);
  const qsizetype punto = texto.indexOf(QLatin1Char('.'));
  QString entera = texto.left(punto);
  QString decimales = texto.mid(punto + 1);
  while (decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);
  const bool cero = decimales.isEmpty() && entera == QLatin1String("0");

  const QString grupo = locale.groupSeparator();
  QString agrupada;
  for (qsizetype i = 0; i < entera.size(); ++i) {
    if (i > 0 && (entera.size() - i) % 3 == 0) agrupada += grupo;
    agrupada += entera[i];
  }
  QString resultado = agrupada;
  if (!decimales.isEmpty()) resultado += locale.decimalPoint() + decimales;
  if (valor < 0 && !cero) resultado.prepend(locale.negativeSign());
  return resultado;
}

namespace {
// Day counts have no time zone; UTC keeps every day 24 hours long.
QDateTime Origen() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc()); }
}  // namespace

QDateTime FormatoGrafico::FechaHoraDeDias(FechaHora dias) {
  return Origen().addMSecs(DiasAMilisegundos(dias));
}

FechaHora FormatoGrafico::DiasDeFechaHora(const QDateTime& fechaHora) {
  // Read the clock fields as they are shown, whatever the zone they carry.
  const QDateTime utc(fechaHora.date(), fechaHora.time(), QTimeZone::utc());
  return MilisegundosADias(Origen().msecsTo(utc));
}

QString FormatoGrafico::TextoFechaHora(FechaHora dias, const QString& formato) {
  return FechaHoraDeDias(dias).toString(formato);
}

QString FormatoGrafico::FormatoEjeFechaHora() { return QStringLiteral("dd/MM/yy hh:mm"); }

}  // namespace vorsel
