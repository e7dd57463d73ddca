// SPDX-License-Identifier: GPL-3.0-or-later
// The fingerprint that tells whether the problem changed since a run over
// all rules: every value the calculation reads counts, the machines' rules
// do not.
#include "ApoyoCalculo.h"

#include "calc/HuellaProblema.h"
#include "db/PuenteMotor.h"

#include <QTest>

#include <functional>

using namespace vorsel;
using prueba::A;

using Cambio = std::function<void(Problema&)>;
// Checks the problem fingerprint by applying one change at a time to a copy of the worked example
// and asking whether HuellaProblema::De then gives a different result. Each data row pairs a
// change, carried as a std::function that is registered here so QFETCH can hold it, with whether
// that change must count. A second test reads the fingerprint straight from the open database with
// HuellaProblema::Leer and checks that it equals De over the problem PuenteMotor reads. It then
// edits columns outside the problem and one inside it.
Q_DECLARE_METATYPE(Cambio)

namespace {

// The worked example as the engine reads it from its database.
Problema Ejemplo() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  Problema p;
  // The database must be ready and the read must succeed before the problem is used; qFatal stops
  // the whole run, since no row can be checked without the example.
  if (!base.Lista() || !PuenteMotor::LeerProblema(&p)) qFatal("%s", qPrintable(base.Error()));
  return p;
}

}  // namespace

class TestHuellaProblema : public QObject {
  Q_OBJECT

 private slots:
  void cambios_data();
  void cambios();
  void desdeLaBaseDeDatos();
};

void TestHuellaProblema::cambios_data() {
  QTest::addColumn<Cambio>("cambio");
  QTest::addColumn<bool>("cuenta");
  QTest::newRow("nada") << Cambio([](Problema&) {}) << false;
  QTest::newRow("regla de una máquina") << Cambio([](Problema& p) { p.maquinas[0].idReglaSec = 10; }) << false;
  // Clearing a machine's rule counts no more than setting one, so an empty rule and a set rule
  // give the same fingerprint.
  QTest::newRow("regla vacía") << Cambio([](Problema& p) { p.maquinas[1].idReglaSec.reset(); }) << false;
  QTest::newRow("código de máquina") << Cambio([](Problema& p) { p.maquinas[1].codMaquina = "M3"; }) << true;
  QTest::newRow("máquina más") << Cambio([](Problema& p) { p.maquinas.push_back({"M3", 2}); }) << true;
  QTest::newRow("pieza más") << Cambio([](Problema& p) { p.piezas.push_back({"C"}); }) << true;
  QTest::newRow("preparación") << Cambio([](Problema& p) { p.hojaRuta[2].tPreparacion = 5.5; }) << true;
  QTest::newRow("tiempo unitario vacío") << Cambio([](Problema& p) { p.hojaRuta[3].tUnitario.reset(); }) << true;
  // Clearing an optional value must count, so an empty value is never taken as equal to a number
  // such as 0.
  QTest::newRow("preparación 0 frente a vacía")
      << Cambio([](Problema& p) { p.hojaRuta[1].tPreparacion.reset(); }) << true;
  QTest::newRow("fase") << Cambio([](Problema& p) { p.hojaRuta[1].fase = 3; }) << true;
  QTest::newRow("máquina de una fase") << Cambio([](Problema& p) { p.hojaRuta[0].codMaquina = "M2"; }) << true;
  QTest::newRow("lote") << Cambio([](Problema& p) { p.pedidos[0].lote = 6.0; }) << true;
  // Even a one-minute move of an order date must change the fingerprint.
  QTest::newRow("fecha de pedido, un minuto")
      << Cambio([](Problema& p) { p.pedidos[1].fechaPedido = A(8, 1); }) << true;
  QTest::newRow("fecha de entrega vacía") << Cambio([](Problema& p) { p.pedidos[1].fechaEntrega.reset(); }) << true;
  QTest::newRow("pieza de un pedido") << Cambio([](Problema& p) { p.pedidos[0].codPieza = "B"; }) << true;
  QTest::newRow("pedido borrado") << Cambio([](Problema& p) { p.pedidos.pop_back(); }) << true;
  // The fingerprint depends on the order of the rows as well as on their contents, so a swap with
  // nothing else changed still counts.
  QTest::newRow("pedidos en otro orden")
      << Cambio([](Problema& p) { std::swap(p.pedidos[0], p.pedidos[1]); }) << true;
}

void TestHuellaProblema::cambios() {
  QFETCH(Cambio, cambio);
  QFETCH(bool, cuenta);
  const Problema ejemplo = Ejemplo();
  Problema p = ejemplo;
  cambio(p);
  // Both fingerprints come from copies of the same read, so only the change can make them differ.
  QCOMPARE(HuellaProblema::De(p) != HuellaProblema::De(ejemplo), cuenta);
}

// Read from the open database: the same as the problem read by the engine;
// a description or a colour changed in the database leaves it as it was.
void TestHuellaProblema::desdeLaBaseDeDatos() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QByteArray antes;
  QString error;
  QVERIFY2(HuellaProblema::Leer(&antes, &error), qPrintable(error));
  Problema p;
  QVERIFY(PuenteMotor::LeerProblema(&p));
  QCOMPARE(antes, HuellaProblema::De(p));

  // Descriptions, Gantt colours and machine rules are not read by the calculation, so these two
  // updates must leave the fingerprint equal to antes.
  QCOMPARE(prueba::Sql(QStringLiteral("UPDATE Piezas SET Descripcion = 'otra', ColorGantt = 7")), QString());
  QCOMPARE(prueba::Sql(QStringLiteral("UPDATE Maquinas SET IdReglaSec = 4")), QString());
  QByteArray despues;
  QVERIFY(HuellaProblema::Leer(&despues));
  QCOMPARE(despues, antes);

  // The lot is read by the calculation, so changing one order's lot must change the fingerprint.
  QCOMPARE(prueba::Sql(QStringLiteral("UPDATE Pedidos SET Lote = 7 WHERE IdPedido = 2")), QString());
  QVERIFY(HuellaProblema::Leer(&despues));
  QVERIFY(despues != antes);
}

QTEST_GUILESS_MAIN(TestHuellaProblema)
#include "tst_HuellaProblema.moc"
