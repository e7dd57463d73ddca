// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "generators/FuenteAleatoria.h"

using vorsel::FuenteAleatoria;

class TstFuenteAleatoria : public QObject {
  Q_OBJECT

 private slots:
  // The standard fixes the 10000th output of a 64-bit Mersenne Twister with
  // its default seed 5489; our draw is its top 53 bits over 2^53. This pins
  // the engine, the seeding and the draw, so one seed gives one problem with
  // every standard library.
  void sorteoFijadoPorLaNorma() {
    FuenteAleatoria azar(5489);
    double u = 0.0;
    for (int i = 0; i < 10000; ++i) u = azar.Uniforme();
    const double esperado = static_cast<double>(9981545732273789042ULL >> 11) * 0x1.0p-53;
    QCOMPARE(u, esperado);
  }

  void mismaSemillaMismosSorteos_data() {
    QTest::addColumn<quint64>("semilla");
    QTest::newRow("cero") << quint64{0};
    QTest::newRow("pequeña") << quint64{42};
    QTest::newRow("máxima") << ~quint64{0};
  }
  void mismaSemillaMismosSorteos() {
    QFETCH(quint64, semilla);
    FuenteAleatoria a(semilla);
    FuenteAleatoria b(semilla);
    QCOMPARE(a.Semilla(), semilla);
    for (int i = 0; i < 1000; ++i) {
      const double u = a.Uniforme();
      QVERIFY(u >= 0.0 && u < 1.0);
      QCOMPARE(u, b.Uniforme());
    }
  }
};

QTEST_GUILESS_MAIN(TstFuenteAleatoria)
#include "tst_FuenteAleatoria.moc"
