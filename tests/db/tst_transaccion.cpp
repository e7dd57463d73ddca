// SPDX-License-Identifier: GPL-3.0-or-later
// Transactions, alone and one inside another: what is written when each is
// confirmed or left unconfirmed.
#include <QTest>

#include "BaseDatosPrueba.h"
#include "SentenciasPrueba.h"
#include "db/Transaccion.h"

using namespace vorsel;
using namespace vorsel::prueba;

namespace {

bool Anade(const char* codigo) {
  return Sql(QStringLiteral("INSERT INTO Maquinas (CodMaquina, NMaq) VALUES (?, 0)"), {QString::fromLatin1(codigo)})
      .isEmpty();
}

QString Maquinas() {
  QSqlQuery q(BaseDatos::Conexion());
  q.exec(QStringLiteral("SELECT CodMaquina FROM Maquinas ORDER BY rowid"));
  QStringList l;
  while (q.next()) l << q.value(0).toString();
  return l.join(QLatin1Char(','));
}

}  // namespace

class TestTransaccion : public QObject {
  Q_OBJECT

 private slots:
  void anidadas_data();
  void anidadas();
  void sinBaseDeDatos();
};

void TestTransaccion::anidadas_data() {
  QTest::addColumn<bool>("confirmaDentro");
  QTest::addColumn<bool>("confirmaFuera");
  QTest::addColumn<QString>("quedan");
  QTest::newRow("ambas confirmadas") << true << true << "A,B";
  QTest::newRow("la de dentro deshecha") << false << true << "A";
  QTest::newRow("la de fuera deshecha") << true << false << "";
  QTest::newRow("ninguna confirmada") << false << false << "";
}

// The inner transaction is part of the outer one: undone alone it leaves
// what the outer one wrote before it; the outer one undone takes everything,
// also what the inner one confirmed.
void TestTransaccion::anidadas() {
  QFETCH(bool, confirmaDentro);
  QFETCH(bool, confirmaFuera);
  QFETCH(QString, quedan);
  BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  {
    Transaccion fuera(BaseDatos::Conexion());
    QVERIFY2(fuera.Iniciada(), qPrintable(fuera.Error()));
    QVERIFY(Anade("A"));
    {
      Transaccion dentro(BaseDatos::Conexion());
      QVERIFY2(dentro.Iniciada(), qPrintable(dentro.Error()));
      QVERIFY(Anade("B"));
      if (confirmaDentro) QVERIFY(dentro.Confirmar());
    }
    if (confirmaFuera) QVERIFY(fuera.Confirmar());
  }
  QCOMPARE(Maquinas(), quedan);
  // The connection is out of any transaction again: a new one starts.
  Transaccion otra(BaseDatos::Conexion());
  QVERIFY(otra.Iniciada());
}

void TestTransaccion::sinBaseDeDatos() {
  Transaccion t(QSqlDatabase{});
  QVERIFY(!t.Iniciada());
  QVERIFY(!t.Error().isEmpty());
  QString error;
  QVERIFY(!t.Confirmar(&error));
  QCOMPARE(error, t.Error());
}

QTEST_GUILESS_MAIN(TestTransaccion)
#include "tst_transaccion.moc"
