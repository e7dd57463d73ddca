// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the statistics charts computed from query rows.
#include <QtTest>

#include "Filas.h"
#include "results/estadisticas/CalculoEstadisticas.h"

using namespace vorsel;
using prueba::Filas;
using prueba::Hora;

// Registers the two types with Qt's meta-type system so that QTest::addColumn and QFETCH can carry
// them as columns of the data-driven tests.
Q_DECLARE_METATYPE(QList<vorsel::PuntoEstadistica>)
Q_DECLARE_METATYPE(vorsel::ResultadoConsulta)

namespace {

// Column names of the waiting-time query, in the order Evento fills them.
const QStringList kColEspera = {"NPieza", "CodPieza", "NMaq", "CodMaquina",
                                "Evento", "TEvento", "ColorGantt", "IdPedido"};
// Buffer register columns: machine number and code, time of the record, and the order count that
// becomes each point's value.
const QStringList kColBuffer = {"NMaq", "CodMaquina", "Fecha", "MinNPed"};

// Builds one row in kColEspera order with ColorGantt fixed at 0; in these tests event 1 is the
// arrival at a machine and event 2 the start there, and a wait is start minus arrival, in minutes.
QVariantList Evento(int pieza, const char* codPieza, int maq, const char* codMaq, int evento,
                    double t, int pedido) {
  return {pieza, QString::fromLatin1(codPieza), maq, QString::fromLatin1(codMaq), evento, t, 0,
          pedido};
}

/// The two-machine, two-part problem calculated to its end: machines M1
/// and M2, parts A and B, one order of each (ids 1 and 2, lot 5, released
/// at 08:00, due at 09:00).
EntradaEstadisticas EjemploResuelto() {
  EntradaEstadisticas e;
  // The program runs from 08:00 to 08:35, so occupation divides each machine's load by 35 minutes.
  e.inicioPrograma = Hora(8, 0);
  e.finPrograma = Hora(8, 35);
  e.numMaquinas = 2;
  e.numPiezas = 2;
  // Part end times 08:25 and 08:35 give the cumulative finish points 1 and 2.
  e.progTareasFin = Filas({"CodPieza", "Final"}, {{"A", Hora(8, 25)}, {"B", Hora(8, 35)}});
  e.regPedBuf = Filas(kColBuffer, {{1, "M1", Hora(8, 0), 1},
                                   {1, "M1", Hora(8, 15), 0},
                                   {2, "M2", Hora(8, 15), 0},
                                   {2, "M2", Hora(8, 30), 0}});
  e.cargaMaqPorMaq = Filas({"CodMaquina", "Carga"}, {{"M1", 30.0}, {"M2", 15.0}});
  // B reaches M1 at 08:00 but starts at 08:15, the example's only wait (15 minutes); every other
  // arrival starts at once.
  e.tiempoEspera = Filas(kColEspera, {Evento(1, "A", 1, "M1", 1, Hora(8, 0), 1),
                                      Evento(1, "A", 1, "M1", 2, Hora(8, 0), 1),
                                      Evento(1, "A", 2, "M2", 1, Hora(8, 15), 1),
                                      Evento(1, "A", 2, "M2", 2, Hora(8, 15), 1),
                                      Evento(2, "B", 1, "M1", 1, Hora(8, 0), 2),
                                      Evento(2, "B", 1, "M1", 2, Hora(8, 15), 2),
                                      Evento(2, "B", 2, "M2", 1, Hora(8, 30), 2),
                                      Evento(2, "B", 2, "M2", 2, Hora(8, 30), 2)});
  // Ends against the 09:00 due time: A is 35 minutes early, B 25.
  e.adelanto = Filas({"NPieza", "CodPieza", "IdPedido", "FechaFin", "FechaEntrega"},
                     {{1, "A", 1, Hora(8, 25), Hora(9, 0)}, {2, "B", 2, Hora(8, 35), Hora(9, 0)}});
  return e;
}

// Sizes are compared first, so a mismatch returns from the helper before the loop can index past
// the shorter list; X must match to 1e-9 days (one minute is about 6.9e-4), values to 1e-6, labels
// exactly.
void ComparaPuntos(const QList<PuntoEstadistica>& obtenidos,
                   const QList<PuntoEstadistica>& esperados) {
  QCOMPARE(obtenidos.size(), esperados.size());
  for (int i = 0; i < esperados.size(); ++i) {
    QVERIFY2(qAbs(obtenidos[i].x - esperados[i].x) < 1e-9, qPrintable(QString::number(i)));
    QVERIFY2(qAbs(obtenidos[i].valor - esperados[i].valor) < 1e-6,
             qPrintable(QStringLiteral("punto %1: %2 en vez de %3")
                            .arg(i)
                            .arg(obtenidos[i].valor)
                            .arg(esperados[i].valor)));
    QCOMPARE(obtenidos[i].etiqueta, esperados[i].etiqueta);
  }
}

}  // namespace

class TestCalculoEstadisticas : public QObject {
  Q_OBJECT

 private slots:
  void ejemploResuelto();
  void evolucionFin_data();
  void evolucionFin();
  void ocupacion_data();
  void ocupacion();
  void tiemposEspera_data();
  void tiemposEspera();
  void margenEntrega();
  void filasSinHueco_data();
  void filasSinHueco();
  void numeroQueVuelveEmpiezaDeNuevo();
};

void TestCalculoEstadisticas::ejemploResuelto() {
  const Estadisticas s = CalculoEstadisticas::Calcula(EjemploResuelto());

  ComparaPuntos(s.evolucionFin, {{Hora(8, 25), 1, "A"}, {Hora(8, 35), 2, "B"}});

  QCOMPARE(s.buffers.size(), 2);
  QCOMPARE(s.buffers[0].titulo, QStringLiteral("M1"));
  QCOMPARE(s.buffers[0].numero, 1);
  ComparaPuntos(s.buffers[0].puntos, {{Hora(8, 0), 1, {}}, {Hora(8, 15), 0, {}}});
  QCOMPARE(s.buffers[1].titulo, QStringLiteral("M2"));
  ComparaPuntos(s.buffers[1].puntos, {{Hora(8, 15), 0, {}}, {Hora(8, 30), 0, {}}});

  QCOMPARE(s.estadoOcupacion, EstadoOcupacion::Normal);
  QVERIFY(qAbs(s.duracionMinutos - 35) < 1e-6);
  // Occupation is load over the 35-minute program as a fraction, M1 30/35 ≈ 0.857, with X the
  // machine's position 1 or 2.
  ComparaPuntos(s.ocupacion, {{1, 30.0 / 35.0, "M1"}, {2, 15.0 / 35.0, "M2"}});

  QCOMPARE(s.tiemposEspera.size(), 2);
  QCOMPARE(s.tiemposEspera[0].titulo, QStringLiteral("A"));
  ComparaPuntos(s.tiemposEspera[0].puntos, {{1, 0, "M1"}, {2, 0, "M2"}});
  QCOMPARE(s.tiemposEspera[1].titulo, QStringLiteral("B"));
  // B's 15 on M1 is its 08:15 start minus its 08:00 arrival.
  ComparaPuntos(s.tiemposEspera[1].puntos, {{1, 15, "M1"}, {2, 0, "M2"}});

  // Margin in days, due minus end: A gives 09:00 − 08:25 = 35/1440, labelled part code, dash,
  // order id.
  ComparaPuntos(s.margenEntrega, {{1, 35.0 / 1440.0, "A-1"}, {2, 25.0 / 1440.0, "B-2"}});
  // Every buffer row of the example has a machine number within range, so none is skipped.
  QCOMPARE(s.filasSinHueco, 0);
}

void TestCalculoEstadisticas::evolucionFin_data() {
  QTest::addColumn<ResultadoConsulta>("filas");
  QTest::addColumn<QList<PuntoEstadistica>>("puntos");
  const QStringList col = {"CodPieza", "Final"};
  // No rows, no points.
  QTest::newRow("sin tareas") << Filas(col, {}) << QList<PuntoEstadistica>{};
  // Two parts ending together: same X, one step apart.
  QTest::newRow("mismo final") << Filas(col, {{"P1", Hora(9, 0)}, {"P2", Hora(9, 0)}})
                               << QList<PuntoEstadistica>{{Hora(9, 0), 1, "P1"},
                                                          {Hora(9, 0), 2, "P2"}};
  // A null end time reads as day 0 and still counts as the first finish.
  QTest::newRow("final nulo") << Filas(col, {{"P1", QVariant()}})
                              << QList<PuntoEstadistica>{{0, 1, "P1"}};
}

void TestCalculoEstadisticas::evolucionFin() {
  QFETCH(ResultadoConsulta, filas);
  QFETCH(QList<PuntoEstadistica>, puntos);
  ComparaPuntos(CalculoEstadisticas::EvolucionFin(filas), puntos);
}

void TestCalculoEstadisticas::ocupacion_data() {
  QTest::addColumn<double>("inicio");
  QTest::addColumn<double>("fin");
  QTest::addColumn<int>("estado");
  QTest::addColumn<QList<PuntoEstadistica>>("puntos");
  // Start and end both 0 mean there is no program at all, and no bars come out.
  QTest::newRow("log vacio: duracion 0")
      << 0.0 << 0.0 << static_cast<int>(EstadoOcupacion::SinPrograma) << QList<PuntoEstadistica>{};
  // Started operations but none ended (a simulation stopped early): no end
  // event, so the end reads as day 0.
  QTest::newRow("sin operacion terminada")
      << Hora(8, 0) << 0.0 << static_cast<int>(EstadoOcupacion::SinOperacionTerminada)
      << QList<PuntoEstadistica>{};
  // A 20-minute program with loads 30 and 15 gives 1.5 and 0.75: the fraction is not capped at 1.
  QTest::newRow("carga mayor que el programa")
      << Hora(8, 0) << Hora(8, 20) << static_cast<int>(EstadoOcupacion::Normal)
      << QList<PuntoEstadistica>{{1, 1.5, "M1"}, {2, 0.75, "M2"}};
}

void TestCalculoEstadisticas::ocupacion() {
  QFETCH(double, inicio);
  QFETCH(double, fin);
  QFETCH(int, estado);
  QFETCH(QList<PuntoEstadistica>, puntos);
  EstadoOcupacion obtenido = EstadoOcupacion::Normal;
  // The same loads for every row: M1 30, M2 15.
  const auto cargas = Filas({"CodMaquina", "Carga"}, {{"M1", 30.0}, {"M2", 15.0}});
  ComparaPuntos(CalculoEstadisticas::Ocupacion(cargas, inicio, fin, &obtenido), puntos);
  QCOMPARE(static_cast<int>(obtenido), estado);
}

void TestCalculoEstadisticas::tiemposEspera_data() {
  QTest::addColumn<ResultadoConsulta>("filas");
  QTest::addColumn<QList<PuntoEstadistica>>("barras");  // of the only part's series

  QTest::newRow("empieza al llegar: barra 0")
      << Filas(kColEspera, {Evento(1, "P", 3, "M3", 1, Hora(10, 0), 7),
                            Evento(1, "P", 3, "M3", 2, Hora(10, 0), 7)})
      << QList<PuntoEstadistica>{{3, 0, "M3"}};
  // Arrivals and starts pair by order: order 7 waits from 10:00 to 10:30 (30 min), order 8 from
  // 10:00 to 11:00 (60), both on machine 3, so both bars sit at X 3.
  QTest::newRow("dos pedidos en la maquina 3")
      << Filas(kColEspera, {Evento(1, "P", 3, "M3", 1, Hora(10, 0), 7),
                            Evento(1, "P", 3, "M3", 2, Hora(10, 30), 7),
                            Evento(1, "P", 3, "M3", 1, Hora(10, 0), 8),
                            Evento(1, "P", 3, "M3", 2, Hora(11, 0), 8)})
      << QList<PuntoEstadistica>{{3, 30, "M3"}, {3, 60, "M3"}};
  // Two consecutive operations of order 7 on M1, the first taking no time:
  // the second arrival has the time of the first start and sorts before it.
  // Each start still counts from its own arrival.
  QTest::newRow("llegada siguiente a la vez que el inicio")
      << Filas(kColEspera, {Evento(1, "P", 1, "M1", 1, Hora(10, 0), 7),
                            Evento(1, "P", 1, "M1", 1, Hora(10, 5), 7),
                            Evento(1, "P", 1, "M1", 2, Hora(10, 5), 7),
                            Evento(1, "P", 1, "M1", 2, Hora(10, 20), 7)})
      << QList<PuntoEstadistica>{{1, 5, "M1"}, {1, 15, "M1"}};
  // An unpaired start here, and an unpaired arrival below, each yield no bar.
  QTest::newRow("inicio sin llegada: sin barra")
      << Filas(kColEspera, {Evento(1, "P", 2, "M2", 2, Hora(10, 0), 7)})
      << QList<PuntoEstadistica>{};
  QTest::newRow("llegada sin inicio: sin barra")
      << Filas(kColEspera, {Evento(1, "P", 2, "M2", 1, Hora(10, 0), 7)})
      << QList<PuntoEstadistica>{};
}

void TestCalculoEstadisticas::tiemposEspera() {
  QFETCH(ResultadoConsulta, filas);
  QFETCH(QList<PuntoEstadistica>, barras);
  // Limit 1 admits the part number 1 that every row uses, so exactly one series, titled with the
  // part code, is expected.
  const auto series = CalculoEstadisticas::TiemposEspera(filas, 1);
  QCOMPARE(series.size(), 1);
  QCOMPARE(series[0].titulo, QStringLiteral("P"));
  ComparaPuntos(series[0].puntos, barras);
}

void TestCalculoEstadisticas::margenEntrega() {
  const auto filas = Filas({"NPieza", "CodPieza", "IdPedido", "FechaFin", "FechaEntrega"},
                           {{2, "P2", 12, Hora(6, 0) + 1.5, Hora(6, 0)},
                            {1, "P1", 7, Hora(6, 0), Hora(18, 0)}});
  // P2 ends 1.5 days after its due time, so its margin is -1.5; P1 ends 12 hours early, +0.5. X
  // follows row order (P2, first, gets 1), not the part number.
  ComparaPuntos(CalculoEstadisticas::MargenEntrega(filas),
                {{1, -1.5, "P2-12"}, {2, 0.5, "P1-7"}});
}

void TestCalculoEstadisticas::filasSinHueco_data() {
  QTest::addColumn<int>("numero");
  QTest::addColumn<int>("omitidas");
  // With limit 2, numbers 0 to 2 are kept; 3 and -1 fall outside and their rows count as skipped.
  QTest::newRow("numero 0 cabe") << 0 << 0;
  QTest::newRow("ultimo numero cabe") << 2 << 0;
  QTest::newRow("mayor que las filas") << 3 << 1;
  QTest::newRow("negativo") << -1 << 1;
}

void TestCalculoEstadisticas::filasSinHueco() {
  QFETCH(int, numero);
  QFETCH(int, omitidas);
  // Two machine rows and two part rows: slots 0 to 2.
  int contadas = -1;
  const auto buffers = CalculoEstadisticas::Buffers(
      Filas(kColBuffer, {{numero, "MX", Hora(8, 0), 4}}), 2, &contadas);
  // contadas started at -1, so this also shows the call wrote the count; one out-of-range buffer
  // row gives one skipped row and no series.
  QCOMPARE(contadas, omitidas);
  QCOMPARE(buffers.size(), 1 - omitidas);

  const auto espera = CalculoEstadisticas::TiemposEspera(
      Filas(kColEspera, {Evento(numero, "PX", 1, "M1", 1, Hora(8, 0), 1),
                         Evento(numero, "PX", 1, "M1", 2, Hora(8, 10), 1)}),
      2, &contadas);
  // Both event rows carry the out-of-range part number and each is counted, so two rows are
  // skipped.
  QCOMPARE(contadas, 2 * omitidas);
  QCOMPARE(espera.size(), 1 - omitidas);
  // When kept, the arrival at 08:00 and start at 08:10 on M1 give a 10-minute bar at X 1.
  if (!omitidas) ComparaPuntos(espera[0].puntos, {{1, 10, "M1"}});

  EntradaEstadisticas e = EjemploResuelto();
  e.regPedBuf.filas.append({numero, "MX", Hora(9, 0), 1});
  // The example's own rows skip none, so Calcula's total equals what the appended buffer row adds.
  QCOMPARE(CalculoEstadisticas::Calcula(e).filasSinHueco, omitidas);
}

void TestCalculoEstadisticas::numeroQueVuelveEmpiezaDeNuevo() {
  // A machine number that comes back after another keeps its series (and its
  // place) but starts its points again.
  const auto series = CalculoEstadisticas::Buffers(
      Filas(kColBuffer, {{1, "M1", Hora(8, 0), 1}, {2, "M2", Hora(8, 0), 2},
                         {1, "M1", Hora(9, 0), 3}}),
      2);
  QCOMPARE(series.size(), 2);
  QCOMPARE(series[0].numero, 1);
  // M1's 08:00 point is dropped when number 1 comes back; only the 09:00 point with 3 orders
  // remains, while M1 keeps the first place.
  ComparaPuntos(series[0].puntos, {{Hora(9, 0), 3, {}}});
  ComparaPuntos(series[1].puntos, {{Hora(8, 0), 2, {}}});
}

// Runs without a GUI application, as only the calculation is exercised.
QTEST_GUILESS_MAIN(TestCalculoEstadisticas)
#include "tst_calculoestadisticas.moc"
