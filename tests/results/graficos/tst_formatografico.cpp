// SPDX-License-Identifier: GPL-3.0-or-later
// The texts on the charts' marks and axes, in a Spanish and an English locale.
#include <QtTest>

#include "results/graficos/FormatoGrafico.h"
#include "results/graficos/TickerFechaHora.h"

using namespace vorsel;

class TestFormatoGrafico : public QObject {
  Q_OBJECT

 private slots:
  void textoMarca_data();
  void textoMarca();
  void textoFechaHora_data();
  void textoFechaHora();
  void fechaHoraIdaYVuelta();
  void pasoEjeTiempo_data();
  void pasoEjeTiempo();
};

void TestFormatoGrafico::textoMarca_data() {
  QTest::addColumn<double>("valor");
  QTest::addColumn<QString>("es");
  QTest::addColumn<QString>("en");
  // 30/35 = 0.857142…, shown with three decimals; Spanish uses a decimal comma and dot grouping,
  // English the reverse.
  QTest::newRow("ocupacion M1") << 30.0 / 35.0 << "0,857" << "0.857";
  QTest::newRow("ocupacion M2") << 15.0 / 35.0 << "0,429" << "0.429";
  // 35/1440 of a day is about 0.0243, which rounds to 0,024.
  QTest::newRow("margen en dias") << 35.0 / 1440.0 << "0,024" << "0.024";
  QTest::newRow("entero") << 45.0 << "45" << "45";
  // Trailing zeros are dropped: 2.500 becomes 2,5.
  QTest::newRow("ceros finales fuera") << 2.5 << "2,5" << "2.5";
  QTest::newRow("cuatro cifras agrupadas") << 1234.5 << "1.234,5" << "1,234.5";
  QTest::newRow("millones") << 1234567.0 << "1.234.567" << "1,234,567";
  QTest::newRow("mil exacto") << 1000.0 << "1.000" << "1,000";
  QTest::newRow("negativo") << -1.5 << "-1,5" << "-1.5";
  // Grouping and three-decimal rounding together: -12345.6789 becomes -12.345,679.
  QTest::newRow("negativo agrupado") << -12345.6789 << "-12.345,679" << "-12,345.679";
  // -0.0004 rounds to zero at three decimals and is shown without a minus sign.
  QTest::newRow("redondea a cero sin signo") << -0.0004 << "0" << "0";
  QTest::newRow("cero") << 0.0 << "0" << "0";
  QTest::newRow("menos de uno") << 0.05 << "0,05" << "0.05";
}

void TestFormatoGrafico::textoMarca() {
  QFETCH(double, valor);
  QFETCH(QString, es);
  QFETCH(QString, en);
  QCOMPARE(FormatoGrafico::TextoMarca(valor, QLocale(QLocale::Spanish, QLocale::Spain)), es);
  QCOMPARE(FormatoGrafico::TextoMarca(valor, QLocale(QLocale::English, QLocale::UnitedStates)), en);
  // The default locale is used when none is given.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  QCOMPARE(FormatoGrafico::TextoMarca(valor), es);
}

void TestFormatoGrafico::textoFechaHora_data() {
  QTest::addColumn<double>("dias");
  QTest::addColumn<QString>("texto");
  // Day 0 is 30 December 1899 at midnight, shown with a two-digit year.
  QTest::newRow("origen") << 0.0 << "30/12/99 00:00";
  // 505/1440 of a day is 505 minutes, that is 08:25, and day 45000 is 15 March 2023.
  QTest::newRow("08:25") << 45000.0 + 505.0 / 1440.0 << "15/03/23 08:25";
  // A time read back from the database can sit a hair below the minute.
  QTest::newRow("casi 08:25") << 45000.0 + 505.0 / 1440.0 - 1e-10 << "15/03/23 08:25";
  // -1.5 counts back a day and a half from the origin, which lands on 28 December at noon.
  QTest::newRow("antes del origen") << -1.5 << "28/12/99 12:00";
}

void TestFormatoGrafico::textoFechaHora() {
  QFETCH(double, dias);
  QFETCH(QString, texto);
  QCOMPARE(FormatoGrafico::TextoFechaHora(dias, FormatoGrafico::FormatoEjeFechaHora()), texto);
}

void TestFormatoGrafico::fechaHoraIdaYVuelta() {
  // The cases include times not on a whole minute and a negative day; the round trip must hold
  // within 1e-8 day, under a millisecond.
  for (double dias : {0.0, 45000.0 + 505.0 / 1440.0, 45123.999, -3.25}) {
    const QDateTime fh = FormatoGrafico::FechaHoraDeDias(dias);
    QVERIFY(qAbs(FormatoGrafico::DiasDeFechaHora(fh) - dias) < 1e-8);
  }
  // The clock fields count, not the zone they carry.
  const QDateTime local(QDate(2023, 3, 15), QTime(8, 25));
  // 08:25 on 15 March 2023 gives 45000 + 505/1440 whatever zone the QDateTime carries.
  QVERIFY(qAbs(FormatoGrafico::DiasDeFechaHora(local) - (45000.0 + 505.0 / 1440.0)) < 1e-8);
}

void TestFormatoGrafico::pasoEjeTiempo_data() {
  QTest::addColumn<double>("amplitud");
  QTest::addColumn<int>("cuenta");
  QTest::addColumn<double>("paso");
  const double minuto = 1.0 / 1440.0;
  // PasoPara takes the range width in days and a wished tick count, and returns a step in days
  // that is never under one minute, not even for an empty range.
  QTest::newRow("nunca menos de un minuto") << 0.5 * minuto << 5 << minuto;
  QTest::newRow("rango vacio") << 0.0 << 5 << minuto;
  // The plain quotients are 7 minutes here, 12 for an hour, 288 minutes for a day, 6 days for a
  // month and 146 days for two years, against the expected steps.
  QTest::newRow("35 minutos") << 35 * minuto << 5 << 10 * minuto;
  QTest::newRow("una hora") << 60 * minuto << 5 << 10 * minuto;
  QTest::newRow("un dia") << 1.0 << 5 << 6 * 60 * minuto;
  QTest::newRow("un mes") << 30.0 << 5 << 7.0;
  QTest::newRow("dos anios") << 730.0 << 5 << 150.0;
}

void TestFormatoGrafico::pasoEjeTiempo() {
  QFETCH(double, amplitud);
  QFETCH(int, cuenta);
  QFETCH(double, paso);
  // Steps are fractions of a day, so they are compared within 1e-12 rather than exactly.
  QVERIFY(qAbs(TickerFechaHora::PasoPara(amplitud, cuenta) - paso) < 1e-12);
}

QTEST_GUILESS_MAIN(TestFormatoGrafico)
#include "tst_formatografico.moc"
