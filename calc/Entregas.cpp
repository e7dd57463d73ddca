// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/Entregas.h"

#include "calc/EstadoCalculo.h"
#include "db/Consultas.h"
#include "db/ResultadoConsulta.h"

namespace vorsel {

CifrasEntregas Entregas::Contar(const ResultadoConsulta& qAdelanto) {
  CifrasEntregas cifras;
  // The column positions are found by name once. A missing column reads as an empty value, which
  // converts to 0.
  const int fin = qAdelanto.Columna(QStringLiteral("FechaFin"));
  const int entrega = qAdelanto.Columna(QStringLiteral("FechaEntrega"));
  for (const auto& fila : qAdelanto.filas) {
    // Example: FechaEntrega 45200.5 and FechaFin 45201.0 give m = -0.5, which counts as late and
    // lowers the total by half a day. An m of exactly 0 counts as on time.
    const double m = fila.value(entrega).toDouble() - fila.value(fin).toDouble();
    cifras.margenTotal += m;
    if (m < 0)
      ++cifras.retrasados;
    else
      ++cifras.aTiempo;
  }
  return cifras;
}

bool Entregas::ContarEntregas(EstadoCalculo* estado, QString* error) {
  // The figures are zeroed before the query runs, so a failed query leaves zeros in estado rather
  // than the previous calculation's figures.
  estado->pedidosATiempo = 0;
  estado->pedidosRetrasados = 0;
  estado->margenTotal = 0.0;
  ResultadoConsulta adelanto;
  if (!Consultas::Ejecutar(Consulta::QAdelanto, &adelanto, error)) return false;
  const CifrasEntregas cifras = Contar(adelanto);
  estado->pedidosATiempo = cifras.aTiempo;
  estado->pedidosRetrasados = cifras.retrasados;
  estado->margenTotal = cifras.margenTotal;
  return true;
}

}  // namespace vorsel
