// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/DistanciaMakespan.h"

#include "calc/ComparacionReglas.h"
#include "db/MakespanConocido.h"

namespace vorsel::cli {

// Reads the best known makespan from the open database. When the read succeeds and gives a
// positive value, it formats the distance from duracion, with a "+" before non-negative values;
// otherwise it returns an empty text.
QString LineaDistanciaMakespan(double duracion, const Formato& formato) {
  std::optional<qint64> cota;
  if (!MakespanConocido::Leer(&cota) || !cota || *cota <= 0) return {};
  const double distancia = ComparacionReglas::DistanciaMakespan(duracion, *cota);
  return QStringLiteral("Mejor makespan conocido: %1; distancia: %2%3 %")
      .arg(*cota)
      .arg(distancia >= 0 ? QStringLiteral("+") : QString(), formato.TextoNumero(distancia));
}

}  // namespace vorsel::cli
