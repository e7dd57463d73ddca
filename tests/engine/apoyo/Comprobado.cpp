// SPDX-License-Identifier: GPL-3.0-or-later
#include "Comprobado.h"

#include <gtest/gtest.h>

#include "vorsel/engine/ComprobarPrograma.h"

namespace vorsel::prueba {

// Each string that ComprobarPrograma returns becomes its own non-fatal failure, so one broken
// schedule reports all of its faults and the test keeps going.
void EsperarProgramaValido(const Problema& problema, const ResultadoCalculo& resultado) {
  for (const std::string& fallo : ComprobarPrograma(problema, resultado))
    ADD_FAILURE() << "Programa no válido: " << fallo;
}

ResultadoCalculo CalcularComprobado(const Problema& problema, const Opciones& opciones) {
  ResultadoCalculo r = Calcular(problema, opciones);
  // EXPECT rather than ASSERT, so a calculation error is reported while the schedule is still
  // checked and returned. gtest evaluates the streamed message only on failure, which is the only
  // time `r.error` holds a value.
  EXPECT_FALSE(r.error.has_value()) << *r.error;
  EsperarProgramaValido(problema, r);
  return r;
}

}  // namespace vorsel::prueba
