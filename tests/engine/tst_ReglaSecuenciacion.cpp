// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen rules on small queues: which position each one hands over,
// including ties, start values nothing beats, mixed units and w = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PorNombre.h"
#include "vorsel/engine/GeneradorAleatorio.h"
#include "vorsel/engine/ReglaSecuenciacion.h"

namespace vorsel {
namespace {

constexpr FechaHora kAhora = 100.0;

ValoresEntrada Llegada(FechaHora t) { return {.tLlegada = t}; }
ValoresEntrada Proceso(double p) { return {.p = p}; }
ValoresEntrada Trabajo(double w) { return {.w = w}; }
ValoresEntrada Restantes(std::uint16_t r) { return {.r = r}; }
// d days to the due date (from kAhora), w minutes of work, r operations left.
ValoresEntrada Plazo(double d, double w = 1.0, std::uint16_t r = 1) {
  return {.w = w, .r = r, .fechaEntrega = kAhora + d};
}

struct CasoRegla {
  std::string nombre;
  std::int32_t regla;
  std::vector<ValoresEntrada> cola;
  std::int32_t esperada;
};

class ReglaTest : public testing::TestWithParam<CasoRegla> {};

TEST_P(ReglaTest, EligeLaPosicionEsperada) {
  const CasoRegla& c = GetParam();
  GeneradorAleatorio azar(1);
  EXPECT_EQ(ElegirEntrada(c.regla, c.cola, kAhora, azar), c.esperada);
}

const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Reglas, ReglaTest,
    testing::Values(
        // Ties go to the lower position, for minimising and maximising rules.
        CasoRegla{"R2_primero_en_llegar", 2, {Llegada(10), Llegada(9.5), Llegada(9.5)}, 2},
        CasoRegla{"R3_ultimo_en_llegar_empate", 3, {Llegada(10), Llegada(12), Llegada(12)}, 2},
        CasoRegla{"R4_mas_corta", 4, {Proceso(30), Proceso(20), Proceso(20)}, 2},
        CasoRegla{"R5_mas_larga", 5, {Proceso(30), Proceso(50), Proceso(50)}, 2},
        CasoRegla{"R6_menos_trabajo", 6, {Trabajo(100), Trabajo(50), Trabajo(50)}, 2},
        CasoRegla{"R7_mas_trabajo", 7, {Trabajo(100), Trabajo(400), Trabajo(400)}, 2},
        CasoRegla{"R8_menos_operaciones", 8, {Restantes(3), Restantes(2), Restantes(2)}, 2},
        CasoRegla{"R9_mas_operaciones", 9, {Restantes(3), Restantes(5), Restantes(5)}, 2},
        CasoRegla{"R10_entrega_mas_temprana", 10, {Plazo(10), Plazo(4), Plazo(4)}, 2},
        CasoRegla{"R11_menos_plazo", 11, {Plazo(10), Plazo(4), Plazo(4)}, 2},
        // d - w mixes days and minutes: -90 beats -28.
        CasoRegla{"R12_dias_menos_minutos", 12, {Plazo(2, 30), Plazo(10, 100)}, 2},
        CasoRegla{"R13_plazo_por_minuto", 13, {Plazo(10, 100), Plazo(1, 100)}, 2},
        CasoRegla{"R14_holgura_por_minuto", 14, {Plazo(10, 100), Plazo(2, 10)}, 1},
        CasoRegla{"R15_plazo_por_operacion", 15, {Plazo(10, 1, 2), Plazo(6, 1, 3)}, 2},
        CasoRegla{"R16_holgura_por_operacion", 16, {Plazo(10, 4, 2), Plazo(10, 1, 1)}, 1},
        // Rules 13 and 14 with w = 0: +inf never beats, -inf always does,
        // 0 / 0 is NaN and never beats.
        CasoRegla{"R13_w0_positivo_infinito", 13, {Plazo(5, 0), Plazo(5, 50)}, 2},
        CasoRegla{"R13_w0_negativo_menos_infinito", 13, {Plazo(5, 50), Plazo(-1, 0)}, 2},
        CasoRegla{"R13_cero_entre_cero_no_gana", 13, {Plazo(0, 0), Plazo(5, 10)}, 2},
        CasoRegla{"R14_w0_negativo_menos_infinito", 14, {Plazo(5, 50), Plazo(-1, 0)}, 2},
        // Rules 8 and 9 compare 16 bits against 9999 and 0.
        CasoRegla{"R8_mas_de_9999_no_gana", 8, {Restantes(65535), Restantes(5)}, 2},
        // When no value beats the start value, position 1 is handed over.
        CasoRegla{"R2_nada_bate_el_inicio", 2, {Llegada(1e8), Llegada(2e8)}, 1},
        CasoRegla{"R5_todo_cero", 5, {Proceso(0), Proceso(0), Proceso(-1)}, 1},
        CasoRegla{"R7_sin_trabajo", 7, {Trabajo(0), Trabajo(-5)}, 1},
        CasoRegla{"R9_sin_operaciones", 9, {Restantes(0), Restantes(0)}, 1},
        CasoRegla{"R13_solo_NaN", 13, {Plazo(0, 0), Plazo(0, 0)}, 1},
        CasoRegla{"R4_infinito_no_gana", 4, {Proceso(kInf), Proceso(kInf)}, 1},
        // Any other number chooses nothing.
        CasoRegla{"R0_sin_regla", 0, {Llegada(1), Llegada(2)}, 0},
        CasoRegla{"R17_fuera_de_rango", 17, {Llegada(1)}, 0}, CasoRegla{"Cola_vacia", 2, {}, 0}),
    prueba::PorNombre());

TEST(Regla10y11, EligenLoMismoSobreLaMismaCola) {
  GeneradorAleatorio azar(1);
  const std::vector<ValoresEntrada> cola{Plazo(3.25), Plazo(-2), Plazo(7), Plazo(-2.5), Plazo(0)};
  for (const FechaHora ahora : {0.0, 100.0, 43983.5})
    EXPECT_EQ(ElegirEntrada(10, cola, ahora, azar), ElegirEntrada(11, cola, ahora, azar));
}

TEST(Regla1, CadaPosicionSaleConLaMismaFrecuencia) {
  GeneradorAleatorio azar(20240601);
  const std::vector<ValoresEntrada> cola(4);
  std::vector<int> veces(5, 0);
  const int tiradas = 40000;
  for (int i = 0; i < tiradas; ++i)
    ++veces[static_cast<std::size_t>(ElegirEntrada(1, cola, 0, azar))];
  EXPECT_EQ(veces[0], 0);
  for (std::size_t pos = 1; pos <= 4; ++pos)
    EXPECT_NEAR(veces[pos], tiradas / 4, tiradas / 40) << "posición " << pos;
}

TEST(Regla1, ConSemillaSeRepiteYSinSemillaQuedaEnLaCola) {
  const std::vector<ValoresEntrada> cola(7);
  GeneradorAleatorio a(99), b(99), reloj;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(ElegirEntrada(1, cola, 0, a), ElegirEntrada(1, cola, 0, b));
    const std::int32_t pos = ElegirEntrada(1, cola, 0, reloj);
    EXPECT_GE(pos, 1);
    EXPECT_LE(pos, 7);
  }
}

TEST(GeneradorAleatorio, LaPosicionNuncaPasaDeN) {
  // Draws just below 1 can round u * n up to n; the position must stay n.
  GeneradorAleatorio azar(5);
  for (int i = 0; i < 100000; ++i) {
    const std::int32_t n = 1 + i % 1000;
    const std::int32_t pos = azar.Posicion(n);
    ASSERT_GE(pos, 1);
    ASSERT_LE(pos, n);
  }
}

}  // namespace
}  // namespace vorsel
