// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "BaseDatosPrueba.h"
#include "FilasPrueba.h"
#include "generators/FuenteAleatoria.h"
#include "generators/GeneradorPiezas.h"

using vorsel::FuenteAleatoria;
using vorsel::GeneradorPiezas;
using vorsel::ParametrosPiezas;
using namespace vorsel::prueba;

class TstGeneradorPiezas : public QObject {
  Q_OBJECT

 private slots:
  // ColorDe scales u to the range 0 to 16777215 and rounds half to even. 0.5 lands exactly on a
  // tie and goes up to the even 8388608, while 0.25 lands below a tie and simply rounds up.
  void color_data() {
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("color");
    QTest::newRow("negro") << 0.0 << 0;
    QTest::newRow("mitad, empate a par") << 0.5 << 8388608;  // 8388607.5
    QTest::newRow("bajo el empate") << 0.25 << 4194304;     // 4194303.75
    QTest::newRow("casi 1 da blanco") << 1.0 - 0x1.0p-53 << 16777215;
  }
  void color() {
    QFETCH(double, u);
    QFETCH(int, color);
    QCOMPARE(GeneradorPiezas::ColorDe(u), color);
  }

  void generar_data() {
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QStringList>("codigos");

    // New codes are P followed by the lowest unused numbers, so with P2 and Eje present, three new
    // parts take P1, then P3 and P4.
    QTest::newRow("tras P1 y P2") << QStringList{"P1", "P2"} << 2 << QStringList{"P3", "P4"};
    QTest::newRow("huecos primero") << QStringList{"P2", "Eje"} << 3 << QStringList{"P1", "P3", "P4"};
    QTest::newRow("cero no escribe") << QStringList{"P1"} << 0 << QStringList{};
  }
  void generar() {
    QFETCH(QStringList, existentes);
    QFETCH(int, numero);
    QFETCH(QStringList, codigos);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(AnadirPiezas(existentes));

    // A second source with the same seed replays the draws, so the expected colours come from the
    // same values Generar used.
    FuenteAleatoria azar(7);
    FuenteAleatoria testigo(7);
    QString error;
    int anadidas = -1;
    QVERIFY2(GeneradorPiezas::Generar(ParametrosPiezas{numero}, azar, &error, &anadidas), qPrintable(error));
    QCOMPARE(anadidas, codigos.size());

    // One draw per new part, in code order, and none when nothing is added.
    QStringList esperadas;
    // Existing parts keep the row AnadirPiezas gave them: description "x", colour 255 and NPieza
    // 0.
    for (const auto& c : existentes) esperadas << c + QStringLiteral("|x|255|0");
    for (const auto& c : codigos)
      esperadas << QStringLiteral("%1||%2|0").arg(c).arg(GeneradorPiezas::ColorDe(testigo.Uniforme()));
    QCOMPARE(FilasSql(QStringLiteral("SELECT CodPieza, Descripcion, ColorGantt, NPieza FROM Piezas "
                                       "ORDER BY rowid")),
             esperadas);
    // Equal next draws show that Generar took exactly one value per new part and none when nothing
    // was added.
    QCOMPARE(azar.Uniforme(), testigo.Uniforme());
  }
};

QTEST_GUILESS_MAIN(TstGeneradorPiezas)
#include "tst_GeneradorPiezas.moc"
