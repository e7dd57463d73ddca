// SPDX-License-Identifier: GPL-3.0-or-later
// Emptying commands and giving one rule to every machine.
#include <QTest>

#include "BaseDatosPrueba.h"
#include "SentenciasPrueba.h"
#include "db/OperacionesEnBloque.h"

using namespace vorsel;

// Registers Vaciado with Qt's meta-type system, which QTest::addColumn and QFETCH need in order to
// carry it as a data column.
Q_DECLARE_METATYPE(vorsel::Vaciado)

namespace {

// These are the tables whose row counts are compared before and after each operation. ReglasSec
// and RegPedBuf appear in no expected list below, so the comparisons show that emptying leaves
// them alone.
const QStringList kTablas = {"Maquinas", "Piezas",     "HoraRuta", "Pedidos",
                             "ReglasSec", "Eventos", "ProgTareas", "RegPedBuf"};

/// A problem with results in every table.
QStringList ProblemaConResultados() {
  // The example problem is loaded first, then result rows in Eventos, ProgTareas and RegPedBuf.
  // Each of the eight tables therefore starts with rows, so an emptied table can be told from one
  // that was already empty.
  QStringList s = prueba::EjemploEnSql();
  s << QStringLiteral("INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) "
                      "VALUES (1, 1, 1, 1, 1, 1, 1), (2, 1, 1, 1, 2, 1, 1)")
    << QStringLiteral("INSERT INTO ProgTareas (NMaq, CodMaquina, CodPieza, Inicio, Fin, ColorPieza, IdPedido) "
                      "VALUES (1, 'M1', 'A', 1, 2, 255, 1)")
    << QStringLiteral("INSERT INTO RegPedBuf (NMaq, Fecha, NumPedidos) VALUES (1, 1, 1), (1, 2, 0)");
  return s;
}

// Returns the row count of each table in kTablas, keyed by name. Two snapshots then compare with
// one QCOMPARE, and a mismatch names the table.
QMap<QString, int> Filas() {
  QMap<QString, int> m;
  for (const auto& t : kTablas) m.insert(t, prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM ") + t).toInt());
  return m;
}

}  // namespace

class TestOperacionesEnBloque : public QObject {
  Q_OBJECT

 private slots:
  void vaciar_data();
  void vaciar();
  void vaciarEsTodoONada_data();
  void vaciarEsTodoONada();
  void asignarReglaATodas();
  void sinBaseDatos();
};

void TestOperacionesEnBloque::vaciar_data() {
  QTest::addColumn<Vaciado>("vaciado");
  // The lists are compared as lists, so their order is part of what TablasDe must return, not only
  // their contents.
  QTest::addColumn<QStringList>("vacias");
  // Emptying the whole problem clears six tables but keeps ReglasSec and RegPedBuf. Emptying
  // machines also clears HoraRuta, and emptying parts also clears HoraRuta and Pedidos.
  QTest::newRow("Nuevo problema") << Vaciado::Problema
                                  << QStringList{"ProgTareas", "Eventos", "Pedidos", "HoraRuta", "Maquinas", "Piezas"};
  QTest::newRow("Máquinas") << Vaciado::Maquinas << QStringList{"HoraRuta", "Maquinas"};
  QTest::newRow("Piezas") << Vaciado::Piezas << QStringList{"HoraRuta", "Pedidos", "Piezas"};
  QTest::newRow("Hoja de Ruta") << Vaciado::HojaRuta << QStringList{"HoraRuta"};
  QTest::newRow("Pedidos") << Vaciado::Pedidos << QStringList{"Pedidos"};
}

void TestOperacionesEnBloque::vaciar() {
  QFETCH(Vaciado, vaciado);
  QFETCH(QStringList, vacias);
  QCOMPARE(OperacionesEnBloque::TablasDe(vaciado), vacias);

  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(ProblemaConResultados(), &error), qPrintable(error));
  // The expected counts are the current ones with only the listed tables set to zero. For Pedidos,
  // for example, every other table must keep the rows ProblemaConResultados put there.
  auto esperado = Filas();
  for (const auto& t : vacias) esperado[t] = 0;
  QVERIFY2(OperacionesEnBloque::Vaciar(vaciado, &error), qPrintable(error));
  QCOMPARE(Filas(), esperado);
}

// Reuses the same rows, so each kind of emptying is also tried against a table that refuses it.
void TestOperacionesEnBloque::vaciarEsTodoONada_data() { vaciar_data(); }

void TestOperacionesEnBloque::vaciarEsTodoONada() {
  QFETCH(Vaciado, vaciado);
  QFETCH(QStringList, vacias);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(ProblemaConResultados(), &error), qPrintable(error));
  // The last table of the command refuses to be emptied.
  QCOMPARE(prueba::Sql(QStringLiteral("CREATE TRIGGER impide BEFORE DELETE ON %1 BEGIN "
                                      "SELECT RAISE(ABORT, 'tabla protegida'); END")
                           .arg(vacias.last())), QString());
  const auto antes = Filas();
  // Vaciar must return false, pass on the abort text and leave every count as it was. Deletions
  // already done on earlier tables of the list therefore have to be undone; for a one-table list,
  // the refusing table is the only one.
  QVERIFY(!OperacionesEnBloque::Vaciar(vaciado, &error));
  QVERIFY2(error.contains(QStringLiteral("tabla protegida")), qPrintable(error));
  QCOMPARE(Filas(), antes);
}

void TestOperacionesEnBloque::asignarReglaATodas() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  // The machines start with three kinds of rule value, a number, NULL and 0, so the update has to
  // reach each row whatever it held.
  QVERIFY2(prueba::Ejecuta({QStringLiteral("INSERT INTO Maquinas (CodMaquina, IdReglaSec) VALUES "
                                           "('M1', 3), ('M2', NULL), ('M3', 0)")},
                           &error),
           qPrintable(error));
  QVERIFY2(OperacionesEnBloque::AsignarReglaATodas(12, &error), qPrintable(error));
  // In SQLite, concatenating with a NULL IdReglaSec gives NULL, which group_concat skips, so a row
  // the update missed would drop out of this text.
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT group_concat(CodMaquina || '=' || IdReglaSec, ' ') "
                                        "FROM (SELECT * FROM Maquinas ORDER BY rowid)")),
           QVariant(QStringLiteral("M1=12 M2=12 M3=12")));
  // ReglasSec is expected to hold 16 rows afterwards.
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM ReglasSec")).toInt(), 16);
}

void TestOperacionesEnBloque::sinBaseDatos() {
  QString error;
  // No BaseDatosPrueba is created here, so no database is open and both calls have to fail with
  // the same message.
  QVERIFY(!OperacionesEnBloque::VaciarProblema(&error));
  QCOMPARE(error, QStringLiteral("No hay ninguna base de datos abierta."));
  // Cleared so that the second comparison proves the message came from AsignarReglaATodas and was
  // not left over from the first call.
  error.clear();
  QVERIFY(!OperacionesEnBloque::AsignarReglaATodas(2, &error));
  QCOMPARE(error, QStringLiteral("No hay ninguna base de datos abierta."));
}

QTEST_GUILESS_MAIN(TestOperacionesEnBloque)
#include "tst_operacionesenbloque.moc"
