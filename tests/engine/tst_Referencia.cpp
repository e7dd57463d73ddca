// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against a literal table-driven implementation on many small
// random problems: every row of Eventos and RegPedBuf, the final queues, the
// order records and the clock must be identical, for all rules, with and
// without a cut-off date, and when a lookup fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Comprobado.h"
#include "ConstructorProblema.h"
#include "ProblemaAleatorio.h"
#include "Referencia.h"
#include "vorsel/engine/Calcular.h"
#include "vorsel/engine/ValidarLimites.h"

namespace vorsel {
namespace {

void EsperarIguales(const ResultadoCalculo& motor, const ResultadoCalculo& ref) {
  EXPECT_EQ(motor.error.has_value(), ref.error.has_value()) << motor.error.value_or("");
  EXPECT_EQ(motor.eventos, ref.eventos);
  EXPECT_EQ(motor.regPedBuf, ref.regPedBuf);
  EXPECT_EQ(motor.tActual, ref.tActual);
  EXPECT_EQ(motor.maquinasSim, ref.maquinasSim);
  if (!motor.error) {
    EXPECT_EQ(motor.pedidosSim, ref.pedidosSim);
  }
}

constexpr std::uint64_t kProblemas = 400;

TEST(Referencia, HastaElFinal) {
  for (std::uint64_t semilla = 1; semilla <= kProblemas; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    const Problema p = prueba::ProblemaAleatorio(semilla, false);
    ASSERT_FALSE(ValidarLimites(p).has_value());
    Opciones o;
    o.semilla = semilla;
    o.siguienteIdEvento = 10;
    const ResultadoCalculo motor = Calcular(p, o);
    EsperarIguales(motor, prueba::CalcularReferencia(p, o));
    EXPECT_FALSE(motor.error.has_value()) << *motor.error;
    prueba::EsperarProgramaValido(p, motor);
  }
}

TEST(Referencia, HastaUnaFecha) {
  for (std::uint64_t semilla = 1; semilla <= kProblemas; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    const Problema p = prueba::ProblemaAleatorio(semilla, false);
    Opciones o;
    o.semilla = semilla;
    // Cut-offs on the release times, between them and on the minute after.
    for (const int minuto : {0, 15, 16, 30, 45, 61, 75}) {
      o.hasta = prueba::Hora(8, minuto);
      const ResultadoCalculo motor = Calcular(p, o);
      EsperarIguales(motor, prueba::CalcularReferencia(p, o));
      prueba::EsperarProgramaValido(p, motor);
    }
  }
}

TEST(Referencia, ColasLargas) {
  // Hundreds of orders on two machines: queues long enough for the engine's
  // removed-entry holes and their compaction to matter.
  // Then again with first come, first served on both machines, which takes
  // the oldest entry without scanning.
  for (const bool fifo : {false, true}) {
    for (std::uint64_t semilla = 1; semilla <= 40; ++semilla) {
      SCOPED_TRACE("semilla " + std::to_string(semilla) + (fifo ? ", FIFO" : ""));
      Problema p = prueba::ProblemaAleatorio(semilla, false, 300, 2);
      if (fifo)
        for (auto& m : p.maquinas) m.idReglaSec = 2;
      Opciones o;
      o.semilla = semilla;
      const ResultadoCalculo motor = Calcular(p, o);
      EsperarIguales(motor, prueba::CalcularReferencia(p, o));
      prueba::EsperarProgramaValido(p, motor);
    }
  }
}

TEST(Referencia, ConErroresEnLasTablas) {
  int conError = 0;
  for (std::uint64_t semilla = 1; semilla <= kProblemas; ++semilla) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    const Problema p = prueba::ProblemaAleatorio(semilla, true);
    Opciones o;
    o.semilla = semilla;
    const ResultadoCalculo motor = Calcular(p, o);
    EsperarIguales(motor, prueba::CalcularReferencia(p, o));
    conError += motor.error.has_value();
  }
  // The faults must actually be met, or this test checks nothing.
  EXPECT_GT(conError, static_cast<int>(kProblemas) / 4);
}

}  // namespace
}  // namespace vorsel
