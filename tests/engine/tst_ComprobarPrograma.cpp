// SPDX-License-Identifier: GPL-3.0-or-later
// The invariant checker must catch a broken schedule, or the engine tests that
// lean on it prove nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ConstructorProblema.h"
#include "PorNombre.h"
#include "vorsel/engine/Calcular.h"
#include "vorsel/engine/ComprobarPrograma.h"

namespace vorsel {
namespace {

using prueba::EjemploDosMaquinas;
using prueba::Hora;

struct Averia {
  std::string nombre;
  std::function<void(ResultadoCalculo&)> romper;
  std::string fallo;  // a piece of the expected complaint
};

class ComprobarProgramaTest : public testing::TestWithParam<Averia> {};

TEST_P(ComprobarProgramaTest, DetectaLaAveria) {
  const Problema p = EjemploDosMaquinas();
  ResultadoCalculo r = Calcular(p);
  ASSERT_TRUE(ComprobarPrograma(p, r).empty());
  GetParam().romper(r);
  const auto fallos = ComprobarPrograma(p, r);
  ASSERT_FALSE(fallos.empty());
  std::string todos;
  for (const auto& f : fallos) todos += f + "\n";
  EXPECT_NE(todos.find(GetParam().fallo), std::string::npos) << todos;
}

// Events of the worked example, by index: 0 A arrives M1, 2 A starts M1, 3 A
// ends M1 08:15, 5 B starts M1 08:15, 7 B ends M1 08:30, 8 A ends M2 08:25.
INSTANTIATE_TEST_SUITE_P(
    Averias, ComprobarProgramaTest,
    testing::Values(
        Averia{"solape_en_una_maquina",
               [](ResultadoCalculo& r) {
                 r.eventos[5].tEvento = Hora(8, 10);
                 r.eventos[7].tEvento = Hora(8, 25);
               },
               "empieza antes de que acabe"},
        Averia{"fin_distinto_del_proceso", [](ResultadoCalculo& r) { r.eventos[8].tEvento = Hora(8, 26); },
               "inicio más el tiempo de proceso"},
        Averia{"inicio_antes_de_llegar", [](ResultadoCalculo& r) { r.eventos[0].tEvento = Hora(8, 5); },
               "empieza antes de llegar"},
        Averia{"hora_no_redondeada", [](ResultadoCalculo& r) { r.eventos[8].tEvento += 1e-10; },
               "milisegundo exacto"},
        Averia{"tipo_fuera_de_secuencia", [](ResultadoCalculo& r) { r.eventos[2].evento = kFin; },
               "se esperaba el tipo 2"},
        Averia{"cola_final_que_no_cuadra",
               [](ResultadoCalculo& r) { r.maquinasSim[1].cola.push_back(EntradaCola{}); },
               "la cola final"},
        Averia{"registro_que_salta", [](ResultadoCalculo& r) { r.regPedBuf[1].numPedidos = 3; },
               "no cambia en uno"},
        Averia{"id_que_no_sigue", [](ResultadoCalculo& r) { r.eventos[4].idEvento = 40; },
               "no sigue al anterior"},
        Averia{"evento_tras_uno_sin_procesar", [](ResultadoCalculo& r) { r.eventos[3].ejecutado = false; },
               "sin procesar"}),
    prueba::PorNombre());

}  // namespace
}  // namespace vorsel
