// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 code page of problem files and text exports.
#include "files/Cp1252.h"

#include <QTest>

using vorsel::Cp1252;

class TestCp1252 : public QObject {
  Q_OBJECT

 private slots:
  void todosLosBytesVanYVuelven();
  void caracteres_data();
  void caracteres();
  void noRepresentables_data();
  void noRepresentables();
};

// Every byte decodes to one character that encodes back to the same byte,
// the five bytes the code page leaves undefined included.
void TestCp1252::todosLosBytesVanYVuelven() {
  QByteArray todos;
  for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
  const QString texto = Cp1252::Decodificar(todos);
  QCOMPARE(texto.size(), 256);
  QByteArray vuelta;
  QVERIFY(Cp1252::Codificar(texto, &vuelta));
  QCOMPARE(vuelta, todos);
}

void TestCp1252::caracteres_data() {
  QTest::addColumn<QString>("caracter");
  QTest::addColumn<int>("byte");
  QTest::newRow("a-acentuada") << QStringLiteral("á") << 0xE1;
  QTest::newRow("ene") << QStringLiteral("ñ") << 0xF1;
  QTest::newRow("euro") << QStringLiteral("€") << 0x80;
  QTest::newRow("comilla-baja") << QStringLiteral("‚") << 0x82;
  QTest::newRow("puntos-suspensivos") << QStringLiteral("…") << 0x85;
  QTest::newRow("raya") << QStringLiteral("—") << 0x97;
  QTest::newRow("marca") << QStringLiteral("™") << 0x99;
  QTest::newRow("y-dieresis-mayuscula") << QStringLiteral("Ÿ") << 0x9F;
  QTest::newRow("espacio-duro") << QString(QChar(0xA0)) << 0xA0;
  QTest::newRow("y-dieresis") << QStringLiteral("ÿ") << 0xFF;
  QTest::newRow("tabulador") << QStringLiteral("\t") << 0x09;
  QTest::newRow("almohadilla") << QStringLiteral("#") << 0x23;
}

void TestCp1252::caracteres() {
  QFETCH(QString, caracter);
  QFETCH(int, byte);
  QByteArray bytes;
  QVERIFY(Cp1252::Codificar(caracter, &bytes));
  QCOMPARE(bytes, QByteArray(1, static_cast<char>(byte)));
  QCOMPARE(Cp1252::Decodificar(bytes), caracter);
}

void TestCp1252::noRepresentables_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<int>("posicion");
  QTest::addColumn<QString>("descripcion");
  // Latin-1 code points 0x80..0x9F other than the five undefined bytes are
  // not in the code page: their bytes stand for other characters.
  QTest::newRow("control-80") << QStringLiteral("ab") + QChar(0x80) << 2 << "U+0080";
  QTest::newRow("a-con-macron") << QStringLiteral("Pieza ā") << 6 << "«ā» (U+0101)";
  QTest::newRow("alfa-griega") << QStringLiteral("α") << 0 << "U+03B1";
  QTest::newRow("emoji") << QStringLiteral("x😀") << 1 << "«😀» (U+1F600)";
}

void TestCp1252::noRepresentables() {
  QFETCH(QString, texto);
  QFETCH(int, posicion);
  QFETCH(QString, descripcion);
  QByteArray bytes;
  qsizetype donde = -1;
  QVERIFY(!Cp1252::Codificar(texto, &bytes, &donde));
  QCOMPARE(donde, posicion);
  donde = -1;
  QVERIFY(!Cp1252::Representable(texto, &donde));
  QCOMPARE(donde, posicion);
  QVERIFY2(Cp1252::DescribeCaracter(texto, donde).contains(descripcion),
           qPrintable(Cp1252::DescribeCaracter(texto, donde)));
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
