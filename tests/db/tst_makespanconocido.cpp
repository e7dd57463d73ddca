// SPDX-License-Identifier: GPL-3.0-or-later
// The best known makespan kept beside the eight tables: a file without it
// opens unchanged, and the value goes away with the problem it belongs to.
#include "BaseDatosPrueba.h"

#include "db/MakespanConocido.h"
#include "db/OperacionesEnBloque.h"
#include "db/ProblemaBD.h"
#include "db/Transaccion.h"

#include <QCryptographicHash>
#include <QTest>
#include <QFile>

using namespace vorsel;

namespace {

// SHA-256 of the whole file, or an empty array if it cannot be opened, used to show that opening
// and reading left the file byte-for-byte the same.
QByteArray Huella(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Folds all three outcomes into one string: the value as a number, "ninguna" when none is stored,
// or the error text when reading fails. This lets a single QCOMPARE check each case.
QString Cota() {
  std::optional<qint64> cota;
  QString error;
  if (!MakespanConocido::Leer(&cota, &error)) return error;
  return cota ? QString::number(*cota) : QStringLiteral("ninguna");
}

// Smallest problem the calls accept: one machine, one piece, one route step for that piece on that
// machine and one order for it.
DatosProblema UnaPieza() {
  DatosProblema d;
  d.maquinas = {{QStringLiteral("M1"), QString(), 2}};
  d.piezas = {{QStringLiteral("P1"), QString(), 255}};
  d.hojaRuta = {{QStringLiteral("P1"), QStringLiteral("M1"), 10, 5.0, 0.0}};
  d.pedidos = {{QStringLiteral("P1"), 1.0, 45000.0, 45001.0}};
  return d;
}

// True only when the query runs and exactly one schema object is named AjustesBaseDatos; the tests
// use its absence to show that nothing was written.
bool HayTabla() {
  QSqlQuery q(BaseDatos::Conexion());
  return q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'AjustesBaseDatos'")) && q.next() &&
         q.value(0).toInt() == 1;
}

}  // namespace

class TestMakespanConocido : public QObject {
  Q_OBJECT

 private slots:
  void unFicheroSinElValorSeAbreSinCambiar();
  void seOlvidaConElProblema_data();
  void seOlvidaConElProblema();
  void unaTransaccionDeshechaNoLoGuarda();
};


void TestMakespanConocido::unFicheroSinElValorSeAbreSinCambiar() {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Vieja.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  const QByteArray antes = Huella(ruta);
  // Opening and reading must not create the table: the hash after closing must match the hash
  // taken before.
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  QCOMPARE(Cota(), QStringLiteral("ninguna"));
  BaseDatos::Cerrar();
  QCOMPARE(Huella(ruta), antes);
  // Replacing or emptying a problem that has no value adds no table either.
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  // No third argument, so no value is given and none should be stored.
  QVERIFY(ProblemaBD::ReemplazarProblema(UnaPieza()));
  QVERIFY(OperacionesEnBloque::VaciarProblema());
  QVERIFY(!HayTabla());
  BaseDatos::Cerrar();
}

void TestMakespanConocido::seOlvidaConElProblema_data() {
  QTest::addColumn<QString>("orden");
  QTest::addColumn<QString>("queda");
  // Every row starts from a stored 55. Replacing the problem or emptying it all drops that value
  // unless a new one is given, while emptying only the orders or the routes keeps it.
  QTest::newRow("otro problema sin valor") << QStringLiteral("reemplazar") << QStringLiteral("ninguna");
  QTest::newRow("otro problema con su valor") << QStringLiteral("reemplazar 930") << QStringLiteral("930");
  QTest::newRow("nuevo problema") << QStringLiteral("vaciar problema") << QStringLiteral("ninguna");
  QTest::newRow("vaciar solo los pedidos") << QStringLiteral("vaciar pedidos") << QStringLiteral("55");
  QTest::newRow("vaciar las hojas de ruta") << QStringLiteral("vaciar hojas") << QStringLiteral("55");
}

void TestMakespanConocido::seOlvidaConElProblema() {
  QFETCH(QString, orden);
  QFETCH(QString, queda);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  // The third argument stores 55 as the known makespan together with the problem.
  QVERIFY2(ProblemaBD::ReemplazarProblema(UnaPieza(), &error, 55), qPrintable(error));
  QCOMPARE(Cota(), QStringLiteral("55"));
  // The last branch covers "vaciar hojas"; any unmatched order would also end up emptying the
  // routes.
  if (orden == QLatin1String("reemplazar"))
    QVERIFY(ProblemaBD::ReemplazarProblema(UnaPieza(), &error));
  else if (orden == QLatin1String("reemplazar 930"))
    QVERIFY(ProblemaBD::ReemplazarProblema(UnaPieza(), &error, 930));
  else if (orden == QLatin1String("vaciar problema"))
    QVERIFY(OperacionesEnBloque::Vaciar(Vaciado::Problema, &error));
  else if (orden == QLatin1String("vaciar pedidos"))
    QVERIFY(OperacionesEnBloque::Vaciar(Vaciado::Pedidos, &error));
  else
    QVERIFY(OperacionesEnBloque::Vaciar(Vaciado::HojaRuta, &error));
  QCOMPARE(Cota(), queda);
}

void TestMakespanConocido::unaTransaccionDeshechaNoLoGuarda() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  {
    QSqlDatabase db = BaseDatos::Conexion();
    // The block ends with no commit, so destroying the transaction is what the test relies on to
    // undo the write.
    Transaccion t(db);
    QVERIFY(t.Iniciada());
    QVERIFY(MakespanConocido::Escribir(db, 1231));
  }  // rolled back: the table itself is gone again
  QCOMPARE(Cota(), QStringLiteral("ninguna"));
  // The table's creation was part of the undone transaction, so no schema object is left behind
  // either.
  QVERIFY(!HayTabla());
}

QTEST_GUILESS_MAIN(TestMakespanConocido)
#include "tst_makespanconocido.moc"
