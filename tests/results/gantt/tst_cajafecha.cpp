// SPDX-License-Identifier: GPL-3.0-or-later
// The date box that may be empty, in the regional date format.
#include <QtTest>

#include <QLineEdit>

#include "results/gantt/CajaFecha.h"

using namespace vorsel;

class TestCajaFecha : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }
  void formato_data();
  void formato();
  void lectura_data();
  void lectura();
  void fechaEscrita();
};

void TestCajaFecha::formato_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("formato");
  QTest::addColumn<QString>("vacia");  // what an empty box displays
  QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << "dd/MM/yyyy" << "  /  /    ";
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "MM/dd/yyyy" << "  /  /    ";
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yyyy" << "  .  .    ";
}

void TestCajaFecha::formato() {
  QFETCH(QLocale, locale);
  QFETCH(QString, formato);
  QFETCH(QString, vacia);
  QLocale::setDefault(locale);
  QCOMPARE(CajaFecha::FormatoCaja(locale), formato);
  CajaFecha caja;
  QVERIFY(caja.Vacia());
  QCOMPARE(caja.Edicion()->displayText(), vacia);
  QCOMPARE(caja.Fecha(), std::nullopt);
}

// What the box reads from a typed text: a date, or nothing while the text is
// empty, incomplete or no date at all.
void TestCajaFecha::lectura_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<bool>("vacia");
  QTest::addColumn<QDate>("fecha");  // invalid: none
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  const QLocale en(QLocale::English, QLocale::UnitedStates);
  QTest::newRow("es: 05/03/2024") << es << "05/03/2024" << false << QDate(2024, 3, 5);
  QTest::newRow("en: 05/03/2024") << en << "05/03/2024" << false << QDate(2024, 5, 3);
  QTest::newRow("es: 31/12/1999") << es << "31/12/1999" << false << QDate(1999, 12, 31);
  QTest::newRow("es: 31 de febrero") << es << "31/02/2024" << false << QDate();
  QTest::newRow("es: mes 13") << es << "01/13/2024" << false << QDate();
  QTest::newRow("es: a medio escribir") << es << "05/03/20" << false << QDate();
  QTest::newRow("es: vacía") << es << "" << true << QDate();
}

void TestCajaFecha::lectura() {
  QFETCH(QLocale, locale);
  QFETCH(QString, texto);
  QFETCH(bool, vacia);
  QFETCH(QDate, fecha);
  QLocale::setDefault(locale);
  CajaFecha caja;
  QSignalSpy cambios(&caja, &CajaFecha::cambiada);
  caja.PonerTexto(texto);
  QCOMPARE(caja.Vacia(), vacia);
  QCOMPARE(caja.Fecha(), fecha.isValid() ? std::optional<QDate>(fecha) : std::nullopt);
  if (!texto.isEmpty()) QVERIFY(cambios.count() >= 1);
}

// A date set from the calendar fills every position of the mask.
void TestCajaFecha::fechaEscrita() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  CajaFecha caja;
  caja.PonerFecha(QDate(2023, 3, 5));
  QCOMPARE(caja.Texto(), QStringLiteral("03/05/2023"));
  QCOMPARE(caja.Fecha(), std::optional<QDate>(QDate(2023, 3, 5)));
  caja.Vaciar();
  QVERIFY(caja.Vacia());
}

QTEST_MAIN(TestCajaFecha)
#include "tst_cajafecha.moc"
