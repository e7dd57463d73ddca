// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and finding the database at start-up.
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

#include "db/Ajustes.h"
#include "db/BaseDatos.h"

using namespace vorsel;

namespace {

// Opens the file for writing, which creates it or empties it, and succeeds only if every byte was
// written; empty content counts as success as soon as the file opens.
bool Escribe(const QString& ruta, const QByteArray& contenido) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

// Returns the whole file, or the marker "<no existe>" when it cannot be opened, so a "before" and
// "after" snapshot can be compared even when no file was there.
QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// Lists only files, hidden ones included, sorted by name; folders are left out, and tests compare
// the result against literal lists in this order.
QStringList Ficheros(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

/// Files given as "name=content" lines ("name/" makes a folder).
void Prepara(const QString& carpeta, const QStringList& ficheros) {
  // Each entry makes one file or one folder in carpeta; later entries with the same name overwrite
  // earlier ones.
  for (const auto& f : ficheros) {
    // A trailing slash means a folder: "Vorsel.INI/" makes a folder called Vorsel.INI.
    if (f.endsWith(QLatin1Char('/'))) {
      QDir(carpeta).mkdir(f.chopped(1));
      continue;
    }
    // Splits at the first '=' only, so the content may hold '=' itself: "Vorsel.INI=/a.abs" gives
    // the file Vorsel.INI with the bytes "/a.abs", written as UTF-8.
    const qsizetype igual = f.indexOf(QLatin1Char('='));
    Escribe(QDir(carpeta).filePath(f.left(igual)), f.mid(igual + 1).toUtf8());
  }
}

}  // namespace

// Each test with a _data method runs once per row of that table.
class TestAjustes : public QObject {
  Q_OBJECT

 private slots:
  void leer_data();
  void leer();
  void guardar_data();
  void guardar();
  void abrirAlArrancar_data();
  void abrirAlArrancar();
  void mismaCarpetaUnSoloFichero();
  void abrirInstalado_data();
  void abrirInstalado();
  void carpetaEscribible_data();
  void carpetaEscribible();
};

// Only the first line counts and it may end in CR, LF or CRLF; a leading UTF-8 BOM is dropped; the
// file name matches in any case, with Vorsel.INI preferred when both spellings exist; anything
// else gives an empty path.
void TestAjustes::leer_data() {
  QTest::addColumn<QStringList>("ficheros");
  QTest::addColumn<QString>("ruta");
  QTest::newRow("sin fichero") << QStringList{} << "";
  QTest::newRow("Vorsel.INI") << QStringList{"Vorsel.INI=/datos/taller.abs\r\n"} << "/datos/taller.abs";
  QTest::newRow("vacío") << QStringList{"Vorsel.INI="} << "";
  // An empty first line gives an empty path even though the second line names a database.
  QTest::newRow("primera línea vacía") << QStringList{"Vorsel.INI=\n/datos/taller.abs\n"} << "";
  QTest::newRow("sólo cuenta la línea 1") << QStringList{"Vorsel.INI=/a.abs\n/b.abs\n"} << "/a.abs";
  QTest::newRow("retorno de carro solo") << QStringList{"Vorsel.INI=/a.abs\r/b.abs\r"} << "/a.abs";
  QTest::newRow("sin fin de línea") << QStringList{"Vorsel.INI=/a b/c.abs"} << "/a b/c.abs";
  QTest::newRow("con BOM") << QStringList{"Vorsel.INI=\xEF\xBB\xBF/año/c.abs\n"} << "/año/c.abs";
  QTest::newRow("escrito como Vorsel.ini") << QStringList{"Vorsel.ini=/b.abs\n"} << "/b.abs";
  QTest::newRow("otra caja") << QStringList{"VORSEL.ini=/c.abs\n"} << "/c.abs";
  QTest::newRow("Vorsel.INI antes que Vorsel.ini") << QStringList{"Vorsel.ini=/b.abs", "Vorsel.INI=/a.abs"}
                                                   << "/a.abs";
  // A folder with the settings name is not read as settings.
  QTest::newRow("carpeta con ese nombre") << QStringList{"Vorsel.INI/"} << "";
  QTest::newRow("otro nombre") << QStringList{"Vorsel.ini.bak=/a.abs"} << "";
}

// Every row gets a fresh temporary program folder, so no file carries over from one row to the
// next.
void TestAjustes::leer() {
  QFETCH(QStringList, ficheros);
  QFETCH(QString, ruta);
  QTemporaryDir programa;
  Prepara(programa.path(), ficheros);
  QCOMPARE(Ajustes::LeerRutaBaseDatos(programa.path()), ruta);
}

// After saving, the folder must hold exactly the files in "despues": one line ending in LF,
// whatever was there before.
void TestAjustes::guardar_data() {
  QTest::addColumn<QStringList>("ficheros");
  QTest::addColumn<QStringList>("despues");  // name=content of every file
  // With no settings file, the new one is spelled Vorsel.ini.
  QTest::newRow("nuevo") << QStringList{} << QStringList{"Vorsel.ini=/x/taller.abs\n"};
  QTest::newRow("reescribe con una sola línea")
      << QStringList{"Vorsel.ini=/viejo.abs\nsobra\n"} << QStringList{"Vorsel.ini=/x/taller.abs\n"};
  // An existing file is rewritten under its own spelling instead of a second file being added next
  // to it.
  QTest::newRow("usa el Vorsel.INI que hay") << QStringList{"Vorsel.INI=/viejo.abs\r\n"}
                                             << QStringList{"Vorsel.INI=/x/taller.abs\n"};
  QTest::newRow("usa el de otra caja") << QStringList{"vorsel.INI=/viejo.abs"}
                                       << QStringList{"vorsel.INI=/x/taller.abs\n"};
}

// Every file in the folder is listed after saving, so an extra settings file would make the
// comparison fail.
void TestAjustes::guardar() {
  QFETCH(QStringList, ficheros);
  QFETCH(QStringList, despues);
  QTemporaryDir trabajo;
  Prepara(trabajo.path(), ficheros);
  QString error;
  QVERIFY2(Ajustes::GuardarConfiguracion(QStringLiteral("/x/taller.abs"), &error, trabajo.path()),
           qPrintable(error));
  QStringList hay;
  for (const auto& f : Ficheros(trabajo.path()))
    hay << f + QLatin1Char('=') + QString::fromUtf8(Lee(QDir(trabajo.path()).filePath(f)));
  QCOMPARE(hay, despues);
}

// "-" means no settings file at all, which differs from an empty one.
void TestAjustes::abrirAlArrancar_data() {
  QTest::addColumn<QString>("ajustes");  // content of Vorsel.INI; "-" for none
  QTest::addColumn<bool>("conDefecto");  // Vorsel.abs next to the program
  QTest::addColumn<bool>("abierta");
  QTest::addColumn<QString>("abre");  // which database: "defecto", "otra" or ""
  QTest::newRow("primer arranque") << "-" << true << true << "defecto";
  QTest::newRow("sin ajustes ni base") << "-" << false << false << "";
  QTest::newRow("ajustes vacíos") << "" << true << true << "defecto";
  QTest::newRow("ajustes con otra base") << "OTRA" << true << true << "otra";
  // A settings line naming a missing database leaves nothing open, even though the default
  // database exists.
  QTest::newRow("ajustes con una base que ya no está") << "/no/existe.abs" << true << false << "";
}

// Start-up with a program folder and a separate working folder: settings are read from the program
// folder and written to the working folder.
void TestAjustes::abrirAlArrancar() {
  QFETCH(QString, ajustes);
  QFETCH(bool, conDefecto);
  QFETCH(bool, abierta);
  QFETCH(QString, abre);
  QTemporaryDir programa, trabajo, otra;
  const QString defecto = QDir(programa.path()).filePath(QStringLiteral("Vorsel.abs"));
  const QString otraRuta = QDir(otra.path()).filePath(QStringLiteral("taller.abs"));
  // The other database is always created, so the "OTRA" row names a file that opens.
  QVERIFY(BaseDatos::Crear(otraRuta));
  if (conDefecto) QVERIFY(BaseDatos::Crear(defecto));
  if (ajustes != QLatin1String("-")) {
    // The temporary path is known only now, so "OTRA" stands for it in the data table.
    const QString linea = ajustes == QLatin1String("OTRA") ? otraRuta : ajustes;
    // Written with CRLF, while a successful start is expected to write the path back with LF
    // alone.
    QVERIFY(Escribe(QDir(programa.path()).filePath(QStringLiteral("Vorsel.INI")), linea.toUtf8() + "\r\n"));
  }
  // Snapshot of the working folder's settings, so a failed start can be shown to leave them as
  // they were.
  const QByteArray ajustesAntes = Lee(QDir(trabajo.path()).filePath(QStringLiteral("Vorsel.ini")));

  const ResultadoInicio r = Ajustes::AbrirBaseDatosInicial(programa.path(), trabajo.path());
  QCOMPARE(r.abierta, abierta);
  QCOMPARE(BaseDatos::EstaAbierta(), abierta);
  if (abierta) {
    const QString esperada = abre == QLatin1String("otra") ? otraRuta : defecto;
    QCOMPARE(BaseDatos::Ruta(), esperada);
    QVERIFY(r.error.isEmpty());
    QCOMPARE(Lee(QDir(trabajo.path()).filePath(QStringLiteral("Vorsel.ini"))), esperada.toUtf8() + "\n");
  } else {
    QVERIFY(!r.error.isEmpty());
    QCOMPARE(Lee(QDir(trabajo.path()).filePath(QStringLiteral("Vorsel.ini"))), ajustesAntes);
  }
  // BaseDatos is used through static calls, so the connection would outlive the row without this.
  BaseDatos::Cerrar();
}

// Program folder and working folder are the same folder here.
void TestAjustes::mismaCarpetaUnSoloFichero() {
  // Started from its own folder: what start-up writes is what it reads next.
  QTemporaryDir programa;
  QTemporaryDir otra;
  const QString otraRuta = QDir(otra.path()).filePath(QStringLiteral("taller.abs"));
  QVERIFY(BaseDatos::Crear(otraRuta));
  QVERIFY(BaseDatos::Crear(QDir(programa.path()).filePath(QStringLiteral("Vorsel.abs"))));
  // An empty Vorsel.INI makes the start fall back to Vorsel.abs next to the program.
  QVERIFY(Escribe(QDir(programa.path()).filePath(QStringLiteral("Vorsel.INI")), ""));

  QVERIFY(Ajustes::AbrirBaseDatosInicial(programa.path(), programa.path()).abierta);
  QVERIFY(BaseDatos::AbrirBaseDatos(otraRuta));
  QVERIFY(Ajustes::GuardarConfiguracion(BaseDatos::Ruta(), nullptr, programa.path()));
  BaseDatos::Cerrar();

  // Saving reused the existing Vorsel.INI instead of adding a Vorsel.ini next to it: a second file
  // here would mean the next start could read the stale one.
  QCOMPARE(Ficheros(programa.path()), (QStringList{"Vorsel.INI", "Vorsel.abs"}));
  const ResultadoInicio r = Ajustes::AbrirBaseDatosInicial(programa.path(), programa.path());
  QVERIFY2(r.abierta, qPrintable(r.error));
  QCOMPARE(BaseDatos::Ruta(), otraRuta);
  BaseDatos::Cerrar();
}

// Installed layout: the program folder is not writable, so settings and the default database live
// in the user's configuration and data folders.
void TestAjustes::abrirInstalado_data() {
  QTest::addColumn<QStringList>("programa");  // files next to the program
  QTest::addColumn<QString>("ajustes");       // Vorsel.ini of the user; "-" for none
  QTest::addColumn<bool>("conDefecto");       // the user's Vorsel.abs is there already
  QTest::addColumn<QString>("crear");         // how making the default ends: "bien", "mal", "imposible"
  QTest::addColumn<QString>("abre");          // "defecto", "otra" or "" (none)
  QTest::addColumn<bool>("conError");         // an error to show
  QTest::newRow("primer arranque") << QStringList{} << "-" << false << "bien" << "defecto" << false;
  QTest::newRow("segundo arranque") << QStringList{} << "DEFECTO" << true << "bien" << "defecto" << false;
  QTest::newRow("ajustes vacíos") << QStringList{} << "" << true << "bien" << "defecto" << false;
  QTest::newRow("ajustes con otra base") << QStringList{} << "OTRA" << true << "bien" << "otra" << false;
  // The default database is created and opened, but the user is still told that the configured one
  // was missing.
  QTest::newRow("ajustes con una base que ya no está, primer uso de la por defecto")
      << QStringList{} << "/no/existe.abs" << false << "bien" << "defecto" << true;
  QTest::newRow("ajustes con una base que ya no está")
      << QStringList{} << "/no/existe.abs" << true << "bien" << "defecto" << true;
  // Files next to the program are ignored in this layout, even a Vorsel.INI naming another
  // database.
  QTest::newRow("los ajustes junto al programa no cuentan")
      << QStringList{"Vorsel.INI=OTRA", "Vorsel.abs="} << "-" << false << "bien" << "defecto" << false;
  // The creation callback fails, so nothing is open and its message is the error shown.
  QTest::newRow("la base por defecto no se puede crear") << QStringList{} << "-" << false << "mal" << ""
                                                         << true;
  // The data folder cannot be made, so the callback is never reached.
  QTest::newRow("la carpeta de datos no se puede crear") << QStringList{} << "-" << false << "imposible"
                                                         << "" << true;
}

// The locations are given by hand instead of being worked out from the real program folder.
void TestAjustes::abrirInstalado() {
  QFETCH(QStringList, programa);
  QFETCH(QString, ajustes);
  QFETCH(bool, conDefecto);
  QFETCH(QString, crear);
  QFETCH(QString, abre);
  QFETCH(bool, conError);
  QTemporaryDir carpetaPrograma, trabajo, usuario, otra;
  Ubicaciones donde;
  donde.programa = carpetaPrograma.path();
  donde.trabajo = trabajo.path();
  donde.escribible = false;
  donde.configuracion = QDir(usuario.path()).filePath(QStringLiteral("config/Vorsel"));
  donde.datos = QDir(usuario.path()).filePath(QStringLiteral("datos/Vorsel"));
  if (crear == QLatin1String("imposible")) {
    // Its parent is a file, so not even the superuser can make the folder.
    QVERIFY(Escribe(QDir(usuario.path()).filePath(QStringLiteral("datos")), "fichero"));
  }
  const QString defecto = QDir(donde.datos).filePath(QStringLiteral("Vorsel.abs"));
  const QString otraRuta = QDir(otra.path()).filePath(QStringLiteral("taller.abs"));
  const QString ajustesUsuario = QDir(donde.configuracion).filePath(QStringLiteral("Vorsel.ini"));
  QVERIFY(BaseDatos::Crear(otraRuta));
  // Placeholders in the data table become the real temporary paths: "OTRA" first, then "DEFECTO".
  const auto sustituye = [&](QString texto) {
    return texto.replace(QLatin1String("OTRA"), otraRuta).replace(QLatin1String("DEFECTO"), defecto);
  };
  for (const QString& f : programa) Prepara(carpetaPrograma.path(), {sustituye(f)});
  if (conDefecto) {
    // The user's own problem, which a start must never replace.
    QVERIFY(QDir().mkpath(donde.datos));
    // The user's own database gets a DEL-USUARIO row; finding it after start proves the default
    // was not replaced by the example.
    QVERIFY(BaseDatos::Crear(defecto) && BaseDatos::AbrirBaseDatos(defecto));
    QSqlQuery q(BaseDatos::Conexion());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO Maquinas (CodMaquina, IdReglaSec) VALUES ('DEL-USUARIO', 1)")));
    BaseDatos::Cerrar();
  }
  if (ajustes != QLatin1String("-")) {
    QVERIFY(QDir().mkpath(donde.configuracion));
    QVERIFY(Escribe(ajustesUsuario, sustituye(ajustes).toUtf8() + "\n"));
  }
  // Snapshots taken before start, to show that a failed start changes neither the settings nor the
  // program folder.
  const QByteArray ajustesAntes = Lee(ajustesUsuario);
  const QStringList programaAntes = Ficheros(carpetaPrograma.path());

  // Counts how often start-up asks for the default database to be made.
  int creadas = 0;
  // The creation callback: on "mal" it fails with a fixed message without touching the disk;
  // otherwise it creates the file, marks it with an EJEMPLO row and closes it, so the open
  // database checked afterwards was opened by the start-up itself.
  const auto crea = [&](const QString& ruta, QString* error) {
    ++creadas;
    if (crear == QLatin1String("mal")) {
      *error = QStringLiteral("El ejemplo no se ha podido leer.");
      return false;
    }
    if (!BaseDatos::Crear(ruta, error) || !BaseDatos::AbrirBaseDatos(ruta, error)) return false;
    QSqlQuery q(BaseDatos::Conexion());
    const bool ok =
        q.exec(QStringLiteral("INSERT INTO Maquinas (CodMaquina, IdReglaSec) VALUES ('EJEMPLO', 1)"));
    BaseDatos::Cerrar();
    return ok;
  };
  const ResultadoInicio r = Ajustes::AbrirBaseDatosInicial(donde, crea);

  // A database is open exactly when the row names one to open.
  QCOMPARE(r.abierta, !abre.isEmpty());
  QCOMPARE(BaseDatos::EstaAbierta(), !abre.isEmpty());
  QCOMPARE(!r.error.isEmpty(), conError);
  if (crear == QLatin1String("mal")) QCOMPARE(r.error, QStringLiteral("El ejemplo no se ha podido leer."));
  // The default database is made once, when it is missing and needed.
  QCOMPARE(creadas, !conDefecto && abre != QLatin1String("otra") && crear != QLatin1String("imposible") ? 1 : 0);
  if (r.abierta) {
    const QString esperada = abre == QLatin1String("otra") ? otraRuta : defecto;
    QCOMPARE(BaseDatos::Ruta(), esperada);
    // On success the user's settings are rewritten with the opened path and a single LF.
    QCOMPARE(Lee(ajustesUsuario), esperada.toUtf8() + "\n");
    if (abre == QLatin1String("defecto")) {
      QSqlQuery q(BaseDatos::Conexion());
      QVERIFY(q.exec(QStringLiteral("SELECT CodMaquina FROM Maquinas")) && q.next());
      // The marker row tells which file is open: the user's DEL-USUARIO one, or the EJEMPLO one
      // just made.
      QCOMPARE(q.value(0).toString(), conDefecto ? QStringLiteral("DEL-USUARIO") : QStringLiteral("EJEMPLO"));
    }
  } else {
    QCOMPARE(Lee(ajustesUsuario), ajustesAntes);
  }
  // Nothing is ever written next to the program or in the working directory.
  QCOMPARE(Ficheros(carpetaPrograma.path()), programaAntes);
  QCOMPARE(Ficheros(trabajo.path()), QStringList{});
  BaseDatos::Cerrar();
}

namespace {

/// Whether a user other than the superuser may write in carpeta, as the
/// start-up sees it. The superuser may write anywhere, so when the test runs
/// as root the question is asked in a child process that has become nobody.
/// Nothing when that is not possible.
std::optional<bool> EscribibleParaUnUsuario(const QString& carpeta) {
  // Without superuser rights the answer comes straight from the current process.
  if (geteuid() != 0) return Ubicaciones::DelPrograma(carpeta).escribible;
  // The superuser can write anywhere, so the check is repeated in a child whose rights are
  // dropped.
  const pid_t hijo = fork();
  if (hijo == 0) {
    // Group first: once the user id is no longer the superuser's, changing the group would be
    // refused; exit code 2 marks a failed switch.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    // Exit code 1 for writable, 0 for not; _exit leaves the child without running the parent's
    // cleanup.
    _exit(Ubicaciones::DelPrograma(carpeta).escribible ? 1 : 0);
  }
  int estado = 0;
  // A failed fork or wait, a child killed by a signal, or exit code 2 all give no answer, and the
  // test is then skipped.
  if (hijo < 0 || waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) > 1)
    return std::nullopt;
  return WEXITSTATUS(estado) == 1;
}

}  // namespace

void TestAjustes::carpetaEscribible_data() {
  QTest::addColumn<QString>("carpeta");  // inside an open temporary folder
  QTest::addColumn<QFile::Permissions>("permisos");
  QTest::addColumn<bool>("escribible");
  // Read, write and execute for owner, group and others.
  const QFile::Permissions todos = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                   QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                   QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  // Read and execute for everyone and write for nobody, as in a system program folder.
  const QFile::Permissions lectura = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
  QTest::newRow("carpeta propia") << "bin" << todos << true;
  QTest::newRow("carpeta de sólo lectura, como /usr/bin") << "bin" << lectura << false;
}

// The folder is made with the row's permissions and the start-up's verdict for an ordinary user is
// compared with the row.
void TestAjustes::carpetaEscribible() {
  QFETCH(QString, carpeta);
  QFETCH(QFile::Permissions, permisos);
  QFETCH(bool, escribible);
  QTemporaryDir raiz;
  // The temporary folder lets other users in, for the check made as nobody.
  QVERIFY(QFile::setPermissions(raiz.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                 QFile::ExeGroup));
  // The folder inside, whose permissions the row sets.
  const QString ruta = QDir(raiz.path()).filePath(carpeta);
  QVERIFY(QDir().mkpath(ruta));
  QVERIFY(QFile::setPermissions(ruta, permisos));
  const std::optional<bool> visto = EscribibleParaUnUsuario(ruta);
  // Reset before QSKIP or QCOMPARE can leave the function, so the folder's permissions are
  // restored on every path.
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  if (!visto) QSKIP("No se puede probar como otro usuario que el superusuario.");
  QCOMPARE(*visto, escribible);
}

// Runs the tests without a GUI.
QTEST_GUILESS_MAIN(TestAjustes)
#include "tst_ajustes.moc"
