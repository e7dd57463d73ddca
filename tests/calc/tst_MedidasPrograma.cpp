// SPDX-License-Identifier: GPL-3.0-or-later
// The measures of a schedule: when an order finished, the order figures, the
// occupation and the total load, and the comparison row built from them.
#include "ApoyoCalculo.h"

#include "calc/AnalisisCargas.h"
#include "calc/ComparacionReglas.h"
#include "calc/EstadoCalculo.h"
#include "calc/MedidasPrograma.h"
#include "db/PuenteMotor.h"

#include <QTest>

#include <cmath>

using namespace vorsel;
using prueba::A;
using prueba::kDia;

namespace {

struct Terminado {
  double fechaPedido;
  double fin;  // NAN: not finished
  double entrega;
};

// The worked example as the engine reads it: parts A and B of two phases on
// M1 then M2, one order of each.
Problema Ejemplo() {
  Problema p;
  p.maquinas = {{"M1", 2}, {"M2", 2}};
  p.piezas = {{"A"}, {"B"}};
  p.hojaRuta = {{1, "A", "M1", 1, 10.0, 1.0}, {2, "A", "M2", 2, 0.0, 2.0},
                {3, "B", "M1", 1, 5.0, 2.0},  {4, "B", "M2", 2, 0.0, 1.0}};
  p.pedidos = {{1, "A", 5.0, A(8, 0), A(9, 0)}, {2, "B", 5.0, A(8, 0), A(9, 0)}};
  return p;
}

Evento Ev(int id, int tipo, int pedido, int fase, double t, bool hecho = true, int nMaq = 1) {
  Evento e;
  e.idEvento = id;
  e.evento = tipo;
  e.idPedido = pedido;
  e.fase = fase;
  e.tEvento = t;
  e.ejecutado = hecho;
  e.nMaq = nMaq;
  e.nPieza = pedido;
  return e;
}

// The events of the worked example after a full calculation, in creation
// order: A on M1 8:00-8:15 then M2 8:15-8:25; B on M1 8:15-8:30 then M2
// 8:30-8:35.
std::vector<Evento> EventosEjemplo() {
  return {Ev(1, kLlegada, 1, 1, A(8, 0)),        Ev(2, kLlegada, 2, 1, A(8, 0)),
          Ev(3, kInicio, 1, 1, A(8, 0)),         Ev(4, kFin, 1, 1, A(8, 15)),
          Ev(5, kLlegada, 1, 2, A(8, 15), true, 2), Ev(6, kInicio, 2, 1, A(8, 15)),
          Ev(7, kInicio, 1, 2, A(8, 15), true, 2),  Ev(8, kFin, 2, 1, A(8, 30)),
          Ev(9, kFin, 1, 2, A(8, 25), true, 2),     Ev(10, kLlegada, 2, 2, A(8, 30), true, 2),
          Ev(11, kInicio, 2, 2, A(8, 30), true, 2), Ev(12, kFin, 2, 2, A(8, 35), true, 2)};
}

// The events up to a cut-off: those created after position n do not exist,
// and those from `pendientes` on are not processed.
std::vector<Evento> Hasta(std::size_t n, std::size_t pendientes) {
  std::vector<Evento> e = EventosEjemplo();
  e.resize(n);
  for (std::size_t i = pendientes; i < n; ++i) e[i].ejecutado = false;
  return e;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Terminado>)
Q_DECLARE_METATYPE(std::vector<Evento>)

class TestMedidasPrograma : public QObject {
  Q_OBJECT

 private slots:
  void finesPedidos_data();
  void finesPedidos();
  void pedidos_data();
  void pedidos();
  void ocupacion_data();
  void ocupacion();
  void cargaTotalComoLaConsulta();
  void filaComparacion();
};

// An order is finished by the processed end of its last phase, and by nothing else.
void TestMedidasPrograma::finesPedidos_data() {
  QTest::addColumn<std::vector<Evento>>("eventos");
  QTest::addColumn<QList<double>>("fines");  // per order; NAN: not finished
  QTest::addColumn<bool>("fasesAlReves");    // part A's routing: phase 20, then phase 10

  const double no = qQNaN();
  QTest::newRow("cálculo completo") << EventosEjemplo() << QList<double>{A(8, 25), A(8, 35)} << false;
  QTest::newRow("sin eventos") << std::vector<Evento>{} << QList<double>{no, no} << false;
  // Up to 8:20: A's first phase ended and its second started, B's first started.
  QTest::newRow("solo la primera fase terminada") << Hasta(9, 7) << QList<double>{no, no} << false;
  QTest::newRow("fin de la última fase sin procesar") << Hasta(12, 11) << QList<double>{A(8, 25), no} << false;

  // A routing whose phases are 20 then 10 in table order: the last phase is
  // 20, whatever the row order.
  std::vector<Evento> desordenada{Ev(1, kInicio, 1, 10, A(8, 0)), Ev(2, kFin, 1, 10, A(8, 10)),
                                  Ev(3, kInicio, 1, 20, A(8, 10)), Ev(4, kFin, 1, 20, A(8, 40))};
  QTest::newRow("la fase de número más alto") << desordenada << QList<double>{A(8, 40), no} << true;
  desordenada.pop_back();
  QTest::newRow("fase 10 terminada, la 20 no") << desordenada << QList<double>{no, no} << true;
}

void TestMedidasPrograma::finesPedidos() {
  QFETCH(std::vector<Evento>, eventos);
  QFETCH(QList<double>, fines);
  QFETCH(bool, fasesAlReves);
  Problema p = Ejemplo();
  if (fasesAlReves) {
    p.hojaRuta[0].fase = 20;
    p.hojaRuta[1].fase = 10;
  }
  const std::vector<FinPedido> r = MedidasPrograma::FinesPedidos(p, eventos);
  QCOMPARE(r.size(), std::size_t{2});
  for (int i = 0; i < 2; ++i) {
    QCOMPARE(r[i].idPedido, i + 1);
    QCOMPARE(r[i].fechaEntrega, A(9, 0));
    QCOMPARE(r[i].Terminado(), !qIsNaN(fines[i]));
    if (r[i].Terminado()) QCOMPARE(*r[i].fin, fines[i]);
  }
}

// The order figures over the finished orders.
void TestMedidasPrograma::pedidos_data() {
  QTest::addColumn<QList<Terminado>>("pedidos");
  QTest::addColumn<int>("aTiempo");
  QTest::addColumn<int>("retrasados");
  QTest::addColumn<double>("margen");        // days
  QTest::addColumn<double>("flujoMedio");    // minutes; NAN: none
  QTest::addColumn<double>("retrasoTotal");  // minutes; NAN: none
  QTest::addColumn<double>("retrasoMaximo");

  const double no = qQNaN();
  QTest::newRow("ningún pedido") << QList<Terminado>{} << 0 << 0 << 0.0 << no << no << no;
  QTest::newRow("ningún pedido terminado") << QList<Terminado>{{A(8, 0), no, A(9, 0)}} << 0 << 0 << 0.0 << no
                                           << no << no;
  QTest::newRow("ejemplo: 8:25 y 8:35, entrega a las 9:00")
      << QList<Terminado>{{A(8, 0), A(8, 25), A(9, 0)}, {A(8, 0), A(8, 35), A(9, 0)}} << 2 << 0
      << (A(9, 0) - A(8, 25)) + (A(9, 0) - A(8, 35)) << 30.0 << 0.0 << 0.0;
  QTest::newRow("justo en la entrega es a tiempo") << QList<Terminado>{{A(8, 0), A(9, 0), A(9, 0)}} << 1 << 0
                                                   << 0.0 << 60.0 << 0.0 << 0.0;
  QTest::newRow("uno tarde, otro pronto, otro sin terminar")
      << QList<Terminado>{{A(8, 0), A(9, 30), A(9, 0)}, {A(8, 0), no, A(8, 10)}, {A(8, 30), A(9, 0), A(10, 0)}}
      << 1 << 1 << (A(9, 0) - A(9, 30)) + (A(10, 0) - A(9, 0)) << 60.0 << 30.0 << 30.0;
  QTest::newRow("sin fecha de entrega: entrega el día 0")
      << QList<Terminado>{{0.0, kDia, 0.0}} << 0 << 1 << -kDia << kDia * 1440 << kDia * 1440 << kDia * 1440;
  QTest::newRow("el mayor retraso") << QList<Terminado>{{kDia, kDia + 2.5, kDia + 1}, {kDia, kDia + 1, kDia + 0.5}}
                                    << 0 << 2 << -2.0 << 2520.0 << 2880.0 << 2160.0;
}

void TestMedidasPrograma::pedidos() {
  QFETCH(QList<Terminado>, pedidos);
  QFETCH(int, aTiempo);
  QFETCH(int, retrasados);
  QFETCH(double, margen);
  QFETCH(double, flujoMedio);
  QFETCH(double, retrasoTotal);
  QFETCH(double, retrasoMaximo);
  std::vector<FinPedido> fines;
  for (int i = 0; i < pedidos.size(); ++i) {
    const Terminado& t = pedidos[i];
    fines.push_back({i + 1, t.fechaPedido, t.entrega, qIsNaN(t.fin) ? std::nullopt : std::optional(t.fin)});
  }
  Medidas m;
  MedidasPrograma::ContarPedidos(fines, &m);
  QCOMPARE(m.pedidosATiempo, aTiempo);
  QCOMPARE(m.pedidosRetrasados, retrasados);
  QCOMPARE(m.margenTotal, margen);
  const auto igual = [](const std::optional<double>& v, double esperado) {
    return qIsNaN(esperado) ? !v.has_value() : v && std::abs(*v - esperado) < 1e-6;
  };
  QVERIFY(igual(m.flujoMedio, flujoMedio));
  QVERIFY(igual(m.retrasoTotal, retrasoTotal));
  QVERIFY(igual(m.retrasoMaximo, retrasoMaximo));
}

// Occupation: the load over the length when every operation has started,
// the time worked otherwise; never above 100, nothing for length 0.
void TestMedidasPrograma::ocupacion_data() {
  QTest::addColumn<std::vector<Evento>>("eventos");
  QTest::addColumn<int>("maquinas");
  QTest::addColumn<double>("carga");
  QTest::addColumn<double>("duracion");
  QTest::addColumn<double>("porcentaje");  // NAN: none

  QTest::newRow("ejemplo completo: 45 min en 2 máquinas durante 35")
      << EventosEjemplo() << 2 << 45.0 << 35.0 << 64.29;
  QTest::newRow("600 min en 2 máquinas durante 400") << EventosEjemplo() << 2 << 600.0 << 400.0 << 75.0;
  QTest::newRow("nunca más de 100") << EventosEjemplo() << 2 << 45.0 << 20.0 << 100.0;
  // Up to 8:10 only A's first phase started (8:00-8:15): 15 minutes worked
  // on 2 machines over the 15 minutes shown, not 45 / 15 / 2 = 150 %.
  QTest::newRow("hasta las 8:10") << Hasta(4, 3) << 2 << 45.0 << 15.0 << 50.0;
  // Up to 8:20: A 8:00-8:15 and 8:15-8:25, B 8:15-8:30: 40 minutes worked
  // on 2 machines over the 30 minutes shown.
  QTest::newRow("hasta las 8:20") << Hasta(9, 7) << 2 << 45.0 << 30.0 << 66.67;
  QTest::newRow("longitud 0") << EventosEjemplo() << 2 << 45.0 << 0.0 << qQNaN();
  QTest::newRow("sin máquinas") << EventosEjemplo() << 0 << 45.0 << 35.0 << qQNaN();
}

void TestMedidasPrograma::ocupacion() {
  QFETCH(std::vector<Evento>, eventos);
  QFETCH(int, maquinas);
  QFETCH(double, carga);
  QFETCH(double, duracion);
  QFETCH(double, porcentaje);
  Problema p = Ejemplo();
  p.maquinas.resize(static_cast<std::size_t>(maquinas));
  const auto r = MedidasPrograma::Ocupacion(p, eventos, carga, duracion);
  QCOMPARE(r.has_value(), !qIsNaN(porcentaje));
  if (r) QCOMPARE(*r, porcentaje);
}

// The total load worked out in memory equals, to the last bit, the sum of
// the machine-load query that the load chart shows.
void TestMedidasPrograma::cargaTotalComoLaConsulta() {
  for (std::uint32_t semilla = 1; semilla <= 40; ++semilla) {
    prueba::BaseConProblema base(prueba::ProblemaAleatorio(semilla));
    QVERIFY2(base.Lista(), qPrintable(base.Error()));
    EstadoCalculo estado;
    ObservadorCalculo sinVentana;
    QString error;
    Problema p;
    QVERIFY2(AnalisisCargas::RecalculaCargas(&estado, &sinVentana, &error) && PuenteMotor::LeerProblema(&p, &error),
             qPrintable(error));
    QCOMPARE(MedidasPrograma::CargaTotal(p), estado.cargaTotal);
  }
}

// The comparison row: rounded figures, and no value where a figure has no meaning.
void TestMedidasPrograma::filaComparacion() {
  ReglaComparada r{2, QStringLiteral("FIFO"), std::nullopt, MedidasPrograma::Calcular(Ejemplo(), EventosEjemplo())};
  const QVariantList fila = ComparacionReglas::Fila(r);
  QCOMPARE(fila.size(), ComparacionReglas::Columnas().size());
  QCOMPARE(fila.mid(4), (QVariantList{35.0, 64.29, 2, 0, 0.04, 30.0, 0.0, 0.0}));

  r.medidas = MedidasPrograma::Calcular(Ejemplo(), {});
  const QVariantList vacia = ComparacionReglas::Fila(r);
  QCOMPARE(vacia.mid(4, 5), (QVariantList{0.0, QVariant(), 0, 0, 0.0}));
  for (int c = 9; c < vacia.size(); ++c) QVERIFY2(vacia[c].isNull(), qPrintable(QString::number(c)));
}

QTEST_GUILESS_MAIN(TestMedidasPrograma)
#include "tst_MedidasPrograma.moc"
