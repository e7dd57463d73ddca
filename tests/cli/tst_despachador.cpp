// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of vorsel-cli: splitting arguments, dispatching to a
// command, the help texts and the exit statuses.
#include "cli/ArgumentosComando.h"
#include "cli/Comando.h"
#include "cli/Consola.h"
#include "cli/Despachador.h"
#include "cli/RegistroComandos.h"

#include <QTest>

using namespace vorsel::cli;

namespace {

// Made the default locale before every slot, so the default number format uses a decimal comma.
// That is why "correcto" expects "1,5".
const QLocale kEs(QLocale::Spanish, QLocale::Spain);

// A command that writes its first argument and 1.5 in the command's number
// format, and fails when the argument is "falla".
class ComandoEco : public Comando {
 public:
  // Defaults to "eco". ayudaGeneralEnOrdenAlfabetico builds two of these under other names.
  explicit ComandoEco(QString nombre = QStringLiteral("eco")) : nombre_(std::move(nombre)) {}
  QString Nombre() const override { return nombre_; }
  QString Resumen() const override { return QStringLiteral("Resumen de ") + nombre_; }
  QString Descripcion() const override { return QStringLiteral("Descripción de ") + nombre_; }
  // One positional argument, A. A missing one gives "falta el argumento A", and a second one is
  // refused as surplus.
  QList<ArgumentoComando> Argumentos() const override { return {{QStringLiteral("A"), QStringLiteral("Un argumento.")}}; }
  // The boolean marks --bd as required: without it the dispatcher answers "falta la opción --bd
  // FICHERO.abs" and the usage line shows it outside [OPCIONES]. --rapido has no value name, so
  // "--rapido=si" is refused.
  QList<OpcionComando> Opciones() const override {
    return {{QStringLiteral("bd"), QStringLiteral("FICHERO.abs"), QStringLiteral("Base."), true},
            {QStringLiteral("rapido"), QString(), QStringLiteral("Una bandera."), false}};
  }
  // Prints "A|1.5 in the chosen format|value of bd", plus "|rapido" when that flag is given. For
  // example, "eco x --bd b" gives "x|1,5|b", while adding "--separador-decimal ." gives "x|1.5|b".
  // The argument "falla" reports an error instead. The dispatcher prefixes it with "vorsel-cli: "
  // and exits with 1.
  int Ejecutar(const ArgumentosComando& a, Consola& consola) const override {
    if (a.Posicional(0) == QLatin1String("falla")) {
      consola.Error(QStringLiteral("ha fallado."));
      return kSalidaError;
    }
    consola.Escribe(a.Posicional(0) + QLatin1Char('|') + a.FormatoNumeros().TextoNumero(1.5) +
                    QLatin1Char('|') + a.Valor(QStringLiteral("bd")) +
                    (a.Tiene(QStringLiteral("rapido")) ? QStringLiteral("|rapido") : QString()));
    return kSalidaCorrecta;
  }

 private:
  QString nombre_;
};

// Only bd and rapido are listed. The rows ayuda-corta and separador-coma show that Analizar also
// accepts help and separador-decimal on its own.
QList<OpcionComando> OpcionesDePrueba() { return ComandoEco().Opciones(); }

}  // namespace

class TestDespachador : public QObject {
  Q_OBJECT

 private slots:
  // No cleanup is defined, so the Spanish default stays in force after this test class.
  void init() { QLocale::setDefault(kEs); }

  void analizar_data();
  void analizar();
  void despachar_data();
  void despachar();
  void ayudaGeneralEnOrdenAlfabetico();
  void ayudaDeCadaComandoRegistrado();
  void leerFecha_data();
  void leerFecha();
};

void TestDespachador::analizar_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<bool>("valido");
  QTest::addColumn<QStringList>("posicionales");
  // Built by analizar() in the fixed order bd, help, rapido, separador-decimal. A flag shows an
  // empty value, as in "rapido=".
  QTest::addColumn<QStringList>("opciones");  // "nombre=valor", sorted by name
  QTest::addColumn<QString>("error");

  // Positionals and options may be mixed; positionals keep their order.
  QTest::newRow("posicionales-y-opcion") << QStringList{"a", "--bd", "x.abs", "b"} << true
                                          << QStringList{"a", "b"} << QStringList{"bd=x.abs"} << QString();
  QTest::newRow("opcion-con-igual") << QStringList{"--bd=x.abs", "a"} << true << QStringList{"a"}
                                    << QStringList{"bd=x.abs"} << QString();
  // Only the first '=' splits name from value.
  QTest::newRow("igual-dentro-del-valor") << QStringList{"--bd=a=b"} << true << QStringList{}
                                          << QStringList{"bd=a=b"} << QString();
  // The word after an option that takes a value is taken whole, even if it starts with '-'.
  QTest::newRow("valor-que-empieza-por-guion") << QStringList{"--bd", "-raro.abs"} << true << QStringList{}
                                               << QStringList{"bd=-raro.abs"} << QString();
  QTest::newRow("bandera") << QStringList{"--rapido", "a"} << true << QStringList{"a"} << QStringList{"rapido="}
                           << QString();
  // After "--", every word is positional, even one that looks like an option.
  QTest::newRow("doble-guion-acaba-las-opciones") << QStringList{"--", "--bd", "-x"} << true
                                                  << QStringList{"--bd", "-x"} << QStringList{} << QString();
  QTest::newRow("guion-solo-es-posicional") << QStringList{"-"} << true << QStringList{"-"} << QStringList{}
                                            << QString();
  // "-h" is stored under the long name help.
  QTest::newRow("ayuda-corta") << QStringList{"-h"} << true << QStringList{} << QStringList{"help="} << QString();
  QTest::newRow("separador-coma") << QStringList{"--separador-decimal", ","} << true << QStringList{}
                                  << QStringList{"separador-decimal=,"} << QString();

  // Error rows check only that the message contains the given text.
  QTest::newRow("desconocida") << QStringList{"--x"} << false << QStringList{} << QStringList{}
                               << "opción desconocida «--x»";
  QTest::newRow("corta-desconocida") << QStringList{"-x"} << false << QStringList{} << QStringList{}
                                     << "opción desconocida «-x»";
  // Three dashes is not a long option, so the word is reported as unknown.
  QTest::newRow("tres-guiones") << QStringList{"---bd", "a"} << false << QStringList{} << QStringList{}
                                << "opción desconocida";
  // The repeat is caught even when the two occurrences use different forms.
  QTest::newRow("repetida") << QStringList{"--bd", "a", "--bd=b"} << false << QStringList{} << QStringList{}
                            << "la opción --bd aparece más de una vez";
  QTest::newRow("sin-valor") << QStringList{"a", "--bd"} << false << QStringList{} << QStringList{}
                             << "falta el valor de la opción --bd";
  QTest::newRow("bandera-con-valor") << QStringList{"--rapido=si"} << false << QStringList{} << QStringList{}
                                     << "la opción --rapido no lleva valor";
  QTest::newRow("separador-punto-y-coma") << QStringList{"--separador-decimal", ";"} << false << QStringList{}
                                          << QStringList{} << "debe ser «,» o «.», no «;»";
  QTest::newRow("separador-vacio") << QStringList{"--separador-decimal="} << false << QStringList{}
                                   << QStringList{} << "debe ser «,» o «.»";
}

void TestDespachador::analizar() {
  QFETCH(QStringList, args);
  QFETCH(bool, valido);
  QFETCH(QStringList, posicionales);
  QFETCH(QStringList, opciones);
  QFETCH(QString, error);
  ArgumentosComando a;
  QString mensaje;
  // Analizar returns false and fills mensaje on failure. When it fails, nothing else about a is
  // checked.
  QCOMPARE(a.Analizar(args, OpcionesDePrueba(), &mensaje), valido);
  if (!valido) {
    QVERIFY2(mensaje.contains(error), qPrintable(mensaje));
    return;
  }
  QCOMPARE(a.Posicionales(), posicionales);
  QStringList leidas;
  // The names are visited in the same order as the expected list, so the comparison does not
  // depend on how a stores its options.
  for (const QString& nombre : {QStringLiteral("bd"), QStringLiteral("help"), QStringLiteral("rapido"),
                                QStringLiteral("separador-decimal")})
    if (a.Tiene(nombre)) leidas << nombre + QLatin1Char('=') + a.Valor(nombre);
  QCOMPARE(leidas, opciones);
}

void TestDespachador::despachar_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("salida");
  QTest::addColumn<QString>("texto");    // a part of standard output
  QTest::addColumn<QString>("errores");  // a part of standard error

  // Statuses: 0 success, 1 the command failed, 2 usage error.
  QTest::newRow("sin-comando") << QStringList{} << 2 << QString() << "vorsel-cli: falta el comando.";
  QTest::newRow("ayuda-general") << QStringList{"--help"} << 0 << "Resumen de eco" << QString();
  // "-h" before a command name still gives the general help, not the help for eco.
  QTest::newRow("ayuda-general-corta") << QStringList{"-h", "eco"} << 0 << "Comandos:" << QString();
  // --help after the command prints that command's help even though the required --bd is missing.
  QTest::newRow("ayuda-del-comando") << QStringList{"eco", "x", "--help"} << 0
                                     << "Uso: vorsel-cli eco A --bd FICHERO.abs [OPCIONES]" << QString();
  QTest::newRow("correcto") << QStringList{"eco", "x", "--bd", "b"} << 0 << "x|1,5|b" << QString();
  QTest::newRow("separador-detras") << QStringList{"eco", "x", "--bd", "b", "--separador-decimal", "."} << 0
                                    << "x|1.5|b" << QString();
  // The separator may go before or after the command name, but giving it in both places counts as
  // a repeat, as the next row shows.
  QTest::newRow("separador-delante") << QStringList{"--separador-decimal", ".", "eco", "x", "--bd", "b"} << 0
                                     << "x|1.5|b" << QString();
  QTest::newRow("separador-delante-con-igual") << QStringList{"--separador-decimal=.", "eco", "--bd=b", "x", "--rapido"}
                                               << 0 << "x|1.5|b|rapido" << QString();
  QTest::newRow("separador-dos-veces") << QStringList{"--separador-decimal", ".", "eco", "x", "--bd", "b",
                                                      "--separador-decimal", ","}
                                       << 2 << QString() << "aparece más de una vez";
  QTest::newRow("falta-argumento") << QStringList{"eco", "--bd", "b"} << 2 << QString()
                                   << "vorsel-cli: eco: falta el argumento A.";
  QTest::newRow("sobra-argumento") << QStringList{"eco", "x", "y", "--bd", "b"} << 2 << QString()
                                   << "sobra el argumento «y»";
  QTest::newRow("falta-opcion-obligatoria") << QStringList{"eco", "x"} << 2 << QString()
                                            << "falta la opción --bd FICHERO.abs";
  QTest::newRow("comando-desconocido") << QStringList{"nada"} << 2 << QString() << "comando desconocido «nada»";
  // An option that belongs to the command is refused before the command name; only
  // separador-decimal may go there.
  QTest::newRow("opcion-del-comando-delante") << QStringList{"--bd", "b", "eco", "x"} << 2 << QString()
                                              << "delante del comando";
  // A usage error ends by pointing to the command's own help.
  QTest::newRow("remite-a-la-ayuda") << QStringList{"eco"} << 2 << QString()
                                     << "Escriba «vorsel-cli eco --help» para ver la ayuda.";
  QTest::newRow("el-comando-falla") << QStringList{"eco", "falla", "--bd", "b"} << 1 << QString()
                                    << "vorsel-cli: ha fallado.";
}

void TestDespachador::despachar() {
  QFETCH(QStringList, args);
  QFETCH(int, salida);
  QFETCH(QString, texto);
  QFETCH(QString, errores);
  RegistroComandos registro;
  // A registry holding only eco, so these rows do not depend on the program's real commands.
  registro.Registrar(std::make_unique<ComandoEco>());
  QString out;
  QString err;
  QTextStream so(&out);
  QTextStream se(&err);
  Consola consola(&so, &se);
  QCOMPARE(Despachador(registro).Ejecutar(args, consola), salida);
  QVERIFY2(out.contains(texto), qPrintable(out));
  QVERIFY2(err.contains(errores), qPrintable(err));
  // Success writes nothing to stderr, and a usage error writes nothing to stdout.
  if (salida == kSalidaCorrecta) QVERIFY2(err.isEmpty(), qPrintable(err));
  if (salida == kSalidaUso) QVERIFY2(out.isEmpty(), qPrintable(out));
}

void TestDespachador::ayudaGeneralEnOrdenAlfabetico() {
  RegistroComandos registro;
  // zeta is registered before alfa, so finding alfa first shows that the help sorts commands by
  // name rather than by registration order.
  registro.Registrar(std::make_unique<ComandoEco>(QStringLiteral("zeta")));
  registro.Registrar(std::make_unique<ComandoEco>(QStringLiteral("alfa")));
  const QString ayuda = Despachador(registro).AyudaGeneral();
  QVERIFY(ayuda.startsWith(QStringLiteral("Uso: vorsel-cli COMANDO")));
  QVERIFY(ayuda.indexOf(QStringLiteral("  alfa")) >= 0);
  QVERIFY(ayuda.indexOf(QStringLiteral("  alfa")) < ayuda.indexOf(QStringLiteral("  zeta")));
  QVERIFY(ayuda.contains(QStringLiteral("--separador-decimal , | .")));
  // Every line must fit in 79 columns.
  for (const QString& linea : ayuda.split(QLatin1Char('\n')))
    QVERIFY2(linea.size() <= 79, qPrintable(linea));
}

// Every command of the program has a help that names it, its arguments and
// its options, in lines that fit a terminal.
void TestDespachador::ayudaDeCadaComandoRegistrado() {
  // The four named commands must exist. The loop then checks every registered command, including
  // ones not named here.
  const RegistroComandos registro = RegistroComandos::Predeterminado();
  for (const QString& nombre : {QStringLiteral("crear-bd"), QStringLiteral("importar"),
                                QStringLiteral("exportar-problema"), QStringLiteral("exportar")})
    QVERIFY2(registro.Buscar(nombre), qPrintable(nombre));
  for (const Comando* c : registro.Comandos()) {
    const QString ayuda = Despachador::AyudaComando(*c);
    QVERIFY2(ayuda.startsWith(QStringLiteral("Uso: vorsel-cli ") + c->Nombre()), qPrintable(ayuda));
    QVERIFY2(!c->Resumen().isEmpty(), qPrintable(c->Nombre()));
    for (const auto& a : c->Argumentos()) QVERIFY2(ayuda.contains(a.nombre), qPrintable(ayuda));
    for (const auto& o : c->Opciones()) QVERIFY2(ayuda.contains(QStringLiteral("--") + o.nombre), qPrintable(ayuda));
    // Each command's help also documents the two options the dispatcher adds itself.
    QVERIFY(ayuda.contains(QStringLiteral("--separador-decimal")));
    QVERIFY(ayuda.contains(QStringLiteral("-h, --help")));
    for (const QString& linea : ayuda.split(QLatin1Char('\n')))
      QVERIFY2(linea.size() <= 79, qPrintable(c->Nombre() + QStringLiteral(": ") + linea));
  }
}

void TestDespachador::leerFecha_data() {
  QTest::addColumn<QString>("texto");
  // A day count with a fraction of a day. For example, 08:30:15 is 30615 s, and 30615 / 86400 ≈
  // 0.35434, so the value is 45000.35434 on 15 March.
  QTest::addColumn<double>("dias");  // -1: refused
  QTest::addColumn<QString>("error");
  // 26 March 2023 is day 45011; in Madrid 02:00 to 03:00 of that night
  // does not exist on the clock.
  QTest::newRow("fecha y hora") << "2023-03-15 08:30:15" << 45000 + (8 * 3600 + 30 * 60 + 15) / 86400.0 << "";
  QTest::newRow("sin segundos") << "2023-03-15 08:30" << 45000 + 8.5 / 24 << "";
  QTest::newRow("una cifra de hora") << "2023-03-15 8:30:00" << 45000 + 8.5 / 24 << "";
  QTest::newRow("solo la fecha") << "2023-03-15" << 45000.0 << "";
  // 02:30 is read as written, 45011 + 2.5/24 ≈ 45011.10417, even though Madrid clocks skip that
  // hour.
  QTest::newRow("hueco del cambio de hora") << "2023-03-26 02:30:00" << 45011 + 2.5 / 24 << "";
  // The repeated autumn hour maps to a single value, because no time zone is applied.
  QTest::newRow("hora repetida del cambio de hora") << "2023-10-29 02:30:00" << 45228 + 2.5 / 24 << "";
  QTest::newRow("31 de febrero") << "2023-02-31 08:00:00" << -1.0 << "«2023-02-31 08:00:00» no es una fecha válida";
  QTest::newRow("hora 24") << "2023-03-15 24:00:00" << -1.0 << "«24:00:00» no es una hora válida";
  QTest::newRow("minutos 60") << "2023-03-15 08:60" << -1.0 << "«08:60» no es una hora válida";
  // Only year-month-day order is accepted.
  QTest::newRow("día y mes al revés") << "15/03/2023 08:00" << -1.0 << "no es una fecha válida";
  QTest::newRow("vacía") << "" << -1.0 << "no es una fecha válida";
}

// The command line reads plain calendar dates and wall-clock times: the
// machine's time zone plays no part, not even in a summer-time gap.
void TestDespachador::leerFecha() {
  QFETCH(QString, texto);
  QFETCH(double, dias);
  QFETCH(QString, error);
  // TZ is set to a zone with summer time only for the read, so a conversion through local time
  // would shift the gap rows. It is restored straight afterwards, before any check can return
  // early.
  const QByteArray zona = qgetenv("TZ");
  qputenv("TZ", "Europe/Madrid");
  // The result either holds valor() or reports error(); its truth value tells which.
  const auto leida = ArgumentosComando::LeerFecha(texto);
  qputenv("TZ", zona);
  if (dias < 0) {
    QVERIFY(!leida);
    QVERIFY2(leida.error().contains(error), qPrintable(leida.error()));
    return;
  }
  QVERIFY2(leida, qPrintable(leida.error()));
  // QCOMPARE on doubles uses a fuzzy comparison, so fractions such as 8.5/24 match despite
  // rounding.
  QCOMPARE(leida.valor(), dias);
}

// Supplies main() without a GUI application and runs every private slot.
QTEST_GUILESS_MAIN(TestDespachador)
#include "tst_despachador.moc"
