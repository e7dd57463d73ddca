// SPDX-License-Identifier: GPL-3.0-or-later
// Event processing on hand-made shops whose every row can be worked out on
// paper: the order of events within an instant, the simultaneous-arrival
// rule, zero-time operations, phase order, cut-off dates and the records the
// calculation leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comprobado.h"
#include "ConstructorProblema.h"
#include "PorNombre.h"
#include "vorsel/engine/Simulador.h"

namespace vorsel {
namespace {

using prueba::CalcularComprobado;
using prueba::ConstructorProblema;
using prueba::EjemploDosMaquinas;
using prueba::Hora;

Evento Ev(std::int64_t id, int tipo, int nPieza, int nMaq, int fase, FechaHora t, int idPedido,
          bool ejecutado = true) {
  Evento e;
  e.idEvento = id;
  e.tEvento = t;
  e.nPieza = nPieza;
  e.nMaq = nMaq;
  e.fase = fase;
  e.evento = tipo;
  e.ejecutado = ejecutado;
  e.idPedido = idPedido;
  return e;
}

RegistroBuffer Reg(std::int64_t id, int nMaq, FechaHora t, int n) { return {id, nMaq, t, n}; }

std::vector<std::int32_t> PedidosEnCola(const MaquinaSim& m) {
  std::vector<std::int32_t> ids;
  for (const EntradaCola& c : m.cola) ids.push_back(c.idPedido);
  return ids;
}

const std::vector<Evento> kEventosEjemplo{
    Ev(1, kLlegada, 1, 1, 1, Hora(8, 0), 1),  Ev(2, kLlegada, 2, 1, 1, Hora(8, 0), 2),
    Ev(3, kInicio, 1, 1, 1, Hora(8, 0), 1),   Ev(4, kFin, 1, 1, 1, Hora(8, 15), 1),
    Ev(5, kLlegada, 1, 2, 2, Hora(8, 15), 1), Ev(6, kInicio, 2, 1, 1, Hora(8, 15), 2),
    Ev(7, kInicio, 1, 2, 2, Hora(8, 15), 1),  Ev(8, kFin, 2, 1, 1, Hora(8, 30), 2),
    Ev(9, kFin, 1, 2, 2, Hora(8, 25), 1),     Ev(10, kLlegada, 2, 2, 2, Hora(8, 30), 2),
    Ev(11, kInicio, 2, 2, 2, Hora(8, 30), 2), Ev(12, kFin, 2, 2, 2, Hora(8, 35), 2),
};

const std::vector<RegistroBuffer> kRegistrosEjemplo{
    Reg(1, 1, Hora(8, 0), 1),  Reg(2, 1, Hora(8, 0), 2),  Reg(3, 1, Hora(8, 0), 1),
    Reg(4, 2, Hora(8, 15), 1), Reg(5, 1, Hora(8, 15), 0), Reg(6, 2, Hora(8, 15), 0),
    Reg(7, 2, Hora(8, 30), 1), Reg(8, 2, Hora(8, 30), 0),
};

TEST(EjemploTrabajado, DoceEventosYOchoRegistrosEnOrden) {
  const Problema p = EjemploDosMaquinas();
  const ResultadoCalculo r = CalcularComprobado(p);
  EXPECT_EQ(r.eventos, kEventosEjemplo);
  EXPECT_EQ(r.regPedBuf, kRegistrosEjemplo);
  EXPECT_EQ(r.tActual, Hora(8, 35));
  EXPECT_EQ(r.numMaquinas, 2);
  EXPECT_EQ(r.nPieza, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(r.nMaq, (std::vector<std::int32_t>{1, 2}));
  for (std::size_t k = 1; k < r.maquinasSim.size(); ++k) {
    EXPECT_EQ(r.maquinasSim[k].ocupada, 0);
    EXPECT_TRUE(r.maquinasSim[k].cola.empty());
  }
  ASSERT_EQ(r.pedidosSim.size(), 3u);
  EXPECT_EQ(r.pedidosSim[1].fasesIniciadas, 2);
  EXPECT_EQ(r.pedidosSim[1].carga, 25.0);  // (10 + 5) + (0 + 10)
  EXPECT_EQ(r.pedidosSim[1].cargaIniciada, 25.0);
}

TEST(EjemploTrabajado, LasClavesSiguenDondeLasDejoElCalculoAnterior) {
  Opciones o;
  o.siguienteIdEvento = 501;
  o.siguienteIdReg = 71;
  const ResultadoCalculo r = CalcularComprobado(EjemploDosMaquinas(), o);
  ASSERT_EQ(r.eventos.size(), 12u);
  EXPECT_EQ(r.eventos.front().idEvento, 501);
  EXPECT_EQ(r.eventos.back().idEvento, 512);
  EXPECT_EQ(r.regPedBuf.front().idReg, 71);
  EXPECT_EQ(r.regPedBuf.back().idReg, 78);
}

TEST(HastaFecha, A_las_0810_M1_trabaja_con_A_y_B_espera) {
  const Problema p = EjemploDosMaquinas();
  Opciones o;
  o.hasta = Hora(8, 10);
  const ResultadoCalculo r = CalcularComprobado(p, o);

  const std::vector<Evento> esperados{kEventosEjemplo[0], kEventosEjemplo[1], kEventosEjemplo[2],
                                      Ev(4, kFin, 1, 1, 1, Hora(8, 15), 1, false)};
  EXPECT_EQ(r.eventos, esperados);
  EXPECT_EQ(r.regPedBuf,
            std::vector<RegistroBuffer>(kRegistrosEjemplo.begin(), kRegistrosEjemplo.begin() + 3));
  EXPECT_EQ(r.tActual, Hora(8, 0));
  EXPECT_EQ(r.maquinasSim[1].ocupada, 1);
  ASSERT_EQ(r.maquinasSim[1].cola.size(), 1u);
  const EntradaCola& b = r.maquinasSim[1].cola[0];
  EXPECT_EQ(b.nPieza, 2);
  EXPECT_EQ(b.fase, 1);
  EXPECT_EQ(b.lote, 5);
  EXPECT_EQ(b.tPreparacion, 5.0);
  EXPECT_EQ(b.tUnitario, 2.0);
  EXPECT_EQ(b.tLlegada, Hora(8, 0));
  EXPECT_EQ(b.idPedido, 2);
  EXPECT_EQ(b.fechaEntrega, Hora(12, 0));
  EXPECT_EQ(r.maquinasSim[2].ocupada, 0);
  EXPECT_TRUE(r.maquinasSim[2].cola.empty());
}

struct CasoCorte {
  std::string nombre;
  FechaHora hasta;
  std::size_t eventos;
  std::size_t ejecutados;
  std::size_t registros;
  FechaHora tActual;
};

class CorteTest : public testing::TestWithParam<CasoCorte> {};

// Every instant strictly before the date is processed and nothing at or after.
TEST_P(CorteTest, ProcesaSoloLosInstantesAnteriores) {
  const CasoCorte& c = GetParam();
  const Problema p = EjemploDosMaquinas();
  Opciones o;
  o.hasta = c.hasta;
  o.tActualPrevio = 1.0;
  const ResultadoCalculo r = CalcularComprobado(p, o);
  EXPECT_EQ(r.eventos.size(), c.eventos);
  std::size_t ejecutados = 0;
  for (std::size_t i = 0; i < r.eventos.size(); ++i) {
    ejecutados += r.eventos[i].ejecutado;
    EXPECT_EQ(r.eventos[i], (Evento{kEventosEjemplo[i].idEvento, kEventosEjemplo[i].tEvento,
                                    kEventosEjemplo[i].nPieza, kEventosEjemplo[i].nMaq,
                                    kEventosEjemplo[i].fase, kEventosEjemplo[i].evento,
                                    r.eventos[i].ejecutado, kEventosEjemplo[i].idPedido}));
    EXPECT_EQ(r.eventos[i].ejecutado, r.eventos[i].tEvento < c.hasta);
  }
  EXPECT_EQ(ejecutados, c.ejecutados);
  EXPECT_EQ(r.regPedBuf.size(), c.registros);
  EXPECT_EQ(r.tActual, c.tActual);
}

INSTANTIATE_TEST_SUITE_P(
    EjemploTrabajado, CorteTest,
    testing::Values(CasoCorte{"antes_del_primer_pedido", Hora(7, 0), 2, 0, 0, 1.0},
                    CasoCorte{"exactamente_al_soltar_los_pedidos", Hora(8, 0), 2, 0, 0, 1.0},
                    CasoCorte{"exactamente_al_acabar_A_en_M1", Hora(8, 15), 4, 3, 3, Hora(8, 0)},
                    CasoCorte{"un_milisegundo_despues", Hora(8, 15) + 1.0 / kMilisegundosPorDia, 9,
                              7, 6, Hora(8, 15)},
                    CasoCorte{"tras_el_ultimo_evento", Hora(9, 0), 12, 12, 8, Hora(8, 35)}),
    prueba::PorNombre());

TEST(HastaFecha, TrasElUltimoEventoIgualQueCalcularTodo) {
  const Problema p = EjemploDosMaquinas(4);
  Opciones o;
  o.hasta = Hora(0, 0, 30);
  const ResultadoCalculo hasta = CalcularComprobado(p, o);
  const ResultadoCalculo todo = CalcularComprobado(p);
  EXPECT_EQ(hasta.eventos, todo.eventos);
  EXPECT_EQ(hasta.regPedBuf, todo.regPedBuf);
  EXPECT_EQ(hasta.tActual, todo.tActual);
}

TEST(LlegadasSimultaneas, LaReglaEligeEntreTodasUnaVezLlegadas) {
  // Three orders reach the free M1 at 08:00; shortest-first must see all
  // three and take the third, the shortest.
  ConstructorProblema c;
  c.Maquina("M1", 4).Pieza("A").Pieza("B").Pieza("C");
  c.Fase("A", "M1", 10, 30, 0).Fase("B", "M1", 10, 20, 0).Fase("C", "M1", 10, 5, 0);
  c.Pedido("A", 1, Hora(8, 0)).Pedido("B", 1, Hora(8, 0)).Pedido("C", 1, Hora(8, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  ASSERT_GE(r.eventos.size(), 5u);
  EXPECT_EQ(r.eventos[3], Ev(4, kInicio, 3, 1, 10, Hora(8, 0), 3));
  const std::vector<RegistroBuffer> primeros(r.regPedBuf.begin(), r.regPedBuf.begin() + 4);
  EXPECT_EQ(primeros,
            (std::vector<RegistroBuffer>{Reg(1, 1, Hora(8, 0), 1), Reg(2, 1, Hora(8, 0), 2),
                                         Reg(3, 1, Hora(8, 0), 3), Reg(4, 1, Hora(8, 0), 2)}));
  // The other two wait until C ends, then B (20) goes before A (30).
  EXPECT_EQ(r.eventos[5], Ev(6, kInicio, 2, 1, 10, Hora(8, 5), 2));
}

TEST(LlegadasSimultaneas, AlAcabarSoloCuentanLasLlegadasCreadasAntes) {
  // At 09:00 M1 ends X. Y's release at 09:00 was created at the start, before
  // X's end, and is part of the choice (it beats Z, waiting since 08:30). W
  // reaches M1 at 09:00 too, but its arrival is created after X's end, so W
  // joins the queue after the choice although it is the shortest.
  ConstructorProblema c;
  c.Maquina("M1", 4).Maquina("M2", 4);
  c.Pieza("X").Pieza("W").Pieza("Y").Pieza("Z");
  c.Fase("X", "M1", 1, 60, 0);
  c.Fase("W", "M2", 1, 60, 0).Fase("W", "M1", 2, 1, 0);
  c.Fase("Y", "M1", 1, 30, 0);
  c.Fase("Z", "M1", 1, 40, 0);
  c.Pedido("X", 1, Hora(8, 0)).Pedido("W", 1, Hora(8, 0)).Pedido("Y", 1, Hora(9, 0));
  c.Pedido("Z", 1, Hora(8, 30));
  const ResultadoCalculo r = CalcularComprobado(c);
  auto inicio = [&r](int idPedido, int fase) {
    for (const Evento& e : r.eventos)
      if (e.evento == kInicio && e.idPedido == idPedido && e.fase == fase) return e.tEvento;
    return -1.0;
  };
  EXPECT_EQ(inicio(3, 1), Hora(9, 0));   // Y chosen at X's end
  EXPECT_EQ(inicio(2, 2), Hora(9, 30));  // W waits for Y
  EXPECT_EQ(inicio(4, 1), Hora(9, 31));  // Z last
}

TEST(LlegadasSimultaneas, CuentaLasLlegadasCreadasEnElMismoInstante) {
  // At 08:00 a chain of zero-time operations sends Z and then X to the free
  // M3. Z's arrival is processed while X's, created a moment before within
  // the instant, still waits; so M3 waits too and shortest-first picks X.
  ConstructorProblema c;
  c.Maquina("M1", 4).Maquina("M2", 4).Maquina("M3", 4).Maquina("M4", 4);
  c.Pieza("X").Pieza("Y").Pieza("Z");
  c.Fase("X", "M1", 1, 60, 0).Fase("X", "M2", 2, 0, 0).Fase("X", "M3", 3, 5, 0);
  c.Fase("Y", "M4", 1, 60, 0);
  c.Fase("Z", "M4", 1, 0, 0).Fase("Z", "M3", 2, 30, 0);
  c.Pedido("X", 1, Hora(7, 0)).Pedido("Y", 1, Hora(7, 0)).Pedido("Z", 1, Hora(7, 30));
  const ResultadoCalculo r = CalcularComprobado(c);
  std::vector<std::pair<std::int32_t, FechaHora>> iniciosM3;
  for (const Evento& e : r.eventos)
    if (e.evento == kInicio && e.nMaq == 3) iniciosM3.emplace_back(e.idPedido, e.tEvento);
  EXPECT_EQ(iniciosM3,
            (std::vector<std::pair<std::int32_t, FechaHora>>{{1, Hora(8, 0)}, {3, Hora(8, 5)}}));
}

TEST(OperacionSinTiempo, EmpiezaYAcabaEnElMismoInstante) {
  ConstructorProblema c;
  c.Maquina("M1", 2).Maquina("M2", 2).Pieza("A");
  c.Fase("A", "M1", 10, 0, 0).Fase("A", "M2", 20, 3, 1);
  c.Pedido("A", 4, Hora(8, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  const std::vector<Evento> esperados{
      Ev(1, kLlegada, 1, 1, 10, Hora(8, 0), 1), Ev(2, kInicio, 1, 1, 10, Hora(8, 0), 1),
      Ev(3, kFin, 1, 1, 10, Hora(8, 0), 1),     Ev(4, kLlegada, 1, 2, 20, Hora(8, 0), 1),
      Ev(5, kInicio, 1, 2, 20, Hora(8, 0), 1),  Ev(6, kFin, 1, 2, 20, Hora(8, 7), 1)};
  EXPECT_EQ(r.eventos, esperados);
}

TEST(Fases, SiguenElNumeroNoLaFilaYUnaFaseRepetidaSeHaceUnaVez) {
  // Phases 30, 10, 20 in rows; phase 20 appears twice (M2 first, then M3):
  // the order goes 10 -> 20 on M2 -> 30, and never visits M3.
  ConstructorProblema c;
  c.Maquina("M1", 2).Maquina("M2", 2).Maquina("M3", 2).Pieza("A");
  c.Fase("A", "M1", 30, 1, 0).Fase("A", "M1", 10, 1, 0);
  c.Fase("A", "M2", 20, 1, 0).Fase("A", "M3", 20, 1, 0);
  c.Pedido("A", 1, Hora(8, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  std::vector<std::pair<int, int>> llegadas;
  for (const Evento& e : r.eventos)
    if (e.evento == kLlegada) llegadas.emplace_back(e.fase, e.nMaq);
  EXPECT_EQ(llegadas, (std::vector<std::pair<int, int>>{{10, 1}, {20, 2}, {30, 1}}));
  EXPECT_EQ(r.pedidosSim[1].nFases, 4);  // both rows of phase 20 count
  EXPECT_EQ(r.pedidosSim[1].fasesIniciadas, 3);
}

TEST(Reglas, SiNingunValorBateElInicioEntraLaPrimeraPosicion) {
  // Longest-first starts from 0; operations of no time never beat it, so the
  // queue A, B, C (joined in that order while X runs) is served in order.
  ConstructorProblema c;
  c.Maquina("M1", 5).Pieza("X").Pieza("A").Pieza("B").Pieza("C");
  c.Fase("X", "M1", 1, 10, 0).Fase("A", "M1", 1, 0, 0).Fase("B", "M1", 1, 0, 0);
  c.Fase("C", "M1", 1, 0, 0);
  c.Pedido("X", 1, Hora(8, 0)).Pedido("A", 1, Hora(8, 1)).Pedido("B", 1, Hora(8, 2));
  c.Pedido("C", 1, Hora(8, 3));
  const ResultadoCalculo r = CalcularComprobado(c);
  std::vector<std::int32_t> inicios;
  for (const Evento& e : r.eventos)
    if (e.evento == kInicio) inicios.push_back(e.idPedido);
  EXPECT_EQ(inicios, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

class SinReglaTest : public testing::TestWithParam<std::optional<std::int32_t>> {};

TEST_P(SinReglaTest, LaMaquinaNuncaEmpiezaYLaColaQueda) {
  ConstructorProblema c;
  c.Maquina("M1", 2).Maquina("M2", GetParam()).Pieza("A");
  c.Fase("A", "M1", 1, 10, 0).Fase("A", "M2", 2, 10, 0);
  c.Pedido("A", 1, Hora(8, 0)).Pedido("A", 1, Hora(8, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  EXPECT_EQ(r.maquinasSim[2].idReglaSec, GetParam().value_or(0));
  EXPECT_EQ(r.maquinasSim[2].ocupada, 0);
  EXPECT_EQ(PedidosEnCola(r.maquinasSim[2]), (std::vector<std::int32_t>{1, 2}));
  for (const Evento& e : r.eventos) {
    EXPECT_TRUE(e.ejecutado);
    EXPECT_FALSE(e.nMaq == 2 && e.evento != kLlegada);
  }
}

INSTANTIATE_TEST_SUITE_P(ReglasNoValidas, SinReglaTest,
                         testing::Values(std::optional<std::int32_t>{0},
                                         std::optional<std::int32_t>{17},
                                         std::optional<std::int32_t>{}));

TEST(Pedidos, LoteRedondeadoAlParYCargaConElLoteTalCual) {
  // A machine without a rule keeps every arrival in its queue to look at.
  ConstructorProblema c;
  c.Maquina("M1", 0).Pieza("A");
  c.Fase("A", "M1", 1, 10, 2).Fase("A", "M1", 2, 1, 1);
  c.Pedido("A", 2.5, Hora(8, 0)).Pedido("A", 3.5, Hora(8, 0)).Pedido("A", 7, Hora(8, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  ASSERT_EQ(r.maquinasSim[1].cola.size(), 3u);
  EXPECT_EQ(r.maquinasSim[1].cola[0].lote, 2);
  EXPECT_EQ(r.maquinasSim[1].cola[1].lote, 4);
  EXPECT_EQ(r.maquinasSim[1].cola[2].lote, 7);
  EXPECT_EQ(r.pedidosSim[1].carga, (10 + 2 * 2.5) + (1 + 1 * 2.5));
  EXPECT_EQ(r.pedidosSim[2].carga, (10 + 2 * 3.5) + (1 + 1 * 3.5));
}

TEST(Pedidos, MismaFechaPorIdPedidoYFechaVaciaPrimero) {
  // Rows: id 9 at 08:00, id 4 at 08:00, id 6 with no date, id 2 at 07:00.
  ConstructorProblema c;
  c.Maquina("M1", 0).Pieza("A").Fase("A", "M1", 1, 1, 1);
  c.PedidoConId(9, "A", 1, Hora(8, 0)).PedidoConId(4, "A", 1, Hora(8, 0));
  c.PedidoConId(6, "A", 1, std::nullopt).PedidoConId(2, "A", 1, Hora(7, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  std::vector<std::int32_t> orden;
  for (const Evento& e : r.eventos) orden.push_back(e.idPedido);
  EXPECT_EQ(orden, (std::vector<std::int32_t>{6, 2, 4, 9}));
  // The empty date reads as 0, the earliest waiting time, and stops the
  // calculation before anything is processed.
  EXPECT_EQ(r.eventos[0].tEvento, 0.0);
  for (const Evento& e : r.eventos) EXPECT_FALSE(e.ejecutado);
  EXPECT_TRUE(r.regPedBuf.empty());
}

TEST(Pedidos, SinHojaDeRutaNoTienenEventos) {
  ConstructorProblema c;
  c.Maquina("M1", 2).Pieza("A").Pieza("B").Fase("A", "M1", 1, 1, 1);
  c.Pedido("B", 3, Hora(8, 0)).Pedido("A", 1, Hora(9, 0)).Pedido("Z", 1, Hora(9, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  for (const Evento& e : r.eventos) EXPECT_EQ(e.idPedido, 2);
  EXPECT_EQ(r.pedidosSim.size(), 4u);
  EXPECT_EQ(r.pedidosSim[1].nFases, 0);
  EXPECT_EQ(r.pedidosSim[1].carga, 0.0);
}

TEST(Numeracion, CodigosRepetidosUsanLaPrimeraFila) {
  // The second M1 row is numbered 3 but never used; the second A row too.
  ConstructorProblema c;
  c.Maquina("M1", 2).Maquina("M2", 2).Maquina("M1", 2).Pieza("A").Pieza("B").Pieza("A");
  c.Fase("A", "M1", 1, 1, 1).Pedido("A", 1, Hora(8, 0));
  const ResultadoCalculo r = CalcularComprobado(c);
  EXPECT_EQ(r.nMaq, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(r.nPieza, (std::vector<std::int32_t>{1, 2, 3}));
  for (const Evento& e : r.eventos) {
    EXPECT_EQ(e.nMaq, 1);
    EXPECT_EQ(e.nPieza, 1);
  }
}

TEST(Colas, DesencolarCierraElHuecoYRegistraCadaCambio) {
  ConstructorProblema c;
  c.Maquina("M1", 2).Pieza("A").Fase("A", "M1", 1, 1, 1);
  for (int i = 0; i < 4; ++i) c.Pedido("A", 1, Hora(8, 0));
  const Problema& p = c;
  Simulador s(p, Opciones{});
  s.IniciarPedidos();
  for (std::uint16_t id = 1; id <= 4; ++id) {
    EntradaCola e;
    e.idPedido = id;
    e.tLlegada = Hora(8, id);
    s.Encolar(1, e);
  }
  const auto quitada = s.Desencolar(1, 2, Hora(9, 0));
  ASSERT_TRUE(quitada.has_value());
  EXPECT_EQ(quitada->tLlegada, Hora(8, 2));
  EXPECT_EQ(PedidosEnCola(s.MaquinasSim()[1]), (std::vector<std::int32_t>{1, 3, 4}));
  // An order that is not in the queue leaves queue and register as they are.
  EXPECT_FALSE(s.Desencolar(1, 2, Hora(9, 1)).has_value());
  EXPECT_EQ(PedidosEnCola(s.MaquinasSim()[1]), (std::vector<std::int32_t>{1, 3, 4}));
  EXPECT_EQ(s.RegPedBuf(),
            (std::vector<RegistroBuffer>{Reg(1, 1, Hora(8, 1), 1), Reg(2, 1, Hora(8, 2), 2),
                                         Reg(3, 1, Hora(8, 3), 3), Reg(4, 1, Hora(8, 4), 4),
                                         Reg(5, 1, Hora(9, 0), 3)}));
  EXPECT_EQ(s.BuscarPedido(3), 3);
  EXPECT_EQ(s.BuscarPedido(99), 0);
}

}  // namespace
}  // namespace vorsel
