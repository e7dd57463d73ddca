// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/EjecucionMotor.h"

#include "calc/EstadoCalculo.h"
#include "db/PuenteMotor.h"

#include <vorsel/engine/Calcular.h>

namespace vorsel {

bool EjecucionMotor::Simular(EstadoCalculo* estado, std::optional<FechaHora> hasta,
                             std::optional<std::uint64_t> semilla, CalculoEnMemoria* calculo,
                             QString* error) {
  Problema problema;
  Opciones opciones;
  if (!PuenteMotor::LeerProblema(&problema, error) || !PuenteMotor::PrepararOpciones(&opciones, error))
    return false;
  opciones.hasta = hasta;
  opciones.semilla = semilla;
  opciones.tActualPrevio = estado->tActual;

  ResultadoCalculo resultado = Calcular(problema, opciones);
  if (resultado.rechazado) {
    if (error) *error = QString::fromStdString(resultado.error.value_or(std::string()));
    return false;
  }
  if (!PuenteMotor::EscribirResultado(resultado, error)) return false;
  // The rows are stored: the register is not needed any more.
  resultado.regPedBuf = {};
  estado->tActual = resultado.tActual;
  estado->numMaquinas = resultado.numMaquinas;
  estado->maquinasSim = std::move(resultado.maquinasSim);
  estado->pedidosSim = std::move(resultado.pedidosSim);
  if (resultado.error) {
    if (error) *error = QString::fromStdString(*resultado.error);
    return false;
  }
  if (calculo) {
    calculo->problema = std::move(problema);
    calculo->eventos = std::move(resultado.eventos);
  }
  return true;
}

}  // namespace vorsel
