// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "BaseDatosPrueba.h"
#include "FilasPrueba.h"
#include "cli/Consola.h"
#include "cli/Despachador.h"
#include "cli/RegistroComandos.h"

using namespace vorsel::prueba;

namespace {

// Result of one in-process run of the command: estado starts at -1, so a run that never reached
// the dispatcher cannot be mistaken for a success (0) or for one of the failure statuses 1 and 2.
struct Salida {
  int estado = -1;
  QString salida;
  QString errores;
};

/// Runs "vorsel-cli generar --bd BASE args..." in this process.
Salida Generar(const QString& base, const QStringList& args) {
  Salida s;
  // Both streams write straight into the strings of s, so whatever the Consola prints ends up in
  // s.salida and s.errores.
  QTextStream out(&s.salida);
  QTextStream err(&s.errores);
  vorsel::cli::Consola consola(&out, &err);
  // The program's default registry, so "generar" resolves to the real command and not to a test
  // double.
  const auto registro = vorsel::cli::RegistroComandos::Predeterminado();
  // The command line is built as "generar --bd BASE" followed by args, so every case in this file
  // points at its own temporary database.
  s.estado = vorsel::cli::Despachador(registro).Ejecutar(
      QStringList{QStringLiteral("generar"), QStringLiteral("--bd"), base} + args, consola);
  // QTextStream buffers its writes; without these flushes the last text written through the
  // Consola may not yet be in the strings when s is returned.
  out.flush();
  err.flush();
  return s;
}

// Asks every generator for something. Pairs such as "--fases 2 4" are MIN MAX, as the error rows
// below spell out. "0,5" uses a decimal comma because init() makes es_ES the default locale; the
// row "punto en configuración con coma" shows that "0.5" is refused under that locale.
const QStringList kTodo{"--maquinas", "3", "--regla", "2", "--piezas", "5", "--fases", "2", "4",
                        "--tp", "10", "60", "--tu", "0,5", "5", "--pedidos", "80", "--lotes", "10", "20",
                        "--desde", "2023-03-15 08:00:00", "--hasta", "2023-03-16 15:00:00",
                        "--factores", "1", "2"};

}  // namespace

class TstComandoGenerar : public QObject {
  Q_OBJECT

 private slots:
  // Each test parses numbers under Spanish rules. cleanup() puts back the C locale so the setting
  // does not leak out of the test.
  void init() { QLocale::setDefault(QLocale(QStringLiteral("es_ES"))); }
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  // A wrong command line is refused before the database is touched.
  void errores_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("estado");
    QTest::addColumn<QString>("mensaje");
    // Status 2 marks a usage error. Only the last row returns 1, because its command line is well
    // formed.
    QTest::newRow("nada que generar") << QStringList{"--semilla", "1"} << 2 << "no hay nada que generar";
    QTest::newRow("un solo valor de --fases") << QStringList{"--fases", "2"} << 2
                                              << "faltan valores de la opción --fases (MIN MAX)";
    QTest::newRow("--fases=2") << QStringList{"--fases=2", "--piezas", "1"} << 2
                               << "la opción --fases lleva 2 valores";
    QTest::newRow("regla sin máquinas") << QStringList{"--regla", "3", "--piezas", "1"} << 2
                                        << "--regla: solo sirve junto con --maquinas";
    QTest::newRow("pedidos sin fechas") << QStringList{"--pedidos", "50"} << 2 << "--desde: hace falta";
    // 30 February does not exist, so the whole date-time text is quoted in the message.
    QTest::newRow("fecha imposible")
        << QStringList{"--desde", "2023-02-30 08:00:00", "--hasta", "2023-03-01 08:00:00"} << 2
        << "--desde: «2023-02-30 08:00:00» no es una fecha válida";
    // When only the time part is wrong, the message quotes just that part.
    QTest::newRow("hora imposible")
        << QStringList{"--desde", "2023-02-03 08:00:00", "--hasta", "2023-03-01 24:00:00"} << 2
        << "--hasta: «24:00:00» no es una hora válida";
    QTest::newRow("punto en configuración con coma") << QStringList{"--tu", "0.5", "5"} << 2
                                                     << "--tu: «0.5» no es un número válido";
    // A comma is a valid decimal separator here, yet --piezas takes only whole numbers.
    QTest::newRow("entero con decimales") << QStringList{"--piezas", "2,5"} << 2
                                          << "--piezas: «2,5» no es un número entero válido";
    QTest::newRow("semilla negativa") << QStringList{"--piezas", "2", "--semilla", "-1"} << 2
                                      << "--semilla: «-1» no es un número entero";
    // The rule number is refused only when it is looked up, so this is a command failure (1) and
    // not a usage error. errores() still requires the rows to be unchanged.
    QTest::newRow("regla que no existe") << QStringList{"--maquinas", "2", "--regla", "17"} << 1
                                         << "--regla: no hay ninguna regla con el número 17";
  }
  void errores() {
    QFETCH(QStringList, args);
    QFETCH(int, estado);
    QFETCH(QString, mensaje);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    // Snapshot of the problem rows, taken so the test can show that a refused command leaves them
    // untouched.
    const QStringList antes = FilasProblema();
    const Salida s = Generar(base.Ruta(), args);
    QCOMPARE(s.estado, estado);
    QVERIFY2(s.errores.contains(mensaje), qPrintable(s.errores));
    // A refused command prints nothing on standard output, not even the seed line.
    QVERIFY(s.salida.isEmpty());
    // Opens the file again in this process so that FilasProblema() reads what the command left on
    // disk.
    QVERIFY(vorsel::BaseDatos::AbrirBaseDatos(base.Ruta()));
    QCOMPARE(FilasProblema(), antes);
  }

  // The seed is printed; the same seed on the same starting database gives
  // the same rows, whether it was chosen or came from the clock.
  void semillaRepetible() {
    QStringList filas;
    QString semilla;
    // Three runs, each on a fresh database. The first has no --semilla, so its seed comes from the
    // clock. The second and third pass that printed seed back, and they must reproduce both the
    // seed line and every row.
    for (int vez = 0; vez < 3; ++vez) {
      BaseDatosPrueba base;
      QVERIFY(base.Valida());
      QStringList args = kTodo;
      if (vez > 0) args << QStringLiteral("--semilla") << semilla;
      const Salida s = Generar(base.Ruta(), args);
      QVERIFY2(s.estado == 0, qPrintable(s.errores));
      // The anchored pattern requires the seed to be the very first line of the output.
      const auto m = QRegularExpression(QStringLiteral("^Semilla: (\\d+)\n")).match(s.salida);
      QVERIFY2(m.hasMatch(), qPrintable(s.salida));
      if (vez == 0) semilla = m.captured(1);
      QCOMPARE(m.captured(1), semilla);
      // Machines and parts are exact counts taken from kTodo. The number of phases is drawn at
      // random, so only the label is checked.
      QVERIFY(s.salida.contains(QStringLiteral("\nMáquinas añadidas: 3\nPiezas añadidas: 5\nFases añadidas: ")));
      QVERIFY(vorsel::BaseDatos::AbrirBaseDatos(base.Ruta()));
      const QStringList problema = FilasProblema();
      if (vez == 0) filas = problema;
      QCOMPARE(problema, filas);
    }
    // Guards against the runs agreeing only because they all wrote nothing: the rows must include
    // the one FilasProblema() gives for machine M1.
    QVERIFY(filas.contains(QStringLiteral("M1||2|0")));
  }

  // With a fixed seed the whole transcript is fixed.
  void transcripcion() {
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    const Salida s = Generar(base.Ruta(), kTodo + QStringList{"--semilla", "12345"});
    // The stderr text is checked before the status, so a failure shows its message.
    QCOMPARE(s.errores, QString());
    QCOMPARE(s.estado, 0);
    QVERIFY(vorsel::BaseDatos::AbrirBaseDatos(base.Ruta()));
    // The counts are read back from the database because the number of phases and orders depends
    // on the draws. The transcript must agree with what was actually written. %2 appears twice, so
    // the recalculated delivery dates must equal the count of orders.
    const int fases = BaseDatosPrueba::Cuenta(QStringLiteral("HoraRuta"));
    const int pedidos = BaseDatosPrueba::Cuenta(QStringLiteral("Pedidos"));
    QCOMPARE(s.salida, QStringLiteral("Semilla: 12345\nMáquinas añadidas: 3\nPiezas añadidas: 5\n"
                                      "Fases añadidas: %1\nPedidos añadidos: %2\n"
                                      "Fechas de entrega recalculadas: %2\n")
                           .arg(fases)
                           .arg(pedidos));
  }

  // A generator that fails leaves its own table as it was, and undoes what
  // the generators before it wrote; the message says why.
  void pocasMaquinas_data() {
    // Parts inserted before the run, so a case can ask for phases without asking for parts.
    QTest::addColumn<QStringList>("piezas");  // already in the database
    QTest::addColumn<QStringList>("args");
    // Only the route generator runs, on part P1 with no machines.
    QTest::newRow("solo hojas de ruta") << QStringList{"P1"} << QStringList{"--fases", "2", "3", "--semilla", "4"};
    QTest::newRow("tras máquinas y piezas")
        << QStringList{} << QStringList{"--maquinas", "1", "--piezas", "2", "--fases", "2", "3", "--semilla", "4"};
  }
  void pocasMaquinas() {
    QFETCH(QStringList, piezas);
    QFETCH(QStringList, args);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    // An empty list adds nothing.
    QVERIFY(AnadirPiezas(piezas));
    const QStringList antes = FilasProblema();
    const Salida s = Generar(base.Ruta(), args);
    // A failure found while generating is status 1, not the usage status 2.
    QCOMPARE(s.estado, 1);
    QVERIFY2(s.errores.contains(QStringLiteral("al menos dos máquinas")), qPrintable(s.errores));
    QVERIFY(vorsel::BaseDatos::AbrirBaseDatos(base.Ruta()));
    // Identical rows prove that both the failing generator's table and those of earlier generators
    // were restored.
    QCOMPARE(FilasProblema(), antes);
  }
};

// Supplies main() without a GUI application and runs every private slot in declaration order.
QTEST_GUILESS_MAIN(TstComandoGenerar)
#include "tst_ComandoGenerar.moc"
