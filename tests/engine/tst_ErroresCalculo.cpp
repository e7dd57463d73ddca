// SPDX-License-Identifier: GPL-3.0-or-later
// A lookup that finds nothing stops the calculation where the engine reaches
// it, with a message that names the order, part, phase and what is missing;
// what was produced until then is kept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ConstructorProblema.h"
#include "PorNombre.h"
#include "vorsel/engine/Calcular.h"

namespace vorsel {
namespace {

using prueba::ConstructorProblema;
using prueba::Hora;

// Order 1 (part A: M1 then M2) runs first at 08:00; order 2 of part B,
// released at 09:00, carries the fault.
ConstructorProblema Base() {
  ConstructorProblema c;
  c.Maquina("M1", 2).Maquina("M2", 2).Pieza("A").Pieza("B");
  c.Fase("A", "M1", 10, 5, 1).Fase("A", "M2", 20, 5, 1);
  return c;
}

struct CasoError {
  std::string nombre;
  std::function<void(ConstructorProblema&)> preparar;
  std::vector<std::string> mensaje;  // pieces the message must contain
  std::size_t eventos;               // rows left in Eventos
  std::optional<bool> ejecutado;     // Ejecutado of order 2's last event, if it has one
};

class ErrorCalculoTest : public testing::TestWithParam<CasoError> {};

TEST_P(ErrorCalculoTest, SeDetieneConMensajeYConservaLoHecho) {
  const CasoError& caso = GetParam();
  ConstructorProblema c = Base();
  c.Pedido("A", 1, Hora(8, 0));
  caso.preparar(c);
  const ResultadoCalculo r = Calcular(c);
  ASSERT_TRUE(r.error.has_value());
  EXPECT_FALSE(r.rechazado);
  for (const std::string& trozo : caso.mensaje)
    EXPECT_NE(r.error->find(trozo), std::string::npos)
        << "falta «" << trozo << "» en: " << *r.error;
  ASSERT_EQ(r.eventos.size(), caso.eventos);
  std::optional<bool> ejecutado;
  for (const Evento& e : r.eventos)
    if (e.idPedido == 2) ejecutado = e.ejecutado;
  EXPECT_EQ(ejecutado, caso.ejecutado);
}

INSTANTIATE_TEST_SUITE_P(
    Busquedas, ErrorCalculoTest,
    testing::Values(
        // Found while the first arrivals are created: nothing was processed.
        CasoError{
            "pedido_de_pieza_que_no_existe",
            [](ConstructorProblema& c) { c.Fase("C", "M1", 10, 1, 1).Pedido("C", 1, Hora(9, 0)); },
            {"Pedido 2", "\"C\"", "fase 10", "tabla de piezas"},
            1,
            std::nullopt},
        CasoError{
            "primera_fase_en_maquina_que_no_existe",
            [](ConstructorProblema& c) { c.Fase("B", "M9", 10, 1, 1).Pedido("B", 1, Hora(9, 0)); },
            {"Pedido 2", "\"B\"", "fase 10", "\"M9\"", "tabla de máquinas"},
            1,
            std::nullopt},
        // Found while processing: the event that met it is marked processed.
        CasoError{
            "segunda_fase_en_maquina_que_no_existe",
            [](ConstructorProblema& c) {
              c.Fase("B", "M1", 10, 1, 1).Fase("B", "M9", 20, 1, 1).Pedido("B", 1, Hora(9, 0));
            },
            {"Pedido 2", "\"B\"", "fase 20", "\"M9\""},
            9,
            true},
        CasoError{"segunda_fase_sin_maquina",
                  [](ConstructorProblema& c) {
                    c.Fase("B", "M1", 10, 1, 1).Fase("B", std::nullopt, 20, 1, 1);
                    c.Pedido("B", 1, Hora(9, 0));
                  },
                  {"Pedido 2", "\"B\"", "fase 20", "no tiene máquina"},
                  9,
                  true},
        CasoError{"sin_tiempo_de_preparacion",
                  [](ConstructorProblema& c) {
                    c.Fase("B", "M2", 10, std::nullopt, 1).Pedido("B", 1, Hora(9, 0));
                  },
                  {"Pedido 2", "\"B\"", "fase 10", "\"M2\"", "tiempo de preparación"},
                  7,
                  true},
        CasoError{"sin_tiempo_unitario",
                  [](ConstructorProblema& c) {
                    c.Fase("B", "M2", 10, 1, std::nullopt).Pedido("B", 1, Hora(9, 0));
                  },
                  {"Pedido 2", "\"B\"", "fase 10", "\"M2\"", "tiempo unitario"},
                  7,
                  true},
        CasoError{"pedido_sin_lote",
                  [](ConstructorProblema& c) {
                    c.Fase("B", "M2", 10, 1, 1).Pedido("B", std::nullopt, Hora(9, 0));
                  },
                  {"Pedido 2", "\"B\"", "fase 10", "no tiene lote"},
                  7,
                  true},
        CasoError{"fin_fuera_de_las_fechas_admitidas",
                  [](ConstructorProblema& c) {
                    c.Fase("B", "M2", 10, 1e13, 1).Pedido("B", 1, Hora(9, 0));
                  },
                  {"Pedido 2", "\"B\"", "fase 10", "fechas admitidas"},
                  8,
                  true}),
    prueba::PorNombre());

TEST(ErrorCalculo, LosRegistrosYLasColasQuedanComoIban) {
  // B's routing lacks its unit time: B's arrival at 09:00 fails after order 1
  // has finished; its arrival is not queued.
  ConstructorProblema c = Base();
  c.Fase("B", "M1", 10, 1, std::nullopt);
  c.Pedido("A", 1, Hora(8, 0)).Pedido("B", 1, Hora(9, 0));
  const ResultadoCalculo r = Calcular(c);
  ASSERT_TRUE(r.error.has_value());
  EXPECT_EQ(r.regPedBuf.size(), 4u);
  EXPECT_TRUE(r.maquinasSim[1].cola.empty());
  EXPECT_EQ(r.tActual, Hora(9, 0));
  EXPECT_EQ(r.nMaq.size(), 2u);
}

}  // namespace
}  // namespace vorsel
