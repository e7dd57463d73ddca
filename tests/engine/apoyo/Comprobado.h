// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "vorsel/engine/Calcular.h"

namespace vorsel::prueba {

/// Calculates and checks, as a test failure, that the calculation ended without
/// error and that the schedule passes `ComprobarPrograma`.
ResultadoCalculo CalcularComprobado(const Problema& problema, const Opciones& opciones = {});

/// Checks `ComprobarPrograma` on a result, as a test failure.
void EsperarProgramaValido(const Problema& problema, const ResultadoCalculo& resultado);

}  // namespace vorsel::prueba
