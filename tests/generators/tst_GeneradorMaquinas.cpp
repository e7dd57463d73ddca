// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "BaseDatosPrueba.h"
#include "FilasPrueba.h"
#include "db/BaseDatos.h"
#include "generators/GeneradorMaquinas.h"

using vorsel::GeneradorMaquinas;
using vorsel::ParametrosMaquinas;
using namespace vorsel::prueba;

class TstGeneradorMaquinas : public QObject {
  Q_OBJECT

 private slots:
  // New codes are M followed by the lowest unused numbers, so a gap is filled first. Codes of
  // another form, including lower-case "m1", leave the numbering alone. New rows get an empty
  // description, NMaq 0 and the given rule.
  void generar_data() {
    QTest::addColumn<QStringList>("existentes");
    QTest::addColumn<int>("numero");
    QTest::addColumn<int>("regla");
    QTest::addColumn<QStringList>("nuevas");  // CodMaquina|Descripcion|IdReglaSec|NMaq

    QTest::newRow("tabla vacía, sin regla") << QStringList{} << 2 << 0
                                            << QStringList{"M1||0|0", "M2||0|0"};
    // M1 and M3 exist, so three new machines take M2 (the gap), then M4 and M5.
    QTest::newRow("huecos primero, con regla") << QStringList{"M1", "M3"} << 3 << 10
                                               << QStringList{"M2||10|0", "M4||10|0", "M5||10|0"};
    QTest::newRow("otros códigos no estorban") << QStringList{"Torno", "m1"} << 1 << 4
                                               << QStringList{"M1||4|0"};
    QTest::newRow("cero no escribe") << QStringList{"M1"} << 0 << 3 << QStringList{};
    // A zero or negative count still succeeds but writes no row, and the added count is 0.
    QTest::newRow("negativo no escribe") << QStringList{} << -2 << 3 << QStringList{};
  }
  void generar() {
    QFETCH(QStringList, existentes);
    QFETCH(int, numero);
    QFETCH(int, regla);
    QFETCH(QStringList, nuevas);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(AnadirMaquinas(existentes));
    // This snapshot of whole rows by rowid lets the check below see that older machines keep every
    // column and their position.
    const QStringList antes = FilasSql(QStringLiteral("SELECT * FROM Maquinas ORDER BY rowid"));

    QString error;
    // Starting at −1 makes the size check fail if Generar never sets the count.
    int anadidas = -1;
    QVERIFY2(GeneradorMaquinas::Generar(ParametrosMaquinas{numero, regla}, &error, &anadidas),
             qPrintable(error));
    QCOMPARE(anadidas, nuevas.size());
    // The old rows stay first, untouched; the new ones follow in code order.
    QCOMPARE(FilasSql(QStringLiteral("SELECT * FROM Maquinas ORDER BY rowid")).mid(0, antes.size()), antes);
    QCOMPARE(FilasSql(QStringLiteral("SELECT CodMaquina, Descripcion, IdReglaSec, NMaq FROM Maquinas "
                                       "ORDER BY rowid"))
                 .mid(antes.size()),
             nuevas);
  }

  void sinBaseDeDatos() {
    // With the database closed, Generar must report the failure through its message instead of
    // writing.
    vorsel::BaseDatos::Cerrar();
    QString error;
    QVERIFY(!GeneradorMaquinas::Generar(ParametrosMaquinas{2, 0}, &error));
    QVERIFY(!error.isEmpty());
  }

  // The test base holds 16 rules with ids 1 to 16. Editing rule 2 checks that LeerReglas takes its
  // name and description from the table, in id order (reglas[1] is id 2).
  void reglasEnOrdenDeId() {
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE ReglasSec SET ReglaSec = 'Otra', "
                                               "Descripcion = 'Otra descripción' WHERE IdReglaSec = 2")));
    QList<vorsel::ReglaSecInicial> reglas;
    QString error;
    QVERIFY2(GeneradorMaquinas::LeerReglas(&reglas, &error), qPrintable(error));
    QCOMPARE(reglas.size(), 16);
    for (int i = 0; i < reglas.size(); ++i) QCOMPARE(reglas[i].id, i + 1);
    QCOMPARE(reglas[1].nombre, QStringLiteral("Otra"));
    QCOMPARE(reglas[1].descripcion, QStringLiteral("Otra descripción"));
  }
};

QTEST_GUILESS_MAIN(TstGeneradorMaquinas)
#include "tst_GeneradorMaquinas.moc"
