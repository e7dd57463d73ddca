// SPDX-License-Identifier: GPL-3.0-or-later
// Every kind of bad input given to vorsel-cli: a Spanish message on stderr, a
// non-zero exit status, and the database as it was.
#include "Apoyo.h"

#include "db/BaseDatos.h"
#include "db/ProblemaBD.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace vorsel;
using namespace vorsel::prueba;

namespace {

// An empty array when the file cannot be read, so two unreadable files compare equal.
QByteArray Huella(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// A failed QVERIFY here returns from this helper only; Qt still marks the test as failed.
void Escribir(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The example problem of two machines and two parts, with comma decimals.
const char* const kBueno =
    "M\xe1quinas\r\n2\r\nM1\t\t2\r\nM2\t\t2\r\nPiezas\r\n2\r\nA\t\t255\r\nB\t\t65280\r\n"
    "HojaRuta\r\n4\r\nA\tM1\t1\t10\t1\r\nA\tM2\t2\t0\t2\r\nB\tM1\t1\t5\t2\r\nB\tM2\t2\t0\t1\r\n"
    "Pedidos\r\n2\r\nA\t5\t39521,3333333333\t39522\r\nB\t5\t39521,3333333333\t39522\r\n";

}  // namespace

// One data-driven test: each row runs vorsel-cli once against a freshly made database and checks
// the message, the exit status and that the stored problem is untouched.
class tst_EntradasErroneas : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void entradaErronea_data();
  void entradaErronea();

 private:
  QTemporaryDir dir_;
};

// Child processes inherit these variables, so vorsel-cli runs in the Spanish locale that the
// expected messages are written in.
void tst_EntradasErroneas::initTestCase() {
  QVERIFY(dir_.isValid());
  qputenv("LANG", "es_ES.UTF-8");
  qputenv("LC_ALL", "es_ES.UTF-8");
}

void tst_EntradasErroneas::entradaErronea_data() {
  QTest::addColumn<QStringList>("argumentos");  // @BD@ = the database, @TLX@ = the problem file
  QTest::addColumn<QByteArray>("fichero");      // content of @TLX@ (empty: not written)
  QTest::addColumn<QString>("mensaje");         // a piece the message must hold
  QTest::addColumn<bool>("calculoParcial");     // the rows of a stopped calculation may stay

  const QByteArray bueno(kBueno);
  // Copies the good file and replaces every occurrence of de; each pattern below matches one place
  // only, e.g. the date pattern matches the A order because the B line follows it.
  auto cambia = [&](const char* de, const char* a) { return QByteArray(bueno).replace(de, a); };

  QTest::newRow("fichero que no existe") << QStringList{"importar", "@DIR@/no_existe.tlx", "--bd", "@BD@"}
                                         << QByteArray() << "no existe" << false;
  QTest::newRow("base de datos que no existe") << QStringList{"importar", "@TLX@", "--bd", "@DIR@/no.abs"}
                                               << bueno << "no existe" << false;
  QTest::newRow("no es una base de datos") << QStringList{"importar", "@TLX@", "--bd", "@TLX@"}
                                           << bueno << "base de datos" << false;
  QTest::newRow("base de datos bloqueada") << QStringList{"importar", "@TLX@", "--bd", "@BLOQUEADA@"}
                                           << bueno << "base de datos" << false;
  QTest::newRow("cuenta errónea") << QStringList{"importar", "@TLX@", "--bd", "@BD@"}
                                  << cambia("Piezas\r\n2\r\n", "Piezas\r\ndos\r\n") << "Línea 6, número de filas" << false;
  QTest::newRow("cuenta negativa") << QStringList{"importar", "@TLX@", "--bd", "@BD@"}
                                   << cambia("Piezas\r\n2\r\n", "Piezas\r\n-2\r\n") << "Línea 6, número de filas" << false;
  QTest::newRow("número con el otro separador") << QStringList{"importar", "@TLX@", "--bd", "@BD@"}
                                                << cambia("39521,3333333333\t39522\r\nB", "39521.3333333333\t39522\r\nB")
                                                << "Línea 17, campo 3 (FechaPedido)" << false;
  QTest::newRow("línea corta") << QStringList{"importar", "@TLX@", "--bd", "@BD@"}
                               << cambia("A\tM2\t2\t0\t2\r\n", "A\tM2\t2\r\n") << "Línea 12" << false;
  QTest::newRow("final prematuro") << QStringList{"importar", "@TLX@", "--bd", "@BD@"}
                                   << cambia("Pedidos\r\n2\r\n", "Pedidos\r\n3\r\n") << "Línea 19" << false;
  // Calculations run on the database in place, which holds the case's problem.
  QTest::newRow("lote fuera de rango") << QStringList{"calcular", "@BD@"}
                                       << cambia("A\t5\t", "A\t70000\t") << "70000" << false;
  // An unknown machine in a route may stop a calculation after some rows are written, so only the
  // problem, not the whole file, must stay as it was.
  QTest::newRow("ruta con máquina inexistente") << QStringList{"calcular", "@BD@"}
                                                << cambia("B\tM2\t2\t0\t1", "B\tM9\t2\t0\t1") << "M9" << true;
  // A valid problem with an impossible --hasta date; the message must name the option.
  QTest::newRow("fecha que no se entiende") << QStringList{"calcular", "@BD@", "--hasta", "31/13/2008 25:00"}
                                            << bueno << "--hasta" << false;
  // Generators: a count no computer holds is refused before anything is
  // allocated; a run that fails part-way adds nothing at all.
  QTest::newRow("número de máquinas enorme") << QStringList{"generar", "--bd", "@BD@", "--maquinas", "2147483647"}
                                             << QByteArray() << "--maquinas: 2147483647 máquinas no caben" << false;
  QTest::newRow("número de piezas enorme") << QStringList{"generar", "--bd", "@BD@", "--piezas", "2147483647"}
                                           << QByteArray() << "--piezas: 2147483647 piezas no caben" << false;
  // @VACIA@ skips the import, so the database holds no problem; its encoded problem must still be
  // non-empty bytes for the check made before the run to pass.
  QTest::newRow("generar con una sola máquina")
      << QStringList{"generar", "--bd", "@VACIA@", "--maquinas", "1", "--piezas", "3", "--fases", "2", "4",
                     "--semilla", "7"}
      << QByteArray() << "No se ha añadido nada" << false;
}

void tst_EntradasErroneas::entradaErronea() {
  QFETCH(QStringList, argumentos);
  QFETCH(QByteArray, fichero);
  QFETCH(QString, mensaje);
  QFETCH(bool, calculoParcial);

  // A database holding the good problem, and the input file of this case.
  const QString bd = dir_.filePath(QStringLiteral("%1.abs").arg(QTest::currentDataTag()));
  const QString tlx = dir_.filePath(QStringLiteral("%1.tlx").arg(QTest::currentDataTag()));
  // Removed first so that Crear always starts from no file, even when the function runs again.
  QFile::remove(bd);
  // Calculation rows import the case's own file, because the calculation reads the stored problem;
  // other rows import the good file and get the case's file written afterwards.
  const bool calculo = argumentos.first() == QLatin1String("calcular");
  // @VACIA@ is the database without any problem in it.
  const bool vacia = argumentos.contains(QStringLiteral("@VACIA@"));
  Escribir(tlx, calculo ? fichero : QByteArray(kBueno));
  QString error;
  QVERIFY2(BaseDatos::Crear(bd, &error), qPrintable(error));
  if (!vacia) {
    // Loaded through vorsel-cli itself; for calculation rows this import has to accept the faulty
    // problem, which only the calculation refuses.
    const Salida carga = Ejecutar({"importar", tlx, "--bd", bd});
    QVERIFY2(carga.estado == 0, qPrintable(carga.errores));
  }
  // An empty fichero leaves the good problem in the file.
  if (!calculo && !fichero.isEmpty()) Escribir(tlx, fichero);

  // Read before the replacements below, which remove the token.
  const bool bloquear = argumentos.contains(QStringLiteral("@BLOQUEADA@"));
  for (QString& a : argumentos)
    a.replace("@BD@", bd).replace("@VACIA@", bd).replace("@BLOQUEADA@", bd).replace("@TLX@", tlx).replace("@DIR@", dir_.path());

  // Snapshots of the problem and of the whole file, taken before the run and before this process
  // holds the database.
  const QByteArray problemaAntes = ProblemaDe(bd);
  const QByteArray huellaAntes = Huella(bd);
  QVERIFY(!problemaAntes.isEmpty());

  // Another program holding the database: this test process.
  if (bloquear) QVERIFY2(BaseDatos::AbrirBaseDatos(bd, &error), qPrintable(error));
  const Salida s = Ejecutar(argumentos);
  // Closed only after the child has ended, so the hold lasts the whole run.
  if (bloquear) BaseDatos::Cerrar();

  // Greater than 0 rules out both success (0) and a crash or kill (-1).
  QVERIFY2(s.estado > 0, qPrintable(QStringLiteral("estado %1, salida: %2").arg(s.estado).arg(s.salida)));
  QVERIFY2(s.errores.contains(mensaje), qPrintable(s.errores));
  QCOMPARE(ProblemaDe(bd), problemaAntes);
  // Exact bytes are compared only where no partial calculation may have written.
  if (!calculoParcial) QCOMPARE(Huella(bd), huellaAntes);
}

QTEST_GUILESS_MAIN(tst_EntradasErroneas)
#include "tst_EntradasErroneas.moc"
