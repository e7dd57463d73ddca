// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the rows of a grid when there is no database or the
// database refuses a statement: each failure says why, in the table's name.
#include <QTest>

#include <functional>

#include "BaseDatosPrueba.h"
#include "SentenciasPrueba.h"
#include "db/ConsultaPaginada.h"
#include "db/Consultas.h"
#include "db/EstadoBase.h"
#include "db/FilasTabla.h"

using namespace vorsel;
using prueba::BaseDatosPrueba;

namespace {

// Column lookup over ReglasSec, passed wherever a call needs one; the calls that receive it must
// fail before they ever reach that table.
const BusquedaColumna kRegla{QStringLiteral("IdReglaSec"), QStringLiteral("ReglasSec"),
                             QStringLiteral("IdReglaSec"), QStringLiteral("ReglaSec")};

// Every CodMaquina in rowid order, so one comparison checks both the contents and the row count of
// the table after a refused statement.
QVariantList Maquinas() {
  return BaseDatosPrueba::Columna(QStringLiteral("SELECT CodMaquina FROM Maquinas ORDER BY rowid"));
}

}  // namespace

class TestFilasTabla : public QObject {
  Q_OBJECT

 private slots:
  void sinBaseDeDatos();
  void sentenciaRechazada_data();
  void sentenciaRechazada();
  void consultaQueFalla();
};

// Every read and write fails with the same message, and nothing is left in
// what it was asked to fill.
void TestFilasTabla::sinBaseDeDatos() {
  {
    // The test database lives only inside these braces, so when the calls below run the test
    // expects no database to be open.
    BaseDatosPrueba base;
    QVERIFY2(base.Valida(), qPrintable(base.Error()));
  }
  const QString tabla = QStringLiteral("Maquinas");
  // Rowids, options and keys start non-empty so the isEmpty checks at the end prove that a failing
  // call cleared them and did not just leave them untouched.
  QVector<qint64> rowids{1};
  QHash<qint64, QVariantList> filas;
  ResultadoConsulta todas;
  QList<QPair<QVariant, QVariant>> opciones{{1, 1}};
  qint64 rowid = 0;
  QVector<qint64> claves{1};
  // One empty row, which the page read is expected to leave exactly as it is, unlike the other
  // outputs, which are emptied.
  QVector<QVariantList> pagina(1);
  // Each case pairs a name, shown if that call unexpectedly succeeds, with a call that takes the
  // error out-parameter; EstadoBase::Abierta is included so the state check itself must report the
  // same text as the reads and writes.
  const QList<std::pair<const char*, std::function<bool(QString*)>>> casos = {
      {"EstadoBase::Abierta", [](QString* e) { return EstadoBase::Abierta(e); }},
      {"LeerRowids", [&](QString* e) { return FilasTabla::LeerRowids(tabla, {}, &rowids, e); }},
      {"LeerFilas", [&](QString* e) { return FilasTabla::LeerFilas(tabla, {kRegla}, {1}, &filas, e); }},
      {"LeerTodas", [&](QString* e) { return FilasTabla::LeerTodas(tabla, {}, &todas, e); }},
      {"LeerOpciones", [&](QString* e) { return FilasTabla::LeerOpciones(kRegla, &opciones, e); }},
      {"Insertar", [&](QString* e) { return FilasTabla::Insertar(tabla, {"CodMaquina"}, {"M1"}, &rowid, e); }},
      {"Actualizar", [&](QString* e) { return FilasTabla::Actualizar(tabla, 1, {"CodMaquina"}, {"M1"}, e); }},
      {"Borrar", [&](QString* e) { return FilasTabla::Borrar(tabla, 1, e); }},
      {"LeerClaves",
       [&](QString* e) {
         return ConsultaPaginada::LeerClaves(Consultas::OrdenarEventos(0), QStringLiteral("IdEvento"), &claves, e);
       }},
      {"LeerFilas de una página",
       [&](QString* e) {
         return ConsultaPaginada::LeerFilas(Consultas::OrdenarEventos(0), QStringLiteral("IdEvento"),
                                            Consultas::Definicion(Consulta::QEventos).columnas, {1}, &pagina, e);
       }},
  };
  for (const auto& [nombre, llamada] : casos) {
    QString error;
    QVERIFY2(!llamada(&error), nombre);
    // All ten cases must produce this exact text, so a call that words its own message differently
    // fails here.
    QCOMPARE(error, QStringLiteral("No hay ninguna base de datos abierta."));
  }
  QVERIFY(rowids.isEmpty());
  QVERIFY(filas.isEmpty());
  QVERIFY(opciones.isEmpty());
  QVERIFY(claves.isEmpty());
  // Compared with a one-row vector, not checked for emptiness: the page read fails without
  // resizing or clearing what it was given.
  QCOMPARE(pagina, QVector<QVariantList>(1));
}

void TestFilasTabla::sentenciaRechazada_data() {
  QTest::addColumn<QString>("operacion");
  QTest::addColumn<QString>("mensaje");
  // Insert and update share a prefix; delete says "de" rather than "en". Each prefix is matched
  // with startsWith, and the database's reason follows it.
  QTest::newRow("insertar") << "INSERT" << "No se ha podido guardar la fila en Maquinas: ";
  QTest::newRow("actualizar") << "UPDATE" << "No se ha podido guardar la fila en Maquinas: ";
  QTest::newRow("borrar") << "DELETE" << "No se ha podido borrar la fila de Maquinas: ";
}

// A statement the database refuses: false, the database's reason after the
// message, and the table as it was.
void TestFilasTabla::sentenciaRechazada() {
  QFETCH(QString, operacion);
  QFETCH(QString, mensaje);
  BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  // Seeds the only row, which the update and delete below address as rowid 1.
  QVERIFY(BaseDatosPrueba::Maquina(QStringLiteral("M1"), QStringLiteral("Torno"), 2));
  // The trigger fires only before the operation under test and aborts it with 'tabla protegida';
  // prueba::Sql returning an empty string is taken as the trigger being created.
  QCOMPARE(prueba::Sql(QStringLiteral("CREATE TRIGGER impide BEFORE %1 ON Maquinas BEGIN "
                                      "SELECT RAISE(ABORT, 'tabla protegida'); END")
                           .arg(operacion)),
           QString());
  const QStringList campos{QStringLiteral("CodMaquina")};
  const QVariantList valores{QStringLiteral("M2")};
  QString error;
  qint64 rowid = -1;
  // Picks the call from the row's operation; anything other than INSERT or UPDATE falls through to
  // Borrar.
  const bool hecho = operacion == QLatin1String("INSERT")   ? FilasTabla::Insertar(QStringLiteral("Maquinas"), campos,
                                                                                 valores, &rowid, &error)
                     : operacion == QLatin1String("UPDATE") ? FilasTabla::Actualizar(QStringLiteral("Maquinas"), 1,
                                                                                   campos, valores, &error)
                                                            : FilasTabla::Borrar(QStringLiteral("Maquinas"), 1, &error);
  QVERIFY(!hecho);
  QVERIFY2(error.startsWith(mensaje) && error.contains(QStringLiteral("tabla protegida")), qPrintable(error));
  // Still only M1: the insert did not add M2, the update did not rename M1 and the delete did not
  // remove it.
  QCOMPARE(Maquinas(), QVariantList{QStringLiteral("M1")});
}

// A query the database cannot run leaves no keys and says why.
void TestFilasTabla::consultaQueFalla() {
  BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  // Starts at 7 so the isEmpty check below shows the failed query cleared it.
  QVector<qint64> claves{7};
  QVERIFY(!ConsultaPaginada::LeerClaves(QStringLiteral("SELECT * FROM NoExiste"), QStringLiteral("Id"), &claves,
                                        &error));
  QVERIFY2(error.contains(QStringLiteral("NoExiste")), qPrintable(error));
  QVERIFY(claves.isEmpty());
  QVector<qint64> rowids{7};
  // The filter names NoExiste, so the statement fails inside the database; the message is expected
  // to start with the table name and a colon.
  QVERIFY(!FilasTabla::LeerRowids(QStringLiteral("Maquinas"), {QStringLiteral("NoExiste"), 1}, &rowids, &error));
  QVERIFY2(error.startsWith(QStringLiteral("Maquinas: ")), qPrintable(error));
  QVERIFY(rowids.isEmpty());
}

// Runs the slots with a non-GUI application object, which is enough for database work.
QTEST_GUILESS_MAIN(TestFilasTabla)
#include "tst_filastabla.moc"
