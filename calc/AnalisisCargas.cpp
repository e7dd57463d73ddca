// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/AnalisisCargas.h"

#include "calc/EstadoCalculo.h"
#include "calc/ObservadorCalculo.h"
#include "db/Cargas.h"

namespace vorsel {

bool AnalisisCargas::RecalculaCargas(EstadoCalculo* estado, ObservadorCalculo* observador,
                                     QString* error) {
  ResultadoCargas cargas;
  // On failure it returns before touching estado or the observer, so both keep their previous
  // values.
  if (!Cargas::Recalcular(&cargas, error)) return false;
  estado->cargaTotal = cargas.cargaTotal;
  // cargaTotal is stored before the observer is told, so the observer already finds the new total
  // in estado.
  observador->CargasRecalculadas(cargas);
  return true;
}

}  // namespace vorsel
