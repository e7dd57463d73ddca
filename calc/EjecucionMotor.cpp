// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/EjecucionMotor.h"

#include "calc/EstadoCalculo.h"
#include "db/PuenteMotor.h"

#include <vorsel/engine/Calcular.h>

#include <chrono>
#include <memory>

namespace vorsel {

namespace {

// A seed from the clock, different for every calculation.
std::uint64_t SemillaDelReloj() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

bool EjecucionMotor::Simular(EstadoCalculo* estado, std::optional<FechaHora> hasta,
                             std::optional<std::uint64_t> semilla, CalculoEnMemoria* calculo,
                             QString* error) {
  Problema problema;
  Opciones opciones;
  if (!PuenteMotor::LeerProblema(&problema, error) || !PuenteMotor::PrepararOpciones(&opciones, error))
    return false;
  opciones.hasta = hasta;
  // Without a seed the random rule still gets one, drawn from the clock, so
  // that the calculation can be replayed draw by draw to explain it.
  opciones.semilla = semilla ? *semilla : SemillaDelReloj();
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
  estado->problema = std::make_shared<const Problema>(problema);
  estado->opciones = opciones;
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
