// SPDX-License-Identifier: GPL-3.0-or-later
// Colours between the tables' 0x00BBGGRR and QColor's 0xAARRGGBB.
#include "base/ColorTabla.h"

#include <QTest>

using vorsel::ColorTablaDeRgb;
using vorsel::RgbDeColorTabla;

class TestColorTabla : public QObject {
  Q_OBJECT
 private slots:
  void conversion_data();
  void conversion();
  void byteAltoIgnorado();
};

void TestColorTabla::conversion_data() {
  QTest::addColumn<quint32>("tabla");
  QTest::addColumn<quint32>("rgb");
  QTest::newRow("rojo") << 0x0000FFu << 0xFFFF0000u;
  QTest::newRow("verde") << 0x00FF00u << 0xFF00FF00u;
  QTest::newRow("azul") << 0xFF0000u << 0xFF0000FFu;
  QTest::newRow("sin color, negro") << 0u << 0xFF000000u;
  QTest::newRow("blanco") << 0xFFFFFFu << 0xFFFFFFFFu;
  QTest::newRow("mezcla") << 0x123456u << 0xFF563412u;
}

void TestColorTabla::conversion() {
  QFETCH(quint32, tabla);
  QFETCH(quint32, rgb);
  QCOMPARE(RgbDeColorTabla(tabla), rgb);
  QCOMPARE(ColorTablaDeRgb(rgb), static_cast<qint32>(tabla));
  // QColor's alpha never reaches the table.
  QCOMPARE(ColorTablaDeRgb(rgb & 0x00FFFFFFu), static_cast<qint32>(tabla));
}

// A stored value with bits above blue (a negative int, say) still gives the
// colour of its three low bytes.
void TestColorTabla::byteAltoIgnorado() {
  QCOMPARE(RgbDeColorTabla(0x7F123456u), 0xFF563412u);
  QCOMPARE(RgbDeColorTabla(static_cast<quint32>(-1)), 0xFFFFFFFFu);
}

QTEST_GUILESS_MAIN(TestColorTabla)
#include "tst_colortabla.moc"
