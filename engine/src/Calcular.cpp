// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/Calcular.h"

#include "vorsel/engine/ErrorCalculo.h"
#include "vorsel/engine/Simulador.h"
#include "vorsel/engine/ValidarLimites.h"

namespace vorsel {

ResultadoCalculo Calcular(const Problema& problema, const Opciones& opciones) {
  // A refused problem builds no simulator, and the clock reported is the one the options carried
  // in.
  if (auto rechazo = ValidarLimites(problema)) {
    ResultadoCalculo r;
    r.rechazado = true;
    r.error = std::move(rechazo);
    r.tActual = opciones.tActualPrevio;
    return r;
  }
  Simulador simulador(problema, opciones);
  std::optional<std::string> error;
  // A failing step skips the later ones; whatever it produced before failing stays in the
  // simulator.
  try {
    simulador.CrearLlegadasIniciales();
    simulador.IniciarPedidos();
    if (opciones.hasta)
      simulador.SimularHasta(*opciones.hasta);
    else
      simulador.SimularTodo();
  } catch (const ErrorCalculo& e) {
    error = e.what();
  }
  ResultadoCalculo r = std::move(simulador).TomarResultado();
  // Set after the hand-over, so the result has no error whenever the run reached its end.
  r.error = std::move(error);
  return r;
}

}  // namespace vorsel
