// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <QTest>

#include "generators/LecturaCampos.h"

using vorsel::Formato;
using vorsel::LecturaCampos;
using vorsel::TextosHojaRuta;

class TstLecturaCampos : public QObject {
  Q_OBJECT

 private slots:
  // hojaRuta changes the default locale per row, so resetting it after each test stops later tests
  // from parsing with the last row's separator.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // The time boxes follow the user's decimal separator; the first bad box,
  // in window order, names itself in the message.
  void hojaRuta_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("tiempos");  // TPMin, TPMax, TUMin, TUMax
    QTest::addColumn<QString>("error");        // empty when it converts
    QTest::addColumn<QList<double>>("valores");

    // The TUMin field name is stored once because two rows expect it in their message.
    const QString tu = LecturaCampos::CampoTUMin();
    QTest::newRow("es: 0.5 inicial no convierte")
        << "es_ES" << QStringList{"10", "60", "0.5", "5"}
        << tu + QStringLiteral(": «0.5» no es un número válido: el separador decimal es «,».")
        << QList<double>{};
    QTest::newRow("es: 0,5 convierte") << "es_ES" << QStringList{"10", "60", "0,5", "5"} << QString()
                                       << QList<double>{10, 60, 0.5, 5};
    QTest::newRow("en: 0.5 inicial convierte") << "en_US" << QStringList{"10", "60", "0.5", "5"}
                                               << QString() << QList<double>{10, 60, 0.5, 5};
    QTest::newRow("en: coma rechazada")
        << "en_US" << QStringList{"10", "60,5", "0.5", "5"}
        << LecturaCampos::CampoTPMax() +
               QStringLiteral(": «60,5» no es un número válido: el separador decimal es «.».")
        << QList<double>{};
    QTest::newRow("es: vacío nombra el campo")
        << "es_ES" << QStringList{"", "60", "0,5", "5"}
        << LecturaCampos::CampoTPMin() + QStringLiteral(": Falta el número: el texto está vacío.")
        << QList<double>{};
    // TUMin and TUMax are both bad, but only the first in window order (TPMin, TPMax, TUMin,
    // TUMax) is reported. "abc" has no wrong separator, so the message adds no hint about it.
    QTest::newRow("es: el primero en orden de ventana")
        << "es_ES" << QStringList{"10", "60", "abc", "x"}
        << tu + QStringLiteral(": «abc» no es un número válido.") << QList<double>{};
    QTest::newRow("es: último campo") << "es_ES" << QStringList{"10", "60", "1", "5.5"}
                                      << LecturaCampos::CampoTUMax() +
                                             QStringLiteral(": «5.5» no es un número válido: el separador decimal es «,».")
                                      << QList<double>{};
    // Blanks around the text are ignored, a sign is accepted, and 1E2 is read as an exponent,
    // giving 100.
    QTest::newRow("es: blancos alrededor y negativos") << "es_ES" << QStringList{" -1,25 ", "1E2", "0", "7"}
                                                       << QString() << QList<double>{-1.25, 100, 0, 7};
  }
  void hojaRuta() {
    QFETCH(QString, locale);
    QFETCH(QStringList, tiempos);
    QFETCH(QString, error);
    QFETCH(QList<double>, valores);
    QLocale::setDefault(QLocale(locale));
    TextosHojaRuta t;
    // The phase bounds are passed as they are, and the check below expects them back unchanged in
    // p.
    t.fasesMin = 3;
    t.fasesMax = 4;
    t.tpMin = tiempos[0];
    t.tpMax = tiempos[1];
    t.tuMin = tiempos[2];
    t.tuMax = tiempos[3];
    vorsel::ParametrosHojaRuta p;
    QString leido;
    const bool ok = LecturaCampos::LeerHojaRuta(t, Formato(), &p, &leido);
    QCOMPARE(leido, error);
    // The result is true exactly when no message is written, and p is only checked after a
    // successful read.
    QCOMPARE(ok, error.isEmpty());
    if (!ok) return;
    QCOMPARE(p.fasesMin, 3);
    QCOMPARE(p.fasesMax, 4);
    QCOMPARE((QList<double>{p.tpMin, p.tpMax, p.tuMin, p.tuMax}), valores);
  }

  // The hour may have one or two digits, or a leading blank where the mask leaves an empty place.
  // Hours must stay below 24 and minutes and seconds below 60. A half-filled mask, an empty text
  // or a missing seconds part is refused.
  void hora_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("segundos");  // -1 when refused

    QTest::newRow("08:00:00") << "08:00:00" << 8 * 3600;
    QTest::newRow("una cifra de hora") << "8:00:00" << 8 * 3600;
    QTest::newRow("hueco de la máscara") << " 8:30:15" << 8 * 3600 + 30 * 60 + 15;
    QTest::newRow("medianoche") << "00:00:00" << 0;
    QTest::newRow("último segundo") << "23:59:59" << 86399;
    QTest::newRow("hora 24") << "24:00:00" << -1;
    QTest::newRow("minuto 60") << "10:60:00" << -1;
    QTest::newRow("segundo 60") << "10:00:60" << -1;
    QTest::newRow("máscara a medias") << "8::" << -1;
    QTest::newRow("vacía") << "" << -1;
    QTest::newRow("sin segundos") << "08:00" << -1;
  }
  void hora() {
    QFETCH(QString, texto);
    QFETCH(int, segundos);
    double dia = 0.0;
    QString error;
    const bool ok = LecturaCampos::LeerHora(QStringLiteral("Desde"), texto, &dia, &error);
    QCOMPARE(ok, segundos >= 0);
    if (ok)
      QCOMPARE(dia, segundos / 86400.0);
    else
      QVERIFY2(error.startsWith(QStringLiteral("Desde: «") + texto + QStringLiteral("» no es una hora válida")),
               qPrintable(error));
  }

  // Days are counted from 1899-12-30 as day 0, so 2023-03-15 is 45000 and 15:00:00 adds 15/24.
  // Earlier dates give negative days, and an invalid date is refused with its own message.
  void fechaHora() {
    vorsel::FechaHora f = 0.0;
    QString error;
    QVERIFY(LecturaCampos::LeerFechaHora(QStringLiteral("Hasta"), QDate(2023, 3, 15), QStringLiteral("15:00:00"), &f,
                                         &error));
    QCOMPARE(f, 45000.0 + 15.0 / 24.0);
    QCOMPARE(LecturaCampos::DiasDe(QDate(1899, 12, 30)), 0.0);
    QCOMPARE(LecturaCampos::DiasDe(QDate(1899, 12, 29)), -1.0);
    QVERIFY(!LecturaCampos::LeerFechaHora(QStringLiteral("Hasta"), QDate(), QStringLiteral("15:00:00"), &f, &error));
    QCOMPARE(error, QStringLiteral("Hasta: la fecha no es válida."));
  }
};

QTEST_GUILESS_MAIN(TstLecturaCampos)
#include "tst_LecturaCampos.moc"
