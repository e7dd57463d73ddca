// SPDX-License-Identifier: GPL-3.0-or-later
// The whole calculation in one call, for the database and command-line layers.
#pragma once

#include "vorsel/engine/Opciones.h"
#include "vorsel/engine/Problema.h"
#include "vorsel/engine/ResultadoCalculo.h"

namespace vorsel {

/// Calculates the schedule of `problema`:
/// 1. `ValidarLimites`; a refused problem gives `rechazado` and nothing else.
/// 2. Numbers parts and machines 1..n in table order and builds the machine
///    records.
/// 3. Creates the arrival of the first phase of every order (ordered by order
///    date, then by `IdPedido`) and builds the order records.
/// 4. Processes the instants in time order, the events of an instant in
///    creation order, to the end or to `opciones.hasta`.
/// A failed lookup stops at that point with `error` set; what was produced
/// until then is returned, as the tables would hold it.
ResultadoCalculo Calcular(const Problema& problema, const Opciones& opciones = {});

}  // namespace vorsel
