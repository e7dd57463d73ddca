// SPDX-License-Identifier: GPL-3.0-or-later
// Pairing start and end events into tasks.
#include "ApoyoCalculo.h"

#include "calc/CalculoSecuencia.h"
#include "calc/EstadoCalculo.h"
#include "calc/GeneradorTareas.h"
#include "db/PuenteMotor.h"

#include <QTest>

using namespace vorsel;

namespace {

using prueba::A;
using prueba::kDia;

// The code table of the rows below: machines M1 and M2, parts A and B.
const std::vector<std::string> kCodigos{"M1", "M2", "A", "B"};
std::int32_t Pieza(const char* p) { return p[0] == 'A' ? 2 : 3; }

FilaEventoTarea Fila(int nMaq, const char* pieza, int pedido, int evento, double t) {
  return {nMaq, nMaq - 1, Pieza(pieza), evento, t, 255 * nMaq, pedido};
}

Tarea T(int nMaq, const char* pieza, int pedido, double inicio, double fin) {
  return {nMaq, nMaq - 1, Pieza(pieza), inicio, fin, 255 * nMaq, pedido};
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<FilaEventoTarea>)
Q_DECLARE_METATYPE(std::vector<Tarea>)

namespace QTest {
template <>
char* toString(const std::vector<Tarea>& tareas) {
  QStringList l;
  for (const auto& t : tareas)
    l << QStringLiteral("(%1 %2 %3 %4-%5 color %6)")
             .arg(t.nMaq)
             .arg(QString::fromStdString(kCodigos[static_cast<std::size_t>(t.codPieza)]))
             .arg(t.idPedido)
             .arg(qRound((t.inicio - kDia) * 1440))
             .arg(qRound((t.fin - kDia) * 1440))
             .arg(t.colorPieza);
  return qstrdup(qPrintable(l.join(QLatin1Char(' '))));
}
}  // namespace QTest

class TestGeneradorTareas : public QObject {
  Q_OBJECT

 private slots:
  void emparejar_data();
  void emparejar();
  void fasesSeguidasEnLaMismaMaquina();
  void enMemoriaComoLaConsulta();
};

void TestGeneradorTareas::emparejar_data() {
  QTest::addColumn<std::vector<FilaEventoTarea>>("filas");
  QTest::addColumn<std::vector<Tarea>>("tareas");

  QTest::newRow("sin eventos") << std::vector<FilaEventoTarea>{} << std::vector<Tarea>{};
  // The worked example in query order: machine, part, order, time.
  QTest::newRow("ejemplo")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 2, A(8, 0)),  Fila(1, "A", 1, 3, A(8, 15)),
                                      Fila(1, "B", 2, 2, A(8, 15)), Fila(1, "B", 2, 3, A(8, 30)),
                                      Fila(2, "A", 1, 2, A(8, 15)), Fila(2, "A", 1, 3, A(8, 25)),
                                      Fila(2, "B", 2, 2, A(8, 30)), Fila(2, "B", 2, 3, A(8, 35))}
      << std::vector<Tarea>{T(1, "A", 1, A(8, 0), A(8, 15)), T(1, "B", 2, A(8, 15), A(8, 30)),
                            T(2, "A", 1, A(8, 15), A(8, 25)), T(2, "B", 2, A(8, 30), A(8, 35))};
  // Two phases of one order on one machine, the second starting as the first
  // ends: in creation order the first end comes before the second start.
  QTest::newRow("fases seguidas en la misma máquina")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 2, A(8, 0)), Fila(1, "A", 1, 3, A(8, 10)),
                                      Fila(1, "A", 1, 2, A(8, 10)), Fila(1, "A", 1, 3, A(8, 10)),
                                      Fila(1, "A", 1, 2, A(8, 10)), Fila(1, "A", 1, 3, A(8, 30))}
      << std::vector<Tarea>{T(1, "A", 1, A(8, 0), A(8, 10)), T(1, "A", 1, A(8, 10), A(8, 10)),
                            T(1, "A", 1, A(8, 10), A(8, 30))};
  QTest::newRow("un inicio sin fin lo sustituye el siguiente")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 2, A(8, 0)), Fila(1, "B", 2, 2, A(8, 5)),
                                      Fila(1, "B", 2, 3, A(8, 20))}
      << std::vector<Tarea>{T(1, "B", 2, A(8, 5), A(8, 20))};
  // The end row's own machine and part are not compared with the start's.
  QTest::newRow("fin sin inicio propio")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 3, A(8, 0)), Fila(1, "A", 1, 2, A(8, 5)),
                                      Fila(2, "B", 2, 3, A(8, 20))}
      << std::vector<Tarea>{T(1, "A", 1, A(8, 5), A(8, 20))};
}

void TestGeneradorTareas::emparejar() {
  QFETCH(std::vector<FilaEventoTarea>, filas);
  QFETCH(std::vector<Tarea>, tareas);
  const ListaTareas obtenidas = GeneradorTareas::Emparejar({kCodigos, filas});
  QCOMPARE(obtenidas.codigos, kCodigos);
  QCOMPARE(obtenidas.filas, tareas);
}

// One order of part C whose three phases all run on M1: 10 minutes, 5
// minutes, and one that takes no time. Each phase starts at the instant the
// previous one ends; each must still be one task with its own start and end.
// The part has no colour, so its bars are black.
void TestGeneradorTareas::fasesSeguidasEnLaMismaMaquina() {
  DatosProblema d;
  d.maquinas = {{QStringLiteral("M1"), QString(), 2}};
  d.piezas = {{QStringLiteral("C"), QString(), QVariant()}};
  d.hojaRuta = {{QStringLiteral("C"), QStringLiteral("M1"), 1, 10.0, 0.0},
                {QStringLiteral("C"), QStringLiteral("M1"), 2, 5.0, 0.0},
                {QStringLiteral("C"), QStringLiteral("M1"), 3, 0.0, 0.0}};
  d.pedidos = {{QStringLiteral("C"), 1.0, A(8, 0), A(9, 0)}};
  prueba::BaseConProblema base(d);
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  prueba::ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs);
  QString error;
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  const QStringList columnas{"NMaq", "CodMaquina", "CodPieza", "Inicio", "Fin", "ColorPieza", "IdPedido"};
  const QStringList esperadas{"1|M1|C|08:00|08:10|0|1", "1|M1|C|08:10|08:15|0|1", "1|M1|C|08:15|08:15|0|1"};
  QCOMPARE(prueba::Filas(QStringLiteral("ProgTareas"), columnas), esperadas);

  // Rebuilding again from the same events gives the same tasks, with new keys.
  obs.llamadas.clear();
  QVERIFY2(GeneradorTareas::GenerarTareas(&obs, &error), qPrintable(error));
  QCOMPARE(obs.llamadas, (QStringList{"tareas"}));
  QCOMPARE(prueba::Filas(QStringLiteral("ProgTareas"), columnas), esperadas);
  QCOMPARE(prueba::Filas(QStringLiteral("ProgTareas"), {"IdTarea"}), (QStringList{"4", "5", "6"}));
}

// The rows worked out from the events in memory against those the query
// QEventosProgTareas reads back from the stored events, row by row, and the
// task lists built from each, on random shops with every rule.
void TestGeneradorTareas::enMemoriaComoLaConsulta() {
  const auto texto = [](const ListaEventosTarea& l) {
    QStringList r;
    for (const auto& f : l.filas)
      r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
               .arg(f.nMaq)
               .arg(QString::fromStdString(l.Codigo(f.codMaquina)), QString::fromStdString(l.Codigo(f.codPieza)))
               .arg(f.evento)
               .arg(DiasAMilisegundos(f.tEvento))
               .arg(f.colorGantt)
               .arg(f.idPedido);
    return r;
  };
  for (std::uint32_t semilla = 1; semilla <= 30; ++semilla) {
    const DatosProblema d = prueba::ProblemaAleatorio(semilla);
    prueba::BaseConProblema base(d);
    QVERIFY2(base.Lista(), qPrintable(base.Error()));
    EstadoCalculo estado;
    prueba::ObservadorRegistro obs;
    CalculoSecuencia calculo(&estado, &obs);
    calculo.PonerSemilla(semilla);
    QString error;
    QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
    const QStringList columnas{"NMaq", "CodMaquina", "CodPieza", "Inicio", "Fin", "ColorPieza", "IdPedido"};
    const QStringList tareas = prueba::Filas(QStringLiteral("ProgTareas"), columnas);

    Problema problema;
    std::vector<std::int32_t> colores;
    std::vector<Evento> eventos;
    ListaEventosTarea consulta;
    QVERIFY2(PuenteMotor::LeerProblema(&problema, &error) && PuenteMotor::LeerColoresPiezas(&colores, &error) &&
                 PuenteMotor::LeerEventos(&eventos, &error) && TablaProgTareas::LeerEventos(&consulta, &error),
             qPrintable(error));
    QCOMPARE(texto(GeneradorTareas::FilasEventos(problema, colores, eventos)), texto(consulta));
    QVERIFY2(GeneradorTareas::GenerarTareas(&obs, &error), qPrintable(error));
    QCOMPARE(prueba::Filas(QStringLiteral("ProgTareas"), columnas), tareas);
  }
}

QTEST_GUILESS_MAIN(TestGeneradorTareas)
#include "tst_GeneradorTareas.moc"
