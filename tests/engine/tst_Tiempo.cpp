// SPDX-License-Identifier: GPL-3.0-or-later
// Roundings every layer relies on: a wrong tie here moves events by a
// millisecond and changes which events share an instant.
#include <gtest/gtest.h>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {
namespace {

struct CasoDecimales {
  double x;
  int n;
  double esperado;
};

class RedondeaDecimalesTest : public testing::TestWithParam<CasoDecimales> {};

TEST_P(RedondeaDecimalesTest, DecideElEmpateSobreLaFraccionEscalada) {
  const CasoDecimales c = GetParam();
  EXPECT_DOUBLE_EQ(RedondeaDecimales(c.x, c.n), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, RedondeaDecimalesTest,
                         testing::Values(CasoDecimales{2.125, 2, 2.12},
                                         CasoDecimales{2.375, 2, 2.38},
                                         CasoDecimales{-2.125, 2, -2.12},
                                         CasoDecimales{3.5, 0, 3.0},
                                         CasoDecimales{1.23456, 4, 1.2346}));

struct CasoMilisegundos {
  double dias;
  std::int64_t ms;
};

class DiasAMilisegundosTest : public testing::TestWithParam<CasoMilisegundos> {};

// m / 2048 days is exactly m * 42187.5 ms, so odd m lands on a tie.
TEST_P(DiasAMilisegundosTest, EmpatesAlPar) {
  const CasoMilisegundos c = GetParam();
  EXPECT_EQ(DiasAMilisegundos(c.dias), c.ms);
}

INSTANTIATE_TEST_SUITE_P(Empates, DiasAMilisegundosTest,
                         testing::Values(CasoMilisegundos{1.0 / 2048, 42188},
                                         CasoMilisegundos{3.0 / 2048, 126562},
                                         CasoMilisegundos{-1.0 / 2048, -42188},
                                         CasoMilisegundos{-3.0 / 2048, -126562},
                                         CasoMilisegundos{1.0, 86400000}));

INSTANTIATE_TEST_SUITE_P(FueraDeRango, DiasAMilisegundosTest,
                         testing::Values(CasoMilisegundos{1e300, 9200000000000000000},
                                         CasoMilisegundos{-1e300, -9200000000000000000},
                                         CasoMilisegundos{std::numeric_limits<double>::infinity(),
                                                          9200000000000000000},
                                         CasoMilisegundos{std::numeric_limits<double>::quiet_NaN(), 0}));

TEST(RedondeaAlMilisegundo, EsEstableParaFechasDeTrabajo) {
  // A value read back from the database must not move when rounded again.
  for (std::int64_t ms : {std::int64_t{3800131200000}, std::int64_t{3800131200001},
                          std::int64_t{3800160900123}, std::int64_t{-86400001}}) {
    const FechaHora t = MilisegundosADias(ms);
    EXPECT_EQ(DiasAMilisegundos(t), ms);
    EXPECT_EQ(RedondeaAlMilisegundo(t), t);
  }
}

}  // namespace
}  // namespace vorsel
