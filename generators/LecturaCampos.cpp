// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/LecturaCampos.h"

#include <QRegularExpression>

namespace vorsel {

// The same texts as the routing window's labels without the colon, so an error message names the
// box the user sees.
QString LecturaCampos::CampoTPMin() { return QStringLiteral("Tiempo preparación mínimo"); }
QString LecturaCampos::CampoTPMax() { return QStringLiteral("Tiempo preparación máximo"); }
QString LecturaCampos::CampoTUMin() { return QStringLiteral("Tiempo unitario mínimo"); }
QString LecturaCampos::CampoTUMax() { return QStringLiteral("Tiempo unitario máximo"); }

bool LecturaCampos::LeerNumero(const Formato& formato, const QString& campo, const QString& texto, double* valor,
                               QString* error) {
  // Only surrounding spaces are removed; the message becomes "campo: " followed by the reason
  // Formato gives.
  const auto r = formato.LeerNumero(texto.trimmed());
  if (!r) {
    if (error) *error = QStringLiteral("%1: %2").arg(campo, r.error());
    return false;
  }
  *valor = r.valor();
  return true;
}

bool LecturaCampos::LeerHojaRuta(const TextosHojaRuta& textos, const Formato& formato,
                                 ParametrosHojaRuta* parametros, QString* error, int* campoErroneo) {
  // The values are read into a local copy and assigned only at the end, so *parametros is
  // untouched when any time fails to read.
  ParametrosHojaRuta p;
  // The phase counts come from spin boxes as ints and are copied without checks.
  p.fasesMin = textos.fasesMin;
  p.fasesMax = textos.fasesMax;
  // The row order gives the index stored in *campoErroneo, 0 for set-up minimum to 3 for unit
  // maximum.
  const struct {
    QString campo;
    const QString* texto;
    double* destino;
  } tiempos[] = {
      {CampoTPMin(), &textos.tpMin, &p.tpMin},
      {CampoTPMax(), &textos.tpMax, &p.tpMax},
      {CampoTUMin(), &textos.tuMin, &p.tuMin},
      {CampoTUMax(), &textos.tuMax, &p.tuMax},
  };
  for (int i = 0; i < 4; ++i) {
    if (!LeerNumero(formato, tiempos[i].campo, *tiempos[i].texto, tiempos[i].destino, error)) {
      if (campoErroneo) *campoErroneo = i;
      return false;
    }
  }
  *parametros = p;
  return true;
}

bool LecturaCampos::LeerHora(const QString& campo, const QString& texto, double* dia, QString* error) {
  // Anchored at both ends, so the whole trimmed text must match: one or two hour digits, exactly
  // two for minutes and seconds.
  static const QRegularExpression forma(QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})$"));
  const QString limpio = texto.trimmed();
  const auto m = forma.match(limpio);
  // Without a match all three parts are -1, so the range check below rejects a bad shape and a bad
  // range with the same message.
  const int h = m.hasMatch() ? m.captured(1).toInt() : -1;
  const int min = m.hasMatch() ? m.captured(2).toInt() : -1;
  const int s = m.hasMatch() ? m.captured(3).toInt() : -1;
  if (h < 0 || h > 23 || min < 0 || min > 59 || s < 0 || s > 59) {
    if (error)
      *error = QStringLiteral("%1: «%2» no es una hora válida; escríbala como hh:mm:ss, de 00:00:00 a "
                              "23:59:59.")
                   .arg(campo, texto);
    return false;
  }
  *dia = (h * 3600.0 + min * 60.0 + s) / 86400.0;
  return true;
}

bool LecturaCampos::LeerFechaHora(const QString& campo, const QDate& fecha, const QString& hora, FechaHora* valor,
                                  QString* error) {
  // The date is checked before the time, so an invalid date is reported even when the time is also
  // wrong.
  if (!fecha.isValid()) {
    if (error) *error = QStringLiteral("%1: la fecha no es válida.").arg(campo);
    return false;
  }
  double dia = 0.0;
  if (!LeerHora(campo, hora, &dia, error)) return false;
  *valor = DiasDe(fecha) + dia;
  return true;
}

FechaHora LecturaCampos::DiasDe(const QDate& fecha) {
  // 30 December 1899 is day 0; 1 January 1900 gives 2, and earlier dates give negative counts.
  return static_cast<FechaHora>(QDate(1899, 12, 30).daysTo(fecha));
}

}  // namespace vorsel
