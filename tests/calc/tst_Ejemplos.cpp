// SPDX-License-Identifier: GPL-3.0-or-later
// The examples folder: every example loads whatever the decimal separator,
// and each teaching problem still shows what its description promises.
#include "ApoyoCalculo.h"
#include "RutaPrueba.h"

#include "calc/CalculoSecuencia.h"
#include "calc/ComparacionReglas.h"
#include "calc/EstadoCalculo.h"
#include "db/MakespanConocido.h"
#include "files/FicheroProblema.h"
#include "files/ImportacionInstancia.h"

#include <QDir>
#include <QTest>

using namespace vorsel;
using namespace vorsel::prueba;

namespace {

const QString kEjemplos = RutaPrueba(VORSEL_EJEMPLOS);

// Rule numbers as SeleccionarRegla takes them; Calcula also passes each number's decimal text, so
// rule 10 goes with the text "10".
constexpr int kFifo = 2;
constexpr int kSpt = 4;
constexpr int kEdd = 10;

// The three figures the tests compare for one rule. A mean flow time or total delay that
// CifrasRegla leaves empty arrives here as 0.
struct Cifras {
  int retrasados = 0;
  double flujoMedio = 0;
  double retrasoTotal = 0;
};

// The figures of one rule on the problem of the open database.
Cifras Calcula(int regla) {
  // Each call starts from a fresh EstadoCalculo, so no figures carry over from one rule to the
  // next. The calculation works on whatever problem the open database holds, so the caller's
  // BaseConProblema must stay alive until Calcula returns.
  EstadoCalculo estado;
  ObservadorRegistro observador;
  CalculoSecuencia calculo(&estado, &observador, kEs);
  calculo.PonerGantt(false);
  QString error;
  // A rule that cannot be selected or calculated stops the whole test run with qFatal, because no
  // figures exist to return.
  if (!calculo.SeleccionarRegla(regla, QString::number(regla), &error) ||
      !calculo.CalcularSecuencia({}, &error))
    qFatal("%s", qPrintable(error));
  const CifrasRegla c = ComparacionReglas::Cifras(estado.medidas);
  return {c.pedidosRetrasados, c.flujoMedio.value_or(0.0), c.retrasoTotal.value_or(0.0)};
}

}  // namespace

class TestEjemplos : public QObject {
  Q_OBJECT

 private slots:
  void cadaEjemploSeAbre_data();
  void cadaEjemploSeAbre();
  void tallerDeCuatroMaquinas();
  void entregasFrenteAFifo();
  void sptFlujoYRetraso();
};

void TestEjemplos::cadaEjemploSeAbre_data() {
  QTest::addColumn<QString>("fichero");
  QTest::addColumn<int>("pedidos");
  // Only ta01 states a bound. The check below compares guardada.value_or(0), so a missing known
  // makespan and a stored 0 pass alike.
  QTest::addColumn<qint64>("cota");  // 0: the file states none
  QTest::newRow("taller de 4 máquinas") << QStringLiteral("taller-4-maquinas.tlx") << 10 << qint64(0);
  QTest::newRow("entregas frente a FIFO") << QStringLiteral("entregas-frente-a-fifo.tlx") << 9 << qint64(0);
  QTest::newRow("SPT, flujo y retraso") << QStringLiteral("spt-flujo-y-retraso.tlx") << 8 << qint64(0);
  QTest::newRow("ft06") << QStringLiteral("ft06.txt") << 6 << qint64(0);
  QTest::newRow("ft10") << QStringLiteral("ft10.txt") << 10 << qint64(0);
  QTest::newRow("ft20") << QStringLiteral("ft20.txt") << 20 << qint64(0);
  QTest::newRow("la01") << QStringLiteral("la01.txt") << 10 << qint64(0);
  QTest::newRow("ta01") << QStringLiteral("ta01.txt") << 15 << qint64(1231);
}

void TestEjemplos::cadaEjemploSeAbre() {
  QFETCH(QString, fichero);
  QFETCH(int, pedidos);
  QFETCH(qint64, cota);
  const QString ruta = QDir(kEjemplos).filePath(fichero);
  // Each test first opens a database with an empty problem; loading or importing an example then
  // fills it.
  BaseConProblema base(DatosProblema{});
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  // Files ending in .tlx go through FicheroProblema and are read once per locale; every other file
  // goes through the instance importer and then has its stored bound checked.
  if (fichero.endsWith(QLatin1String(".tlx"))) {
    // Whole numbers only, so that the file reads with either separator.
    for (const QLocale& locale : {kEs, kEn}) {
      const auto r = FicheroProblema::Cargar(ruta, locale);
      QVERIFY2(r.ok(), qPrintable(r.error()));
      QCOMPARE(r.valor().pedidos.size(), pedidos);
    }
    // The .tlx branch ends here, so the known-makespan check below applies only to imported
    // instances.
    return;
  }
  OpcionesImportacion op;
  op.desde = A(8, 0);
  const auto r = ImportacionInstancia::Importar(ruta, op);
  QVERIFY2(r.ok(), qPrintable(r.error()));
  QCOMPARE(r.valor().datos.pedidos.size(), pedidos);
  std::optional<qint64> guardada;
  // Leer's result reports whether the read succeeded; an absent bound is a separate case and shows
  // as an empty guardada.
  QVERIFY(MakespanConocido::Leer(&guardada));
  QCOMPARE(guardada.value_or(0), cota);
}

void TestEjemplos::tallerDeCuatroMaquinas() {
  BaseConProblema base(DatosProblema{});
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  const auto r = FicheroProblema::Cargar(QDir(kEjemplos).filePath(QStringLiteral("taller-4-maquinas.tlx")), kEs);
  QVERIFY2(r.ok(), qPrintable(r.error()));
  QCOMPARE(r.valor().maquinas.size(), 4);
  // Every routing step must have a positive set-up time and a positive unit time, and every order
  // a batch larger than one, so that both times count in the example.
  for (const auto& h : r.valor().hojaRuta) QVERIFY(h.tPreparacion.toDouble() > 0 && h.tUnitario.toDouble() > 0);
  for (const auto& p : r.valor().pedidos) QVERIFY(p.lote.toDouble() > 1);
  // Both rules run on the database filled by the Cargar call above.
  QCOMPARE(Calcula(kFifo).retrasados, 4);
  QCOMPARE(Calcula(kEdd).retrasados, 0);
}

void TestEjemplos::entregasFrenteAFifo() {
  BaseConProblema base(DatosProblema{});
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QVERIFY(FicheroProblema::Cargar(QDir(kEjemplos).filePath(QStringLiteral("entregas-frente-a-fifo.tlx")), kEs).ok());
  const Cifras fifo = Calcula(kFifo);
  const Cifras edd = Calcula(kEdd);
  QCOMPARE(fifo.retrasados, 3);
  QCOMPARE(edd.retrasados, 0);
  QCOMPARE(edd.retrasoTotal, 0.0);
}

void TestEjemplos::sptFlujoYRetraso() {
  BaseConProblema base(DatosProblema{});
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QVERIFY(FicheroProblema::Cargar(QDir(kEjemplos).filePath(QStringLiteral("spt-flujo-y-retraso.tlx")), kEs).ok());
  const Cifras spt = Calcula(kSpt);
  // No rule gives a shorter mean flow time than SPT...
  for (int regla = 2; regla <= 16; ++regla) QVERIFY2(spt.flujoMedio <= Calcula(regla).flujoMedio, qPrintable(QString::number(regla)));
  // ...yet it leaves an urgent chassis late, which the due-date rule does not.
  const Cifras edd = Calcula(kEdd);
  QCOMPARE(spt.retrasados, 1);
  QCOMPARE(edd.retrasados, 0);
  // Stricter than the ordering above: SPT's mean flow time must be below half of EDD's.
  QVERIFY(spt.flujoMedio < edd.flujoMedio / 2);
}

QTEST_GUILESS_MAIN(TestEjemplos)
#include "tst_Ejemplos.moc"
