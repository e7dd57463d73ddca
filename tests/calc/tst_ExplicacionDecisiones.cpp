// SPDX-License-Identifier: GPL-3.0-or-later
// Explaining the decisions of a calculation stored in the database: every
// start event of the log gets the decision that created it, also when the
// replay has to start again or steps back; a changed problem, a random rule
// whose seed is unknown and an empty log give a message instead; and the
// values of the trace are written as the table of decisions wants them.
#include "ApoyoCalculo.h"

#include "calc/CalculoSecuencia.h"
#include "calc/EstadoCalculo.h"
#include "calc/ExplicacionDecisiones.h"
#include "cli/TrazaDecisiones.h"
#include "base/Formato.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace vorsel;
using namespace vorsel::prueba;

Q_DECLARE_METATYPE(DatosProblema)

namespace {

// Three machines, one part of three phases, `pedidos` orders released in
// bursts: many decisions with queues of a few entries.
DatosProblema TallerGrande(int pedidos, int regla) {
  DatosProblema d;
  for (const char* m : {"T1", "F1", "R1"})
    d.maquinas.push_back({QString::fromLatin1(m), QString(), regla});
  d.piezas = {{QStringLiteral("A"), QString(), 255}, {QStringLiteral("B"), QString(), 65280}};
  d.hojaRuta = {{QStringLiteral("A"), QStringLiteral("T1"), 1, 5.0, 0.5},
                {QStringLiteral("A"), QStringLiteral("F1"), 2, 3.0, 0.25},
                {QStringLiteral("A"), QStringLiteral("R1"), 3, 1.0, 0.75},
                {QStringLiteral("B"), QStringLiteral("F1"), 1, 2.0, 1.0},
                {QStringLiteral("B"), QStringLiteral("T1"), 2, 4.0, 0.5}};
  for (int i = 0; i < pedidos; ++i)
    d.pedidos.push_back({i % 3 ? QStringLiteral("A") : QStringLiteral("B"), 1.0 + i % 7,
                         A(8, 0) + (i / 10) / 24.0, A(8, 0) + 1.0 + (i % 11) / 24.0});
  return d;
}

// A database holding the problem, calculated once as the window does.
struct Calculado {
  explicit Calculado(const DatosProblema& datos) : base(datos) {
    ObservadorCalculo observador;
    CalculoSecuencia calculo(&estado, &observador);
    calculo.PonerGantt(false);
    listo = base.Lista() && calculo.CalcularSecuencia(OpcionesCalculo{}, &error);
    if (!base.Lista()) error = base.Error();
  }
  BaseConProblema base;
  EstadoCalculo estado;
  QString error;
  bool listo = false;
};

// Every start event explained, in the order `orden` visits them.
void ExplicaEnOrden(ExplicacionDecisiones& ex, const QList<int>& orden) {
  for (const int k : orden) {
    QString error;
    const auto e = ex.Explicar(k, &error);
    QVERIFY2(e.has_value(), qPrintable(QStringLiteral("decisión %1: %2").arg(k).arg(error)));
    const InicioRegistrado& r = ex.Inicios()[static_cast<std::size_t>(k)];
    QCOMPARE(e->decision.idEvento, r.idEvento);
    const EntradaDecision& elegida = e->decision.cola[static_cast<std::size_t>(e->decision.posicionElegida - 1)];
    QCOMPARE(static_cast<int>(elegida.idPedido), r.idPedido);
    QCOMPARE(static_cast<int>(elegida.fase), r.fase);
    QCOMPARE(e->decision.nMaq, r.nMaq);
  }
}

}  // namespace

class TestExplicacionDecisiones : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(kEs); }

  void cadaInicioTieneSuDecision_data();
  void cadaInicioTieneSuDecision();
  void sinElEstadoDelCalculoLeeElProblemaDeLaBase();
  void problemaCambiadoDespuesDelCalculo();
  void reglaAleatoriaSinSemillaConocida();
  void sinEventosNoHayNadaQueExplicar();
  void colasDeLasOtrasMaquinas();
  void textoDelValor_data();
  void textoDelValor();
};

void TestExplicacionDecisiones::cadaInicioTieneSuDecision_data() {
  QTest::addColumn<int>("regla");
  for (const int regla : {1, 2, 6, 12, 14}) QTest::addRow("regla %d", regla) << regla;
}

void TestExplicacionDecisiones::cadaInicioTieneSuDecision() {
  QFETCH(int, regla);
  Calculado c(TallerGrande(400, regla));
  QVERIFY2(c.listo, qPrintable(c.error));
  const EstadoCalculo& estado = c.estado;
  QString error;
  ExplicacionDecisiones ex;
  QVERIFY2(ex.Preparar(&estado, &error), qPrintable(error));
  // 266 orders of three phases and 134 of two.
  const int n = static_cast<int>(ex.Inicios().size());
  QCOMPARE(n, 266 * 3 + 134 * 2);
  // Forward, back by one, back within what the replay kept, far back (the
  // replay starts again), forward again, the last one and back again.
  QList<int> orden;
  for (int k = 0; k < 30; ++k) orden << k;
  orden << n - 100 << n - 101 << n - 102 << n / 2 + 100 << 5 << n / 2 + 99 << n - 1 << 0 << n - 1
        << n - 2;
  ExplicaEnOrden(ex, orden);
  QCOMPARE(ex.Indice(ex.Inicios()[7].idEvento), 7);
  QCOMPARE(ex.Indice(0), -1);
  QCOMPARE(ex.PrimeroDesde(ex.Inicios()[500].t), static_cast<int>(
      std::find_if(ex.Inicios().begin(), ex.Inicios().end(),
                   [&](const InicioRegistrado& i) { return i.t >= ex.Inicios()[500].t; }) -
      ex.Inicios().begin()));
  QCOMPARE(ex.PrimeroDesde(ex.Inicios().back().t + 1.0), -1);
}

void TestExplicacionDecisiones::sinElEstadoDelCalculoLeeElProblemaDeLaBase() {
  Calculado c(TallerGrande(60, 4));
  QVERIFY2(c.listo, qPrintable(c.error));
  const EstadoCalculo& estado = c.estado;
  QString error;
  // Events of an earlier session: nothing but the database.
  ExplicacionDecisiones ex;
  QVERIFY2(ex.Preparar(nullptr, &error), qPrintable(error));
  // 40 orders of three phases and 20 of two.
  QCOMPARE(ex.Inicios().size(), std::size_t{160});
  ExplicaEnOrden(ex, {0, 1, 50, 159, 3});
  // The same decision whichever way it was found.
  ExplicacionDecisiones conEstado;
  QVERIFY(conEstado.Preparar(&estado, &error));
  const auto a = ex.Explicar(50, &error);
  const auto b = conEstado.Explicar(50, &error);
  QVERIFY(a && b);
  QCOMPARE(a->decision.cola.size(), b->decision.cola.size());
  for (std::size_t i = 0; i < a->decision.cola.size(); ++i)
    QCOMPARE(a->decision.cola[i].valor, b->decision.cola[i].valor);
}

void TestExplicacionDecisiones::problemaCambiadoDespuesDelCalculo() {
  Calculado c(TallerGrande(60, 4));
  QVERIFY2(c.listo, qPrintable(c.error));
  const EstadoCalculo& estado = c.estado;
  QString error;
  // Other processing times: SPT chooses otherwise from the first queue on.
  QCOMPARE(Sql(QStringLiteral("UPDATE HoraRuta SET TUnitario = 9 - TUnitario * 4")), QString());
  ExplicacionDecisiones ex;
  QVERIFY2(ex.Preparar(nullptr, &error), qPrintable(error));
  int fallos = 0;
  for (int k = 0; k < static_cast<int>(ex.Inicios().size()); ++k) {
    if (ex.Explicar(k, &error)) continue;
    ++fallos;
    QVERIFY2(error.contains(QStringLiteral("el problema ha cambiado desde el cálculo")), qPrintable(error));
  }
  QVERIFY(fallos > 0);
  // The calculation's own problem still explains every decision.
  ExplicacionDecisiones delCalculo;
  QVERIFY(delCalculo.Preparar(&estado, &error));
  ExplicaEnOrden(delCalculo, {0, 10, 159});
}

void TestExplicacionDecisiones::reglaAleatoriaSinSemillaConocida() {
  Calculado c(TallerGrande(30, 1));
  QVERIFY2(c.listo, qPrintable(c.error));
  const EstadoCalculo& estado = c.estado;
  QString error;
  // With the seed kept by the calculation every draw comes out again.
  ExplicacionDecisiones ex;
  QVERIFY2(ex.Preparar(&estado, &error), qPrintable(error));
  QList<int> todas;
  for (int k = 0; k < static_cast<int>(ex.Inicios().size()); ++k) todas << k;
  ExplicaEnOrden(ex, todas);
  // Without it they cannot be repeated.
  QVERIFY(!ex.Preparar(nullptr, &error));
  QVERIFY2(error.contains(QStringLiteral("regla aleatoria")), qPrintable(error));
}

void TestExplicacionDecisiones::sinEventosNoHayNadaQueExplicar() {
  BaseConProblema base(EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  ExplicacionDecisiones ex;
  QString error;
  QVERIFY(!ex.Preparar(nullptr, &error));
  QVERIFY2(error.contains(QStringLiteral("calcule")), qPrintable(error));
  QVERIFY(!ex.Explicar(0, &error));
}

void TestExplicacionDecisiones::colasDeLasOtrasMaquinas() {
  // The worked example at 08:15: M1 ends A and chooses B (event 6) before A
  // has joined M2's queue; then M2 chooses A (event 7) while B still waits
  // in M1's queue for its start to be processed.
  Calculado c(EjemploTaller());
  QVERIFY2(c.listo, qPrintable(c.error));
  const EstadoCalculo& estado = c.estado;
  QString error;
  ExplicacionDecisiones ex;
  QVERIFY2(ex.Preparar(&estado, &error), qPrintable(error));
  QCOMPARE(ex.Inicios().size(), std::size_t{4});
  const auto e6 = ex.Explicar(1, &error);
  QVERIFY2(e6.has_value(), qPrintable(error));
  QCOMPARE(e6->decision.idEvento, 6);
  QCOMPARE(e6->codMaquina, QStringLiteral("M1"));
  QCOMPARE(e6->codPiezas, std::vector<QString>{QStringLiteral("B")});
  QCOMPARE(e6->decision.t, A(8, 15));
  QCOMPARE(e6->colas.size(), std::size_t{2});
  QCOMPARE(e6->colas[1].codMaquina, QStringLiteral("M2"));
  QCOMPARE(e6->colas[1].longitud, 0);
  QVERIFY(!e6->colas[1].ocupada);

  const auto e7 = ex.Explicar(2, &error);
  QVERIFY2(e7.has_value(), qPrintable(error));
  QCOMPARE(e7->decision.idEvento, 7);
  QCOMPARE(e7->codMaquina, QStringLiteral("M2"));
  const ColaEnInstante& m1 = e7->colas[0];
  QCOMPARE(m1.codMaquina, QStringLiteral("M1"));
  QVERIFY(m1.ocupada);
  QCOMPARE(m1.longitud, 1);
  QCOMPARE(m1.primeras.size(), std::size_t{1});
  QCOMPARE(m1.primeras[0].idPedido, 2);
  QCOMPARE(m1.primeras[0].codPieza, QStringLiteral("B"));
  QCOMPARE(m1.primeras[0].fase, 1);
}

void TestExplicacionDecisiones::textoDelValor_data() {
  QTest::addColumn<double>("valor");
  QTest::addColumn<int>("regla");
  QTest::addColumn<QChar>("separador");
  QTest::addColumn<QString>("texto");
  const double inf = std::numeric_limits<double>::infinity();
  QTest::newRow("minutos con coma") << 3.5 << 4 << QChar(',') << "3,5";
  QTest::newRow("minutos con punto") << 3.5 << 4 << QChar('.') << "3.5";
  QTest::newRow("fecha en días, 15 cifras") << A(8, 0) << 2 << QChar('.') << "45000.3333333333";
  QTest::newRow("días menos minutos") << -28.0 << 12 << QChar(',') << "-28";
  QTest::newRow("cociente pequeño") << 0.00001 << 13 << QChar(',') << "1E-5";
  QTest::newRow("infinito") << inf << 13 << QChar(',') << "inf";
  QTest::newRow("menos infinito") << -inf << 14 << QChar(',') << "-inf";
  QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 14 << QChar('.') << "nan";
  QTest::newRow("regla 1 sin valor") << std::numeric_limits<double>::quiet_NaN() << 1 << QChar(',') << "";
}

void TestExplicacionDecisiones::textoDelValor() {
  QFETCH(double, valor);
  QFETCH(int, regla);
  QFETCH(QChar, separador);
  QFETCH(QString, texto);
  QCOMPARE(TrazaDecisiones::TextoValor(valor, regla, Formato(kEs, separador)), texto);
}

QTEST_GUILESS_MAIN(TestExplicacionDecisiones)
#include "tst_ExplicacionDecisiones.moc"
