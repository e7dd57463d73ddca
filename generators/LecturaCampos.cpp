// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/LecturaCampos.h"

#include <QRegularExpression>

namespace vorsel {

QString LecturaCampos::CampoTPMin() { return QStringLiteral("Tiempo preparación mínimo"); }
QString LecturaCampos::CampoTPMax() { return QStringLiteral("Tiempo preparación máximo"); }
QString LecturaCampos::CampoTUMin() { return QStringLiteral("Tiempo unitario mínimo"); }
QString LecturaCampos::CampoTUMax() { return QStringLiteral("Tiempo unitario máximo"); }

Resultado<double> LecturaCampos::LeerNumero(const Formato& formato, const QString& campo,
                                            const QString& texto) {
  auto r = formato.LeerNumero(texto.trimmed());
  if (!r) return Resultado<double>::Fallo(QStringLiteral("%1: %2").arg(campo, r.error()));
  return r;
}

Resultado<ParametrosHojaRuta> LecturaCampos::LeerHojaRuta(const TextosHojaRuta& textos,
                                                          const Formato& formato,
                                                          int* campoErroneo) {
  ParametrosHojaRuta p;
  p.fasesMin = textos.fasesMin;
  p.fasesMax = textos.fasesMax;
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
    const auto r = LeerNumero(formato, tiempos[i].campo, *tiempos[i].texto);
    if (!r) {
      if (campoErroneo) *campoErroneo = i;
      return Resultado<ParametrosHojaRuta>::Fallo(r.error());
    }
    *tiempos[i].destino = r.valor();
  }
  return Resultado<ParametrosHojaRuta>::Correcto(p);
}

Resultado<double> LecturaCampos::LeerHora(const QString& campo, const QString& texto) {
  static const QRegularExpression forma(QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})$"));
  const QString limpio = texto.trimmed();
  const auto m = forma.match(limpio);
  const int h = m.hasMatch() ? m.captured(1).toInt() : -1;
  const int min = m.hasMatch() ? m.captured(2).toInt() : -1;
  const int s = m.hasMatch() ? m.captured(3).toInt() : -1;
  if (h < 0 || h > 23 || min < 0 || min > 59 || s < 0 || s > 59)
    return Resultado<double>::Fallo(
        QStringLiteral("%1: «%2» no es una hora válida; escríbala como hh:mm:ss, de 00:00:00 a "
                       "23:59:59.")
            .arg(campo, texto));
  return Resultado<double>::Correcto((h * 3600.0 + min * 60.0 + s) / 86400.0);
}

Resultado<FechaHora> LecturaCampos::LeerFechaHora(const QString& campo, const QDate& fecha,
                                                  const QString& hora) {
  if (!fecha.isValid())
    return Resultado<FechaHora>::Fallo(QStringLiteral("%1: la fecha no es válida.").arg(campo));
  const auto h = LeerHora(campo, hora);
  if (!h) return Resultado<FechaHora>::Fallo(h.error());
  return Resultado<FechaHora>::Correcto(DiasDe(fecha) + h.valor());
}

FechaHora LecturaCampos::DiasDe(const QDate& fecha) {
  return static_cast<FechaHora>(QDate(1899, 12, 30).daysTo(fecha));
}

}  // namespace vorsel
