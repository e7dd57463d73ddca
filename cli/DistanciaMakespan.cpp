// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DistanciaMakespan.h"

#include "db/MakespanConocido.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel::cli {

QString LineaDistanciaMakespan(double duracion, const Formato& formato) {
  std::optional<qint64> cota;
  if (!MakespanConocido::Leer(&cota) || !cota || *cota <= 0) return {};
  const double distancia = RedondeaDecimales((duracion - static_cast<double>(*cota)) / *cota * 100.0, 2);
  return QStringLiteral("Mejor makespan conocido: %1; distancia: %2%3 %")
      .arg(*cota)
      .arg(distancia >= 0 ? QStringLiteral("+") : QString(), formato.TextoNumero(distancia));
}

}  // namespace vorsel::cli
