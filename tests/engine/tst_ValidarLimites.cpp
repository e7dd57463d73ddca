// SPDX-License-Identifier: GPL-3.0-or-later
// Values the engine holds in 16 bits are checked before anything is
// calculated: a problem past the limits is refused, never silently truncated.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ConstructorProblema.h"
#include "PorNombre.h"
#include "vorsel/engine/Calcular.h"
#include "vorsel/engine/ValidarLimites.h"

namespace vorsel {
namespace {

using prueba::ConstructorProblema;
using prueba::Hora;

// Builds the smallest problem that passes validation: one machine M1, one part A with a single
// phase on M1, and one order for A with lot 5. Every case starts from this problem and changes one
// value.
Problema Valido() {
  ConstructorProblema c;
  c.Maquina("M1", 2).Pieza("A").Fase("A", "M1", 10, 1, 1).Pedido("A", 5, Hora(8, 0));
  return c;
}

struct CasoLimite {
  std::string nombre;
  std::function<void(Problema&)> cambiar;
  std::string mensaje;  // empty: the problem is accepted
};

class LimitesTest : public testing::TestWithParam<CasoLimite> {};

// A case with an empty message must produce no error. Any other case must fail with a message that
// contains the expected text, so only a substring is matched. The streamed *error is only
// evaluated when the expectation fails, and that happens only when an error exists.
TEST_P(LimitesTest, RechazaNombrandoElPrimerValorFueraDeRango) {
  const CasoLimite& c = GetParam();
  Problema p = Valido();
  c.cambiar(p);
  const auto error = ValidarLimites(p);
  if (c.mensaje.empty()) {
    EXPECT_FALSE(error.has_value()) << *error;
    return;
  }
  ASSERT_TRUE(error.has_value());
  EXPECT_NE(error->find(c.mensaje), std::string::npos) << *error;
}

// Each limit is checked on both sides: 65535 parts and phase 65535 pass, while 65536 fails. Lots
// are judged after rounding, so 65535.4 passes, 65535.5 fails, and -0.5 passes while -1 fails. The
// expected lot message writes the value with a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Limites, LimitesTest,
    testing::Values(
        CasoLimite{"valido", [](Problema&) {}, ""},
        CasoLimite{"maquina_sin_codigo",
                   [](Problema& p) {
                     // Appended after M1, the machine without a code is row 2, which is the row
                     // the message must name.
                     p.maquinas.push_back({std::nullopt, 2});
                   },
                   "máquina de la fila 2 no tiene código"},
        CasoLimite{"demasiadas_maquinas",
                   [](Problema& p) {
                     // Filling with copies of a valid row means the count of 65536 is the only
                     // thing out of range.
                     p.maquinas.resize(65536, FilaMaquina{"M", 2});
                   },
                   "65536 máquinas"},
        CasoLimite{"demasiadas_piezas", [](Problema& p) { p.piezas.resize(65536); },
                   "65536 piezas"},
        CasoLimite{"maximo_de_piezas", [](Problema& p) { p.piezas.resize(65535); }, ""},
        CasoLimite{"fase_negativa", [](Problema& p) { p.hojaRuta[0].fase = -1; }, "fase -1"},
        CasoLimite{"fase_65536", [](Problema& p) { p.hojaRuta[0].fase = 65536; }, "fase 65536"},
        CasoLimite{"fase_65535", [](Problema& p) { p.hojaRuta[0].fase = 65535; }, ""},
        CasoLimite{"demasiados_pedidos",
                   [](Problema& p) {
                     // With the original order this makes 65536 orders. The ids i % 65536 + 1 run
                     // from 3 to 65536 and then wrap to 1, so the set also holds id 65536 and a
                     // repeat of order 1. The expected message still names the count.
                     for (int i = 2; i <= 65536; ++i)
                       p.pedidos.push_back({i % 65536 + 1, "A", 1, 1, 1});
                   },
                   "65536 pedidos"},
        CasoLimite{"id_de_pedido_65536", [](Problema& p) { p.pedidos[0].idPedido = 65536; },
                   "pedido 65536"},
        CasoLimite{"id_de_pedido_negativo", [](Problema& p) { p.pedidos[0].idPedido = -3; },
                   "pedido -3"},
        CasoLimite{"id_de_pedido_repetido", [](Problema& p) { p.pedidos.push_back(p.pedidos[0]); },
                   "1 está repetido"},
        CasoLimite{"lote_que_redondea_a_65535", [](Problema& p) { p.pedidos[0].lote = 65535.4; },
                   ""},
        CasoLimite{"lote_que_redondea_a_65536", [](Problema& p) { p.pedidos[0].lote = 65535.5; },
                   "lote 65535,5"},
        CasoLimite{"lote_negativo", [](Problema& p) { p.pedidos[0].lote = -1; }, "lote -1"},
        CasoLimite{"lote_menos_medio_redondea_a_cero",
                   [](Problema& p) { p.pedidos[0].lote = -0.5; }, ""},
        CasoLimite{"lote_vacio_se_ve_al_calcular",
                   [](Problema& p) { p.pedidos[0].lote = std::nullopt; }, ""}),
    prueba::PorNombre());

// Phase 70000 is rejected before any calculation. Every output collection stays empty, rechazado
// is set with an error, and tActual comes back as the 5.0 given in tActualPrevio.
TEST(Limites, UnProblemaRechazadoNoProduceNada) {
  Problema p = Valido();
  p.hojaRuta[0].fase = 70000;
  Opciones o;
  o.tActualPrevio = 5.0;
  const ResultadoCalculo r = Calcular(p, o);
  EXPECT_TRUE(r.rechazado);
  ASSERT_TRUE(r.error.has_value());
  EXPECT_TRUE(r.eventos.empty());
  EXPECT_TRUE(r.regPedBuf.empty());
  EXPECT_TRUE(r.nPieza.empty());
  EXPECT_TRUE(r.nMaq.empty());
  EXPECT_TRUE(r.maquinasSim.empty());
  EXPECT_EQ(r.tActual, 5.0);
}

}  // namespace
}  // namespace vorsel
