// SPDX-License-Identifier: GPL-3.0-or-later
// The decision trace: on small shops where each value is worked out by hand,
// what the rule saw, what it chose and why; on random problems, that the trace
// agrees with the event log for every rule, changes nothing, and that a replay
// makes the very same decisions and stops with the queues as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "ConstructorProblema.h"
#include "PorNombre.h"
#include "ProblemaAleatorio.h"
#include "vorsel/engine/Calcular.h"
#include "vorsel/engine/Decision.h"
#include "vorsel/engine/GeneradorAleatorio.h"
#include "vorsel/engine/ReglaSecuenciacion.h"
#include "vorsel/engine/Reproduccion.h"

namespace vorsel {
namespace {

using prueba::ConstructorProblema;
using prueba::Hora;

struct Anotador : ObservadorDecisiones {
  std::vector<Decision> decisiones;
  void Decidida(const Decision& d) override { decisiones.push_back(d); }
};

bool MismoValor(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One waiting order of the hand-made cases: a part of its own whose first
// phase runs on M1 for `p` minutes (lot 1), followed by `masFases` phases on
// M2, and its due date.
struct Candidato {
  double p;
  FechaHora entrega;
  int masFases = 0;
  double pResto = 10.0;  // minutes of each later phase
};

// M1 starts order 1 (60 min) at 08:00; the candidates arrive at 08:10, 08:20...
// and wait; at 09:00 the rule chooses among them. That choice is the case.
constexpr FechaHora kAhora = 43983.375;  // 09:00 of the test day
ConstructorProblema Taller(std::int32_t regla, const std::vector<Candidato>& candidatos) {
  ConstructorProblema c;
  c.Maquina("M1", regla).Maquina("M2", 2).Pieza("X").Fase("X", "M1", 1, 60, 0);
  c.Pedido("X", 1, Hora(8, 0), Hora(8, 0));
  for (std::size_t i = 0; i < candidatos.size(); ++i) {
    const Candidato& k = candidatos[i];
    const std::string pieza = "C" + std::to_string(i + 1);
    c.Pieza(pieza).Fase(pieza, "M1", 1, k.p, 0);
    for (int f = 0; f < k.masFases; ++f) c.Fase(pieza, "M2", 2 + f, k.pResto, 0);
    c.Pedido(pieza, 1, Hora(8, 10 * static_cast<int>(i + 1)), k.entrega);
  }
  return c;
}

struct CasoDecision {
  std::string nombre;
  std::int32_t regla;
  std::vector<Candidato> candidatos;
  std::vector<double> valores;  // expected, position 1 first
  std::int32_t elegida;
  MotivoDecision motivo;
};

class DecisionTest : public testing::TestWithParam<CasoDecision> {};

TEST_P(DecisionTest, ValoresEleccionYMotivo) {
  const CasoDecision& c = GetParam();
  ASSERT_EQ(Hora(9, 0), kAhora);
  Anotador anotador;
  Opciones o;
  o.semilla = 7;
  o.decisiones = &anotador;
  const Problema p = Taller(c.regla, c.candidatos);
  const ResultadoCalculo r = Calcular(p, o);
  ASSERT_FALSE(r.error.has_value()) << *r.error;
  // The first decision on M1 takes order 1 alone; the second is the case.
  std::vector<Decision> enM1;
  for (const Decision& d : anotador.decisiones)
    if (d.nMaq == 1) enM1.push_back(d);
  ASSERT_GE(enM1.size(), 2u);
  const Decision& d = enM1[1];
  EXPECT_EQ(d.t, kAhora);
  EXPECT_EQ(d.idReglaSec, c.regla);
  ASSERT_EQ(d.cola.size(), c.valores.size());
  for (std::size_t i = 0; i < d.cola.size(); ++i) {
    SCOPED_TRACE("posición " + std::to_string(i + 1));
    EXPECT_EQ(d.cola[i].posicion, static_cast<std::int32_t>(i + 1));
    EXPECT_EQ(static_cast<std::size_t>(d.cola[i].idPedido), i + 2);  // order 1 is on the machine
    EXPECT_EQ(d.cola[i].fase, 1);
    EXPECT_TRUE(MismoValor(d.cola[i].valor, c.valores[i]))
        << d.cola[i].valor << " en lugar de " << c.valores[i];
    EXPECT_EQ(d.cola[i].elegida, static_cast<std::int32_t>(i + 1) == c.elegida);
  }
  EXPECT_EQ(d.posicionElegida, c.elegida);
  EXPECT_EQ(d.motivo, c.motivo);
  // The start event it created is the chosen order's.
  const Evento& inicio = r.eventos[static_cast<std::size_t>(d.idEvento - 1)];
  EXPECT_EQ(inicio.evento, kInicio);
  EXPECT_EQ(inicio.idPedido, c.elegida + 1);
  EXPECT_EQ(inicio.tEvento, kAhora);
}

// Days left from 09:00 to a due date, as rules 11 to 16 subtract them.
double D(FechaHora entrega) { return entrega - kAhora; }

INSTANTIATE_TEST_SUITE_P(
    Familias, DecisionTest,
    testing::Values(
        // Arrival dates: the smallest wins, and the largest for LIFO.
        CasoDecision{"R2_FIFO",
                     2,
                     {{30, Hora(12, 0)}, {20, Hora(12, 0)}},
                     {Hora(8, 10), Hora(8, 20)},
                     1,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R3_LIFO",
                     3,
                     {{30, Hora(12, 0)}, {20, Hora(12, 0)}},
                     {Hora(8, 10), Hora(8, 20)},
                     2,
                     MotivoDecision::kMejorValor},
        // Minutes: p of the operation, w of the whole order.
        CasoDecision{"R4_SPT",
                     4,
                     {{30, Hora(12, 0)}, {20.5, Hora(12, 0)}, {45, Hora(12, 0)}},
                     {30, 20.5, 45},
                     2,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R7_MWKR",
                     7,
                     {{30, Hora(12, 0), 1, 40}, {20, Hora(12, 0), 2, 30}},
                     {70, 80},
                     2,
                     MotivoDecision::kMejorValor},
        // Operations left, counting the waiting one.
        CasoDecision{"R8_FOPNR",
                     8,
                     {{30, Hora(12, 0), 2}, {20, Hora(12, 0), 1}, {20, Hora(12, 0), 3}},
                     {3, 2, 4},
                     2,
                     MotivoDecision::kMejorValor},
        // Due dates as dates, then as days from now.
        CasoDecision{"R10_EDD",
                     10,
                     {{30, Hora(12, 0)}, {20, Hora(11, 0)}},
                     {Hora(12, 0), Hora(11, 0)},
                     2,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R11_tiempo_a_entrega",
                     11,
                     {{30, Hora(12, 0)}, {20, Hora(11, 0)}},
                     {D(Hora(12, 0)), D(Hora(11, 0))},
                     2,
                     MotivoDecision::kMejorValor},
        // Days minus minutes: 2 days and 30 min give -28, 10 days and 100 min
        // give -90, which is smaller.
        CasoDecision{"R12_dias_menos_minutos",
                     12,
                     {{30, kAhora + 2}, {100, kAhora + 10}},
                     {2.0 - 30, 10.0 - 100},
                     2,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R13_razon_critica",
                     13,
                     {{40, kAhora + 2}, {10, kAhora + 1}},
                     {2.0 / 40, 1.0 / 10},
                     1,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R14_holgura_por_minuto",
                     14,
                     {{40, kAhora + 2}, {10, kAhora + 1}},
                     {(2.0 - 40) / 40, (1.0 - 10) / 10},
                     1,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R15_plazo_por_operacion",
                     15,
                     {{40, kAhora + 3, 2}, {10, kAhora + 2}},
                     {3.0 / 3, 2.0 / 1},
                     1,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R16_holgura_por_operacion",
                     16,
                     {{40, kAhora + 3, 1, 20}, {10, kAhora + 2}},
                     {(3.0 - 60) / 2, (2.0 - 10) / 1},
                     1,
                     MotivoDecision::kMejorValor},
        // Equal values at positions 1 and 3: the earlier one wins.
        CasoDecision{"Empate_R4",
                     4,
                     {{20, Hora(12, 0)}, {30, Hora(12, 0)}, {20, Hora(12, 0)}},
                     {20, 30, 20},
                     1,
                     MotivoDecision::kEmpate},
        CasoDecision{"Empate_R9_que_toma_el_mayor",
                     9,
                     {{20, Hora(12, 0)}, {30, Hora(12, 0), 1}, {20, Hora(12, 0), 1}},
                     {1, 2, 2},
                     2,
                     MotivoDecision::kEmpate},
        // w = 0: d / 0 is +inf for time left, -inf when late, NaN on the dot.
        CasoDecision{"R13_w0_con_plazo_es_infinito",
                     13,
                     {{0, kAhora + 1}, {10, kAhora + 2}},
                     {kInf, 2.0 / 10},
                     2,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R13_w0_con_retraso_es_menos_infinito",
                     13,
                     {{10, kAhora + 2}, {0, kAhora - 1}},
                     {2.0 / 10, -kInf},
                     2,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R14_w0_en_el_plazo_justo_es_NaN",
                     14,
                     {{0, kAhora}, {10, kAhora + 2}},
                     {kNaN, (2.0 - 10) / 10},
                     2,
                     MotivoDecision::kMejorValor},
        CasoDecision{"R13_solo_NaN_gana_la_posicion_1",
                     13,
                     {{0, kAhora}, {0, kAhora}},
                     {kNaN, kNaN},
                     1,
                     MotivoDecision::kNingunoMejora},
        // Operations of zero minutes: LPT finds nothing above 0.
        CasoDecision{"R5_nada_mejora_el_inicio",
                     5,
                     {{0, Hora(12, 0)}, {0, Hora(12, 0)}},
                     {0, 0},
                     1,
                     MotivoDecision::kNingunoMejora}),
    prueba::PorNombre());

TEST(Decision, LaReglaAleatoriaConSemillaSeRepiteYNoTieneValor) {
  const Problema p = Taller(1, {{30, Hora(12, 0)}, {20, Hora(12, 0)}, {45, Hora(12, 0)}});
  for (const std::uint64_t semilla : {1u, 2u, 3u, 99u}) {
    SCOPED_TRACE("semilla " + std::to_string(semilla));
    Anotador anotador;
    Opciones o;
    o.semilla = semilla;
    o.decisiones = &anotador;
    Calcular(p, o);
    // Draws in order: order 1 alone on M1, then the three candidates.
    GeneradorAleatorio azar(semilla);
    azar.Posicion(1);
    const std::int32_t esperada = azar.Posicion(3);
    ASSERT_GE(anotador.decisiones.size(), 2u);
    const Decision& d = anotador.decisiones[1];
    EXPECT_EQ(d.nMaq, 1);
    EXPECT_EQ(d.motivo, MotivoDecision::kAzar);
    EXPECT_EQ(d.posicionElegida, esperada);
    for (const EntradaDecision& e : d.cola) EXPECT_TRUE(std::isnan(e.valor));
  }
}

// Checks every decision against the events and against the rule's meaning.
void EsperarDecisionesDeLosEventos(const std::vector<Decision>& decisiones,
                                   const ResultadoCalculo& r, std::int64_t primerId) {
  std::size_t inicios = 0;
  for (const Evento& e : r.eventos) inicios += e.evento == kInicio;
  ASSERT_EQ(decisiones.size(), inicios);
  std::int64_t anterior = 0;
  for (const Decision& d : decisiones) {
    SCOPED_TRACE("IdEvento " + std::to_string(d.idEvento));
    EXPECT_GT(d.idEvento, anterior);
    anterior = d.idEvento;
    const Evento& e = r.eventos[static_cast<std::size_t>(d.idEvento - primerId)];
    ASSERT_EQ(e.evento, kInicio);
    EXPECT_EQ(e.tEvento, RedondeaAlMilisegundo(d.t));
    EXPECT_EQ(e.nMaq, d.nMaq);
    ASSERT_GE(d.posicionElegida, 1);
    ASSERT_LE(d.posicionElegida, static_cast<std::int32_t>(d.cola.size()));
    const EntradaDecision& elegida = d.cola[static_cast<std::size_t>(d.posicionElegida - 1)];
    EXPECT_TRUE(elegida.elegida);
    EXPECT_EQ(elegida.idPedido, e.idPedido);
    EXPECT_EQ(elegida.fase, e.fase);
    EXPECT_EQ(elegida.nPieza, e.nPieza);
    int marcadas = 0;
    for (std::size_t i = 0; i < d.cola.size(); ++i) {
      EXPECT_EQ(d.cola[i].posicion, static_cast<std::int32_t>(i + 1));
      marcadas += d.cola[i].elegida;
    }
    EXPECT_EQ(marcadas, 1);

    // The reason, from the values alone and the rule's direction.
    const auto datos = DatosDeRegla(d.idReglaSec);
    ASSERT_TRUE(datos.has_value());
    if (datos->sentido == SentidoRegla::kAzar) {
      EXPECT_EQ(d.motivo, MotivoDecision::kAzar);
      continue;
    }
    const auto mejor = [&](double a, double b) {
      return datos->sentido == SentidoRegla::kMenor ? a < b : a > b;
    };
    bool algunoBateElInicio = false;
    for (const EntradaDecision& f : d.cola) algunoBateElInicio |= mejor(f.valor, datos->inicio);
    if (!algunoBateElInicio) {
      EXPECT_EQ(d.motivo, MotivoDecision::kNingunoMejora);
      EXPECT_EQ(d.posicionElegida, 1);
      continue;
    }
    bool empate = false;
    for (const EntradaDecision& f : d.cola) {
      EXPECT_FALSE(mejor(f.valor, elegida.valor)) << "la posición " << f.posicion << " era mejor";
      if (f.posicion < elegida.posicion) {
        EXPECT_NE(f.valor, elegida.valor);
      }
      empate |= f.posicion > elegida.posicion && f.valor == elegida.valor;
    }
    EXPECT_EQ(d.motivo, empate ? MotivoDecision::kEmpate : MotivoDecision::kMejorValor);
  }
}

Problema ConRegla(Problema p, std::int32_t regla) {
  for (FilaMaquina& m : p.maquinas) m.idReglaSec = regla;
  return p;
}

TEST(Decision, LaTrazaCoincideConLosEventosYNoCambiaNada) {
  for (std::int32_t regla = kPrimeraRegla; regla <= kUltimaRegla; ++regla) {
    for (std::uint64_t semilla = 1; semilla <= 30; ++semilla) {
      SCOPED_TRACE("regla " + std::to_string(regla) + ", semilla " + std::to_string(semilla));
      // Many orders on few machines, so that queues are long.
      const Problema p = ConRegla(prueba::ProblemaAleatorio(semilla, false, 60, 3), regla);
      Opciones o;
      o.semilla = semilla;
      o.siguienteIdEvento = 5;
      const ResultadoCalculo sin = Calcular(p, o);
      Anotador anotador;
      o.decisiones = &anotador;
      const ResultadoCalculo con = Calcular(p, o);
      ASSERT_FALSE(con.error.has_value()) << *con.error;
      EXPECT_EQ(con.eventos, sin.eventos);
      EXPECT_EQ(con.regPedBuf, sin.regPedBuf);
      EsperarDecisionesDeLosEventos(anotador.decisiones, con, o.siguienteIdEvento);
    }
  }
}

bool MismasDecisiones(const Decision& a, const Decision& b) {
  if (a.idEvento != b.idEvento || a.t != b.t || a.nMaq != b.nMaq || a.motivo != b.motivo ||
      a.posicionElegida != b.posicionElegida || a.cola.size() != b.cola.size())
    return false;
  for (std::size_t i = 0; i < a.cola.size(); ++i)
    if (a.cola[i].idPedido != b.cola[i].idPedido || !MismoValor(a.cola[i].valor, b.cola[i].valor))
      return false;
  return true;
}

TEST(Reproduccion, HaceLasMismasDecisionesYSeParaConLasColasDeEseMomento) {
  for (const std::int32_t regla : {1, 2, 7, 13}) {
    for (std::uint64_t semilla = 1; semilla <= 10; ++semilla) {
      SCOPED_TRACE("regla " + std::to_string(regla) + ", semilla " + std::to_string(semilla));
      const Problema p = ConRegla(prueba::ProblemaAleatorio(semilla, false, 40, 3), regla);
      Anotador todas;
      Opciones o;
      o.semilla = semilla;
      o.siguienteIdEvento = 3;
      o.decisiones = &todas;
      Calcular(p, o);
      if (todas.decisiones.empty()) continue;  // a problem without orders

      // Every third decision alone, in one forward replay.
      Reproduccion rep(p, o);
      for (std::size_t k = 0; k < todas.decisiones.size(); k += 3) {
        const Decision& esperada = todas.decisiones[k];
        Anotador una;
        ASSERT_TRUE(rep.IrA(esperada.idEvento, esperada.idEvento, &una));
        ASSERT_EQ(una.decisiones.size(), 1u);
        EXPECT_TRUE(MismasDecisiones(una.decisiones[0], esperada));
        EXPECT_EQ(rep.UltimaDecision(), esperada.idEvento);
        // The decided machine's queue still holds the chosen entry.
        const std::vector<MaquinaSim> maquinas = rep.Maquinas();
        const MaquinaSim& m = maquinas[static_cast<std::size_t>(esperada.nMaq)];
        ASSERT_EQ(m.cola.size(), esperada.cola.size());
        for (std::size_t i = 0; i < m.cola.size(); ++i)
          EXPECT_EQ(m.cola[i].idPedido, esperada.cola[i].idPedido);
      }
      // Nothing past the end.
      EXPECT_FALSE(rep.IrA(1'000'000, 0, nullptr));
      EXPECT_FALSE(rep.Error().has_value());
    }
  }
}

// With a snapshot every three decisions, the decisions visited in a scrambled
// order, back and forth, are those of the calculation, and every machine is
// left as a replay straight from the start leaves it.
TEST(Reproduccion, DesdeLasInstantaneasHaceLasMismasDecisionesEnCualquierOrden) {
  for (const std::int32_t regla : {1, 2, 7, 13, 16}) {
    for (std::uint64_t semilla = 1; semilla <= 6; ++semilla) {
      SCOPED_TRACE("regla " + std::to_string(regla) + ", semilla " + std::to_string(semilla));
      const Problema p = ConRegla(prueba::ProblemaAleatorio(semilla, false, 40, 3), regla);
      Anotador todas;
      Opciones o;
      o.semilla = semilla;
      o.siguienteIdEvento = 3;
      o.decisiones = &todas;
      Calcular(p, o);
      const std::vector<Decision>& d = todas.decisiones;
      if (d.size() < 4) continue;

      std::vector<std::vector<MaquinaSim>> maquinas;
      Reproduccion recta(p, o);
      for (const Decision& x : d) {
        ASSERT_TRUE(recta.IrA(x.idEvento, x.idEvento, nullptr));
        maquinas.push_back(recta.Maquinas());
      }

      Reproduccion rep(p, o, 3);
      std::vector<std::size_t> orden(d.size());
      std::iota(orden.begin(), orden.end(), std::size_t{0});
      std::shuffle(orden.begin(), orden.end(), std::mt19937(static_cast<unsigned>(semilla)));
      // The last one first, so that snapshots lie ahead of most later visits.
      std::iter_swap(orden.begin(), std::find(orden.begin(), orden.end(), d.size() - 1));
      for (const std::size_t k : orden) {
        SCOPED_TRACE("decisión " + std::to_string(k));
        Anotador una;
        ASSERT_TRUE(rep.IrA(d[k].idEvento, d[k].idEvento, &una));
        ASSERT_EQ(una.decisiones.size(), 1u);
        EXPECT_TRUE(MismasDecisiones(una.decisiones[0], d[k]));
        EXPECT_EQ(rep.UltimaDecision(), d[k].idEvento);
        EXPECT_EQ(rep.Maquinas(), maquinas[k]);
      }
      EXPECT_GE(rep.Instantaneas(), d.size() / 3);
    }
  }
}

TEST(Reproduccion, AnotaSoloDesdeLaDecisionPedida) {
  const Problema p = ConRegla(prueba::ProblemaAleatorio(4, false, 40, 3), 4);
  Anotador todas;
  Opciones o;
  o.decisiones = &todas;
  Calcular(p, o);
  ASSERT_GE(todas.decisiones.size(), 10u);
  Reproduccion rep(p, o);
  Anotador algunas;
  ASSERT_TRUE(rep.IrA(todas.decisiones[9].idEvento, todas.decisiones[5].idEvento,
                               &algunas));
  ASSERT_EQ(algunas.decisiones.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_TRUE(MismasDecisiones(algunas.decisiones[i], todas.decisiones[5 + i]));
  // The same five again from the end, back from the nearest snapshot.
  ASSERT_TRUE(rep.IrA(todas.decisiones.back().idEvento, 0, nullptr));
  Anotador otraVez;
  ASSERT_TRUE(rep.IrA(todas.decisiones[9].idEvento, todas.decisiones[5].idEvento, &otraVez));
  ASSERT_EQ(otraVez.decisiones.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_TRUE(MismasDecisiones(otraVez.decisiones[i], todas.decisiones[5 + i]));
}

TEST(Reproduccion, NoPasaDeLaFechaDelCalculo) {
  const Problema p = prueba::EjemploDosMaquinas();
  Opciones o;
  o.hasta = Hora(8, 20);
  Anotador todas;
  o.decisiones = &todas;
  Calcular(p, o);
  // Starts at 08:00 and 08:15 (events 3, 6 and 7); the one at 08:30 is after.
  ASSERT_EQ(todas.decisiones.size(), 3u);
  Reproduccion rep(p, o);
  EXPECT_TRUE(rep.IrA(7, 7, nullptr));
  EXPECT_FALSE(rep.IrA(11, 0, nullptr));
  EXPECT_FALSE(rep.Error().has_value());
  // Stopped at the date, it still goes back.
  EXPECT_TRUE(rep.IrA(3, 3, nullptr));
}

TEST(Reproduccion, UnProblemaRechazadoTerminaConSuMensaje) {
  ConstructorProblema c = prueba::EjemploDosMaquinas();
  c.Maquina(std::nullopt, 2);  // a machine without a code is refused
  Reproduccion rep(c, Opciones{});
  EXPECT_FALSE(rep.IrA(3, 0, nullptr));
  EXPECT_TRUE(rep.Error().has_value());
}

}  // namespace
}  // namespace vorsel
