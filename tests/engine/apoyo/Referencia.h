// SPDX-License-Identifier: GPL-3.0-or-later
// A second, literal implementation of the calculation, used only to check the
// engine: the event list is searched the way the table-driven algorithm
// queries its table (smallest waiting time, then smallest id at that time),
// every lookup is a linear scan for the first matching row, and the rules read
// the order records at the moment they are applied. Quadratic; small problems
// only.
#pragma once

#include "vorsel/engine/Opciones.h"
#include "vorsel/engine/Problema.h"
#include "vorsel/engine/ResultadoCalculo.h"

namespace vorsel::prueba {

/// Same contract as `Calcular`, except that a refused problem is not checked
/// here (call it only on problems that pass `ValidarLimites`).
ResultadoCalculo CalcularReferencia(const Problema& problema, const Opciones& opciones = {});

}  // namespace vorsel::prueba
