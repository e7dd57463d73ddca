// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <cmath>

#include "BaseDatosPrueba.h"
#include "FilasPrueba.h"
#include "generators/FuenteAleatoria.h"
#include "generators/GeneradorHojaRuta.h"
#include "vorsel/engine/Tiempo.h"

using vorsel::FuenteAleatoria;
using vorsel::GeneradorHojaRuta;
using vorsel::ParametrosHojaRuta;
using namespace vorsel::prueba;

namespace {

// Builds the codes prefix1 … prefixN in order, for example ("M", 3) gives M1, M2, M3; any n below
// 1 gives an empty list.
QStringList Codigos(const QString& prefijo, int n) {
  QStringList c;
  for (int i = 1; i <= n; ++i) c << prefijo + QString::number(i);
  return c;
}

// Only the phase bounds are set, so the time bounds keep the defaults of ParametrosHojaRuta;
// generar checks its times against those defaults through p.
ParametrosHojaRuta Fases(int min, int max) {
  ParametrosHojaRuta p;
  p.fasesMin = min;
  p.fasesMax = max;
  return p;
}

bool DosDecimales(double x) { return std::fabs(x * 100.0 - std::round(x * 100.0)) < 1e-6; }

}  // namespace

class TstGeneradorHojaRuta : public QObject {
  Q_OBJECT

 private slots:
  // Every expected count fits fasesMin + round-half-even(u × (fasesMax − fasesMin)). For example 2
  // + round(0.5 × 3 = 1.5) = 4, and 2 + round(3/6 = 0.5) = 2. With the bounds reversed, 5 +
  // round(0.5 × −3 = −1.5) = 5 − 2 = 3. In the last row the span 2^32 − 1 does not fit an int, and
  // the qint64 result is min + 4294967295 = 2147483647.
  void numeroFases_data() {
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<double>("u");
    QTest::addColumn<qint64>("fases");
    QTest::newRow("u 0 da el mínimo") << 2 << 5 << 0.0 << qint64{2};
    QTest::newRow("u casi 1 da el máximo") << 2 << 5 << 1.0 - 0x1.0p-53 << qint64{5};
    QTest::newRow("1,5 redondea a par") << 2 << 5 << 0.5 << qint64{4};
    QTest::newRow("0,5 redondea a par") << 2 << 5 << 1.0 / 6.0 << qint64{2};
    QTest::newRow("mínimo igual a máximo") << 3 << 3 << 0.9 << qint64{3};
    QTest::newRow("límites al revés") << 5 << 2 << 0.5 << qint64{3};
    QTest::newRow("sin desbordar") << -2147483647 - 1 << 2147483647 << 1.0 - 0x1.0p-53 << qint64{2147483647};
  }
  // NumeroFases is static and takes the draw u as an argument, so these rows need neither a
  // database nor a FuenteAleatoria.
  void numeroFases() {
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(double, u);
    QFETCH(qint64, fases);
    ParametrosHojaRuta p;
    p.fasesMin = min;
    p.fasesMax = max;
    QCOMPARE(GeneradorHojaRuta::NumeroFases(p, u), fases);
  }

  // Per part: a phase count within the bounds, phases 10, 20, ... appended
  // after the part's own, machines that exist and never repeat back to back,
  // times within their bounds with two decimals.
  void generar_data() {
    // Each row fills an empty test base with machines M1…, parts P1… and optionally two earlier
    // phases, then checks only the rows Generar adds.
    QTest::addColumn<int>("maquinas");
    QTest::addColumn<int>("piezas");
    QTest::addColumn<int>("fasesMin");
    QTest::addColumn<int>("fasesMax");
    QTest::addColumn<bool>("previas");  // P1 already has phases 10 and 20
    QTest::addColumn<bool>("todasLasCuentas");  // every count min..max appears

    // "dos máquinas alternan" has only two machines and six phases, so the no-repeat rule forces
    // M1/M2 alternation. "cero fases" expects every part to get no new row, and cuentas then holds
    // only 0.
    QTest::newRow("tres máquinas, cinco fases") << 3 << 6 << 5 << 5 << false << true;
    QTest::newRow("dos máquinas alternan") << 2 << 3 << 6 << 6 << false << true;
    QTest::newRow("2 a 5 fases, muchas piezas") << 4 << 80 << 2 << 5 << false << true;
    // Two parts cannot show every count from 2 to 5, so this row and the row without parts skip
    // the todasLasCuentas check.
    QTest::newRow("tras las fases que había") << 3 << 2 << 2 << 5 << true << false;
    QTest::newRow("sin piezas") << 3 << 0 << 2 << 5 << false << false;
    QTest::newRow("cero fases") << 3 << 4 << 0 << 0 << true << true;
    QTest::newRow("una máquina, una fase") << 1 << 3 << 1 << 1 << false << true;
  }
  void generar() {
    QFETCH(int, maquinas);
    QFETCH(int, piezas);
    QFETCH(int, fasesMin);
    QFETCH(int, fasesMax);
    QFETCH(bool, previas);
    QFETCH(bool, todasLasCuentas);
    // Each row builds its own base and checks that it is valid before adding machines and parts to
    // it.
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    const QStringList codMaq = Codigos(QStringLiteral("M"), maquinas);
    QVERIFY(AnadirMaquinas(codMaq));
    QVERIFY(AnadirPiezas(Codigos(QStringLiteral("P"), piezas)));
    if (previas) {
      QVERIFY(BaseDatosPrueba::Fase(QStringLiteral("P1"), QStringLiteral("M1"), 10, 1, 1));
      QVERIFY(BaseDatosPrueba::Fase(QStringLiteral("P1"), QStringLiteral("M1"), 20, 1, 1));
    }
    // This is the highest IdHR before the run, or 0 on an empty table through COALESCE. Only rows
    // above it count as new, so the two earlier P1 phases (IdHR 1 and 2) are left out of porPieza.
    const int idPrevio = BaseDatosPrueba::Columna(QStringLiteral("SELECT COALESCE(MAX(IdHR), 0) FROM HoraRuta")).value(0).toInt();

    const ParametrosHojaRuta p = Fases(fasesMin, fasesMax);
    // A fixed seed gives the same phase counts on every run, so "every count appears" is a stable
    // check rather than a chance one.
    FuenteAleatoria azar(2024);
    QString error;
    // Starting at −1 makes the row count check fail if Generar never writes the number of rows it
    // added.
    int anadidas = -1;
    QVERIFY2(GeneradorHojaRuta::Generar(p, azar, &error, &anadidas), qPrintable(error));

    const QStringList filas = FilasSql(QStringLiteral(
        "SELECT CodPieza, CodMaquina, Fase, TPreparacion, TUnitario, IdHR FROM HoraRuta ORDER BY IdHR"));
    // Total rows are the added ones plus the two earlier phases when previas is set.
    QCOMPARE(filas.size(), anadidas + (previas ? 2 : 0));
    QMap<QString, QList<QStringList>> porPieza;
    for (const auto& f : filas) {
      const QStringList c = f.split(QLatin1Char('|'));
      // FilasSql joins the columns with '|', and c[5] is IdHR. Because filas is sorted by IdHR,
      // each part's new phases stay in insertion order.
      if (c[5].toInt() > idPrevio) porPieza[c[0]].append(c);
    }
    QSet<int> cuentas;
    for (const auto& pieza : Codigos(QStringLiteral("P"), piezas)) {
      const auto& nuevas = porPieza.value(pieza);
      // value() gives an empty list for a part with no new rows, so a count of 0 is recorded for
      // it too.
      cuentas.insert(static_cast<int>(nuevas.size()));
      QVERIFY2(nuevas.size() >= fasesMin && nuevas.size() <= fasesMax, qPrintable(pieza));
      for (int k = 0; k < nuevas.size(); ++k) {
        const QStringList& c = nuevas[k];
        // New phases are numbered 10, 20, … by their position among the part's new rows, whatever
        // phase numbers the part already had.
        QCOMPARE(c[2].toInt(), 10 * (k + 1));
        QVERIFY2(codMaq.contains(c[1]), qPrintable(c.join(QLatin1Char('|'))));
        // The first new phase has no predecessor to compare. Each later one must use a different
        // machine from the phase just before it.
        if (k > 0) QVERIFY2(c[1] != nuevas[k - 1][1], qPrintable(pieza + QStringLiteral(" repite máquina")));
        const double tp = c[3].toDouble();
        const double tu = c[4].toDouble();
        // The bounds here are the ParametrosHojaRuta defaults, because Fases sets only the phase
        // bounds.
        QVERIFY(tp >= p.tpMin && tp <= p.tpMax && DosDecimales(tp));
        QVERIFY(tu >= p.tuMin && tu <= p.tuMax && DosDecimales(tu));
      }
    }
    // This only applies to rows with enough parts for seed 2024 to hit each count, for example 80
    // parts covering 2 to 5 phases.
    if (todasLasCuentas)
      for (int n = fasesMin; n <= fasesMax; ++n) QVERIFY2(cuentas.contains(n), qPrintable(QString::number(n)));
    // The earlier phases keep their rows, values and IdHR 1 and 2, and stay first.
    if (previas)
      QCOMPARE(filas.mid(0, 2), (QStringList{"P1|M1|10|1|1|1", "P1|M1|20|1|1|2"}));
  }

  // The draws are taken per part: phase count, then per phase the machine
  // draw(s), set-up time and unit time. A second source with the same seed
  // replays that order and must give the same rows.
  void ordenDeLosSorteos() {
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    // The replay maps machine draw i to maquinas[i - 1], so machines are expected in the order
    // they were added, not sorted by code.
    const QStringList maquinas{"Torno", "Fresa", "M3"};
    QVERIFY(AnadirMaquinas(maquinas));
    // Parts are also added out of code order, and the replay visits them in this same order.
    QVERIFY(AnadirPiezas({"P2", "P1", "Eje"}));
    ParametrosHojaRuta p = Fases(2, 4);
    p.tpMin = 10;
    p.tpMax = 60;
    p.tuMin = 0.5;
    p.tuMax = 5;
    FuenteAleatoria azar(99);
    QString error;
    QVERIFY2(GeneradorHojaRuta::Generar(p, azar, &error), qPrintable(error));

    FuenteAleatoria t(99);
    QStringList esperadas;
    for (const QString pieza : {"P2", "P1", "Eje"}) {
      // For Fases(2, 4) the span is 2, so u = 0.75 gives 2 + round(1.5) = 2 + 2 = 4 phases.
      const qint64 n = 2 + static_cast<qint64>(vorsel::RedondeoPar(t.Uniforme() * 2));
      int anterior = 0;
      for (int k = 1; k <= n; ++k) {
        int i = 0;
        // floor(u × 3) + 1 gives a machine number from 1 to 3, for example u = 0.7 gives 3 ("M3").
        // The draw repeats while it matches the previous phase's machine, and anterior = 0 lets
        // the first draw through. A repeated draw therefore takes more than one value from the
        // source.
        do i = static_cast<int>(t.Uniforme() * 3) + 1;
        while (i == anterior);
        anterior = i;
        // The time is tpMin + u × (tpMax − tpMin), rounded to two decimals, for example u = 0.5
        // gives 10 + 25 = 35.
        const double tp = vorsel::RedondeaDecimales(10 + t.Uniforme() * 50, 2);
        const double tu = vorsel::RedondeaDecimales(0.5 + t.Uniforme() * 4.5, 2);
        // Seventeen significant digits print each double exactly, so expected and stored times are
        // compared bit for bit rather than by a rounded text.
        esperadas << QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(pieza, maquinas[i - 1])
                         .arg(10 * k)
                         .arg(QString::number(tp, 'g', 17), QString::number(tu, 'g', 17));
      }
    }
    QStringList obtenidas;
    for (const auto& f : FilasSql(QStringLiteral(
             "SELECT CodPieza, CodMaquina, Fase, TPreparacion, TUnitario FROM HoraRuta ORDER BY IdHR"))) {
      QStringList c = f.split(QLatin1Char('|'));
      // The stored times are reformatted the same way so that the text of the database and the
      // text of the expectation agree.
      c[3] = QString::number(c[3].toDouble(), 'g', 17);
      c[4] = QString::number(c[4].toDouble(), 'g', 17);
      obtenidas << c.join(QLatin1Char('|'));
    }
    QCOMPARE(obtenidas, esperadas);
    // Equal next draws show that Generar took exactly as many values from its source as the replay
    // did.
    QCOMPARE(azar.Uniforme(), t.Uniforme());
  }

  // Equal bounds fix the time; the rounding decides ties on the scaled
  // fraction, to even.
  void tiemposRedondeados_data() {
    QTest::addColumn<double>("tp");
    QTest::addColumn<double>("tu");
    QTest::addColumn<double>("tpEsperado");
    QTest::addColumn<double>("tuEsperado");
    // 2.125 and 2.375 are exact in binary, so × 100 gives true ties: 212.5 goes to 212 and 237.5
    // goes to 238. −212.5 goes to −212, to even as well.
    QTest::newRow("empates") << 2.125 << 2.375 << 2.12 << 2.38;
    QTest::newRow("negativo") << -2.125 << 0.0 << -2.12 << 0.0;
    QTest::newRow("sin decimales de más") << 15.0 << 0.5 << 15.0 << 0.5;
  }
  // One part and one phase give a single row, so each SELECT yields one value, and with equal
  // bounds the draw cannot move the time.
  void tiemposRedondeados() {
    QFETCH(double, tp);
    QFETCH(double, tu);
    QFETCH(double, tpEsperado);
    QFETCH(double, tuEsperado);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(AnadirMaquinas({"M1", "M2"}));
    QVERIFY(AnadirPiezas({"P1"}));
    ParametrosHojaRuta p = Fases(1, 1);
    p.tpMin = p.tpMax = tp;
    p.tuMin = p.tuMax = tu;
    FuenteAleatoria azar(1);
    QString error;
    QVERIFY2(GeneradorHojaRuta::Generar(p, azar, &error), qPrintable(error));
    QCOMPARE(BaseDatosPrueba::Columna(QStringLiteral("SELECT TPreparacion FROM HoraRuta")).value(0).toDouble(), tpEsperado);
    QCOMPARE(BaseDatosPrueba::Columna(QStringLiteral("SELECT TUnitario FROM HoraRuta")).value(0).toDouble(), tuEsperado);
  }

  // With one phase per part no second machine is needed, so the run succeeds and writes phase 10
  // for each part with an empty machine code.
  void sinMaquinasUnaFaseVacia() {
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(AnadirPiezas({"P1", "P2"}));
    FuenteAleatoria azar(3);
    QString error;
    QVERIFY2(GeneradorHojaRuta::Generar(Fases(1, 1), azar, &error), qPrintable(error));
    QCOMPARE(FilasSql(QStringLiteral("SELECT CodPieza, CodMaquina, Fase FROM HoraRuta ORDER BY IdHR")),
             (QStringList{"P1||10", "P2||10"}));
  }

  // With fewer than two machines a part with two or more phases would have
  // to repeat a machine: the command stops with a message and leaves every
  // table as it was, also the phases of the parts drawn before.
  void pocasMaquinas_data() {
    QTest::addColumn<int>("maquinas");
    QTest::addColumn<int>("fasesMin");
    QTest::addColumn<int>("fasesMax");
    QTest::addColumn<QString>("hay");
    // With fasesMin 2, P1 already needs two machines and fails. In the last row P1 may take one
    // phase, so P2 is where the run stops.
    QTest::newRow("sin máquinas") << 0 << 2 << 2 << "no hay ninguna máquina";
    QTest::newRow("una máquina") << 1 << 2 << 5 << "solo hay una máquina";
    QTest::newRow("una máquina, tras una pieza de una fase") << 1 << 1 << 2 << "solo hay una máquina";
  }
  void pocasMaquinas() {
    QFETCH(int, maquinas);
    QFETCH(int, fasesMin);
    QFETCH(int, fasesMax);
    QFETCH(QString, hay);
    const ParametrosHojaRuta p = Fases(fasesMin, fasesMax);
    // A seed whose first part draws fasesMin phases and whose second part
    // draws two or more, so that something was written before the failure
    // whenever fasesMin is 1.
    quint64 semilla = 0;
    // The loop looks for the first seed whose first draw gives P1 exactly fasesMin phases. When
    // that is 1, it skips the three draws of that phase (one machine, since the first is always
    // accepted, then set-up and unit time) and also requires P2's count to be at least 2.
    for (;; ++semilla) {
      FuenteAleatoria t(semilla);
      const qint64 primera = GeneradorHojaRuta::NumeroFases(p, t.Uniforme());
      if (primera != fasesMin) continue;
      if (primera == 1)
        for (int i = 0; i < 3; ++i) t.Uniforme();
      if (primera >= 2 || GeneradorHojaRuta::NumeroFases(p, t.Uniforme()) >= 2) break;
    }
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(AnadirMaquinas(Codigos(QStringLiteral("M"), maquinas)));
    QVERIFY(AnadirPiezas({"P1", "P2", "P3"}));
    // P3 gets an earlier phase so that the snapshot holds data the failed run must leave in place.
    QVERIFY(BaseDatosPrueba::Fase(QStringLiteral("P3"), QStringLiteral("M1"), 10, 1, 1));
    const QStringList antes = FilasProblema();

    FuenteAleatoria azar(semilla);
    QString error;
    int anadidas = -1;
    QVERIFY(!GeneradorHojaRuta::Generar(p, azar, &error, &anadidas));
    // The count reported is 0 even when P1's phase had already been written, because nothing of
    // the run is kept.
    QCOMPARE(anadidas, 0);
    // The message names the first part that needs two machines: P2 when P1 can take a single
    // phase, otherwise P1.
    const QString pieza = fasesMin == 1 ? QStringLiteral("«P2»") : QStringLiteral("«P1»");
    QVERIFY2(error.contains(pieza) && error.contains(hay) && error.contains(QStringLiteral("al menos dos máquinas")),
             qPrintable(error));
    // Comparing every problem table shows that nothing of the failed run remains, including the
    // rows written before the failure.
    QCOMPARE(FilasProblema(), antes);
  }

  // No BaseDatosPrueba is created here, so Generar runs without the test database and must fail
  // with a non-empty message.
  void sinBaseDeDatos() {
    FuenteAleatoria azar(1);
    QString error;
    QVERIFY(!GeneradorHojaRuta::Generar(ParametrosHojaRuta{}, azar, &error));
    QVERIFY(!error.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TstGeneradorHojaRuta)
#include "tst_GeneradorHojaRuta.moc"
