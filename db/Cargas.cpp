// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Cargas.h"

#include "db/Consultas.h"

namespace vorsel {

bool Cargas::Recalcular(ResultadoCargas* resultado, QString* error) {
  ResultadoCargas r;
  if (!Consultas::Ejecutar(Consulta::QCarga, &r.carga, error) ||
      !Consultas::Ejecutar(Consulta::QCargaPorPieza, &r.cargaPorPieza, error) ||
      !Consultas::Ejecutar(Consulta::QCargaMaq, &r.cargaMaq, error) ||
      !Consultas::Ejecutar(Consulta::QCargaMaqPorMaq, &r.cargaMaqPorMaq, error))
    return false;
  r.cargaTotal = CargaTotal(r.cargaMaqPorMaq);
  *resultado = std::move(r);
  return true;
}

double Cargas::CargaTotal(const ResultadoConsulta& cargaMaqPorMaq) {
  const int c = cargaMaqPorMaq.Columna(QStringLiteral("Carga"));
  double total = 0.0;
  if (c < 0) return total;
  for (const auto& fila : cargaMaqPorMaq.filas) total += fila.value(c).toDouble();
  return total;
}

}  // namespace vorsel
