// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "generators/CodigosLibres.h"

using vorsel::CodigosLibres;

// Data-driven test of CodigosLibres::Nuevos: each row gives a prefix, the codes already taken, how
// many to ask for and the expected result.
class TstCodigosLibres : public QObject {
  Q_OBJECT

 private slots:
  void nuevos_data() {
    QTest::addColumn<QString>("prefijo");
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("esperados");

    // Together the rows require gaps to be filled before counting on. Only an exact text match
    // occupies a code, so case, leading zeros, trailing spaces and other prefixes leave it free. A
    // count of zero or below gives an empty list.
    QTest::newRow("tabla vacía") << "M" << QStringList{} << 3 << QStringList{"M1", "M2", "M3"};
    QTest::newRow("huecos primero") << "M" << QStringList{"M1", "M3"} << 3
                                    << QStringList{"M2", "M4", "M5"};
    QTest::newRow("piezas tras P1 y P2") << "P" << QStringList{"P1", "P2"} << 2
                                         << QStringList{"P3", "P4"};
    QTest::newRow("mayúsculas cuentan") << "M" << QStringList{"m1", "M2"} << 2
                                        << QStringList{"M1", "M3"};
    QTest::newRow("ceros a la izquierda no ocupan") << "P" << QStringList{"P01", "P1 "} << 1
                                                    << QStringList{"P1"};
    QTest::newRow("otro prefijo no ocupa") << "P" << QStringList{"M1", "M2"} << 2
                                           << QStringList{"P1", "P2"};
    // M1 to M9 and M11 are taken, so the gap M10 comes first, then M12 after the highest.
    QTest::newRow("hueco tras muchos") << "M" << QStringList{"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M11"}
                                       << 2 << QStringList{"M10", "M12"};
    QTest::newRow("cero") << "M" << QStringList{"M2"} << 0 << QStringList{};
    QTest::newRow("negativo") << "M" << QStringList{} << -4 << QStringList{};
  }
  void nuevos() {
    QFETCH(QString, prefijo);
    QFETCH(QStringList, existentes);
    QFETCH(int, n);
    QFETCH(QStringList, esperados);
    // Nuevos takes a set, so repeated codes in a row would collapse into one.
    const QSet<QString> conjunto(existentes.cbegin(), existentes.cend());
    QCOMPARE(CodigosLibres::Nuevos(prefijo, conjunto, n), esperados);
  }
};

QTEST_GUILESS_MAIN(TstCodigosLibres)
#include "tst_CodigosLibres.moc"
