// SPDX-License-Identifier: GPL-3.0-or-later
// Creating, opening and locking the shop database file.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "BaseDatosPrueba.h"
#include "RutaPrueba.h"
#include "SentenciasPrueba.h"
#include "db/BaseDatos.h"
#include "db/Esquema.h"

using namespace vorsel;

namespace {

/// Everything in a folder, by name, with its bytes: what must not change
/// when an opening fails.
QMap<QString, QByteArray> Contenido(const QString& carpeta) {
  // Any entry added, removed or changed between two calls makes the maps differ.
  QMap<QString, QByteArray> m;
  const QDir dir(carpeta);
  // Hidden entries count as well; only "." and ".." are skipped.
  for (const auto& nombre : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
    QFile f(dir.filePath(nombre));
    // An entry that cannot be opened, such as a folder, is recorded as "<carpeta>".
    m.insert(nombre, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<carpeta>"));
  }
  return m;
}

/// Runs statements on a file through a connection of its own.
bool Modifica(const QString& ruta, const QStringList& sentencias) {
  // Uses its own connection name, "prueba", so the program's connection is neither used nor
  // disturbed.
  bool ok = true;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("prueba"));
    db.setDatabaseName(ruta);
    ok = db.open();
    QSqlQuery q(db);
    // After the first failure the remaining statements are not run, and false is returned.
    for (const auto& s : sentencias) ok = ok && q.exec(s);
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("prueba"));
  return ok;
}

/// A second program working on the same file.
class OtroPrograma {
 public:
  // Starts the helper program at once with the database path as its only argument.
  explicit OtroPrograma(const QString& ruta) {
    proceso_.setProgram(RutaPrueba(VORSEL_OTRO_PROGRAMA));
    proceso_.setArguments({ruta});
    proceso_.start();
  }
  // If the helper is still running, the newline and the closed input let it finish; after 5 s it
  // is killed.
  ~OtroPrograma() {
    if (proceso_.state() != QProcess::NotRunning) {
      proceso_.write("\n");
      proceso_.closeWriteChannel();
      if (!proceso_.waitForFinished(5000)) proceso_.kill();
    }
  }
  /// The first line it prints: "abierta" or "fallo ...".
  QString Respuesta() {
    // Waits until a whole line is there, or until 10 s pass with no new output; an empty string
    // then.
    while (!proceso_.canReadLine() && proceso_.waitForReadyRead(10000)) {
    }
    return QString::fromUtf8(proceso_.readLine()).trimmed();
  }
  /// Lets it close the database and end; its exit code.
  int Terminar() {
    proceso_.write("\n");
    proceso_.closeWriteChannel();
    proceso_.waitForFinished(10000);
    return proceso_.exitCode();
  }

 private:
  QProcess proceso_;
};

}  // namespace

class TestBaseDatos : public QObject {
  Q_OBJECT

 private slots:
  void crearDaLasOchoTablasYLasReglas();
  void crearNoSobrescribe();
  void abrirFallaSinTocarElFichero_data();
  void abrirFallaSinTocarElFichero();
  void abrirOtroFallidoDejaLaConexionCerrada();
  void otroProgramaNoPuedeAbrirla();
  void noSeAbreLaQueTieneOtroPrograma();
  void autoincrementoNoReutilizaValores_data();
  void autoincrementoNoReutilizaValores();
};

// Each table of Esquema must have exactly its declared columns in order, the index CodPieza must
// belong to HoraRuta, and ReglasSec must hold sixteen rules with ids 1 to 16.
void TestBaseDatos::crearDaLasOchoTablasYLasReglas() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QCOMPARE(BaseDatos::Conexion().connectionName(), QStringLiteral("SecTaller"));

  QSqlQuery q(BaseDatos::Conexion());
  for (const auto& tabla : Esquema::Tablas()) {
    VERIFICA_SQL(q, q.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(tabla.nombre)));
    QStringList columnas;
    while (q.next()) columnas << q.value(0).toString();
    QStringList esperadas;
    for (const auto& c : tabla.columnas) esperadas << c.nombre;
    QCOMPARE(columnas, esperadas);
  }
  QCOMPARE(prueba::Valor(QStringLiteral(
               "SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = 'CodPieza'")),
           QVariant(QStringLiteral("HoraRuta")));

  VERIFICA_SQL(q, q.exec(QStringLiteral("SELECT IdReglaSec, ReglaSec, Descripcion FROM ReglasSec ORDER BY rowid")));
  int esperado = 1;
  QStringList nombres;
  while (q.next()) {
    QCOMPARE(q.value(0).toInt(), esperado++);
    const QString nombre = q.value(1).toString();
    // Names are 1 to 20 characters long and descriptions 1 to 255, and no name repeats.
    QVERIFY(!nombre.isEmpty() && nombre.size() <= 20);
    QVERIFY(!q.value(2).toString().isEmpty() && q.value(2).toString().size() <= 255);
    QVERIFY2(!nombres.contains(nombre), qPrintable(nombre));
    nombres << nombre;
  }
  // Sixteen rows counted from 1 leave the counter at 17.
  QCOMPARE(esperado, 17);
  // A rule added later would get id 17, not reuse one of the sixteen.
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'ReglasSec'")).toInt(), 16);
}

// Crear must refuse a path that already exists and leave its bytes as they were.
void TestBaseDatos::crearNoSobrescribe() {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("existente.abs"));
  {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("datos del usuario");
  }
  QString error;
  QVERIFY(!BaseDatos::Crear(ruta, &error));
  QVERIFY(error.contains(QStringLiteral("ya existe")));
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), QByteArray("datos del usuario"));
}

// "motivo" is a piece of text the error must contain.
void TestBaseDatos::abrirFallaSinTocarElFichero_data() {
  QTest::addColumn<QString>("caso");
  QTest::addColumn<QString>("motivo");
  QTest::newRow("no existe") << "no existe" << "no existe";
  QTest::newRow("fichero de texto") << "texto" << "no es una base de datos";
  QTest::newRow("fichero vacío") << "vacio" << "Falta la tabla Maquinas";
  QTest::newRow("carpeta") << "carpeta" << "no es un fichero";
  QTest::newRow("otra base SQLite") << "ajena" << "Falta la tabla Maquinas";
  QTest::newRow("falta una tabla") << "sin tabla" << "Falta la tabla RegPedBuf";
  QTest::newRow("falta un campo") << "sin campo" << "Falta el campo Fase de la tabla HoraRuta";
}

void TestBaseDatos::abrirFallaSinTocarElFichero() {
  QFETCH(QString, caso);
  QFETCH(QString, motivo);
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("prueba.abs"));
  // "vacio" writes nothing: a zero-byte file opens as an empty SQLite database, so the first
  // missing table is reported.
  if (caso == QLatin1String("texto") || caso == QLatin1String("vacio")) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    if (caso == QLatin1String("texto")) f.write(QByteArray("Maquinas\t2\r\nM1\tTorno\t2\r\n").repeated(200));
  } else if (caso == QLatin1String("carpeta")) {
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("prueba.abs")));
  } else if (caso == QLatin1String("ajena")) {
    QVERIFY(Modifica(ruta, {QStringLiteral("CREATE TABLE notas (texto TEXT)"),
                            QStringLiteral("INSERT INTO notas VALUES ('hola')")}));
  } else if (caso == QLatin1String("sin tabla")) {
    QVERIFY(BaseDatos::Crear(ruta));
    QVERIFY(Modifica(ruta, {QStringLiteral("DROP TABLE RegPedBuf")}));
  } else if (caso == QLatin1String("sin campo")) {
    QVERIFY(BaseDatos::Crear(ruta));
    QVERIFY(Modifica(ruta, {QStringLiteral("ALTER TABLE HoraRuta DROP COLUMN Fase")}));
  }
  const auto antes = Contenido(dir.path());

  QString error;
  // A failed open must give the error, record it as the last error, leave nothing open with no
  // path, and leave the folder byte for byte as it was.
  QVERIFY(!BaseDatos::AbrirBaseDatos(ruta, &error));
  QVERIFY2(error.contains(motivo), qPrintable(error));
  QCOMPARE(BaseDatos::UltimoError(), error);
  QVERIFY(!BaseDatos::EstaAbierta());
  QVERIFY(BaseDatos::Ruta().isEmpty());
  QCOMPARE(Contenido(dir.path()), antes);
}

// Failing to open a second file also closes the first.
void TestBaseDatos::abrirOtroFallidoDejaLaConexionCerrada() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QCOMPARE(BaseDatos::Ruta(), base.Ruta());
  QVERIFY(!BaseDatos::AbrirBaseDatos(base.Carpeta() + QStringLiteral("/otra.abs")));
  QVERIFY(!BaseDatos::EstaAbierta());
  // The good file can be opened again at once: nothing was left holding it.
  QVERIFY2(BaseDatos::AbrirBaseDatos(base.Ruta()), qPrintable(BaseDatos::UltimoError()));
}

// Our open connection keeps the helper out: it reports "fallo" and exits with 1; after Cerrar it
// opens the same file and exits with 0.
void TestBaseDatos::otroProgramaNoPuedeAbrirla() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  {
    OtroPrograma otro(base.Ruta());
    const QString respuesta = otro.Respuesta();
    QVERIFY2(respuesta.startsWith(QStringLiteral("fallo")), qPrintable(respuesta));
    QVERIFY2(respuesta.contains(QStringLiteral("abierta por otro programa")), qPrintable(respuesta));
    QCOMPARE(otro.Terminar(), 1);
  }
  // Our connection still works after the other program's attempt.
  QCOMPARE(prueba::Sql(QStringLiteral("INSERT INTO Maquinas (CodMaquina) VALUES ('M1')")), QString());

  BaseDatos::Cerrar();
  OtroPrograma despues(base.Ruta());
  QCOMPARE(despues.Respuesta(), QStringLiteral("abierta"));
  QCOMPARE(despues.Terminar(), 0);
}

// The reverse case: the helper holds the file, so our open fails and adds no file to the folder;
// once the helper ends it opens.
void TestBaseDatos::noSeAbreLaQueTieneOtroPrograma() {
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("Vorsel.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  OtroPrograma otro(ruta);
  QCOMPARE(otro.Respuesta(), QStringLiteral("abierta"));
  const auto antes = Contenido(dir.path());

  QString error;
  QVERIFY(!BaseDatos::AbrirBaseDatos(ruta, &error));
  QVERIFY2(error.contains(QStringLiteral("abierta por otro programa")), qPrintable(error));
  QVERIFY(!BaseDatos::EstaAbierta());
  QCOMPARE(Contenido(dir.path()), antes);

  QCOMPARE(otro.Terminar(), 0);
  QVERIFY2(BaseDatos::AbrirBaseDatos(ruta, &error), qPrintable(error));
  BaseDatos::Cerrar();
}

// "campo" is any column that can be filled, so a row can be inserted without naming the key.
void TestBaseDatos::autoincrementoNoReutilizaValores_data() {
  QTest::addColumn<QString>("tabla");
  QTest::addColumn<QString>("clave");
  QTest::addColumn<QString>("campo");
  QTest::newRow("HoraRuta") << "HoraRuta" << "IdHR" << "Fase";
  QTest::newRow("Pedidos") << "Pedidos" << "IdPedido" << "Lote";
  QTest::newRow("Eventos") << "Eventos" << "IdEvento" << "Evento";
  QTest::newRow("ProgTareas") << "ProgTareas" << "IdTarea" << "NMaq";
  QTest::newRow("RegPedBuf") << "RegPedBuf" << "IdReg" << "NumPedidos";
}

// Three inserts give keys 1 to 3; after deleting them all, closing and reopening, the next insert
// must get key 4, not 1.
void TestBaseDatos::autoincrementoNoReutilizaValores() {
  QFETCH(QString, tabla);
  QFETCH(QString, clave);
  QFETCH(QString, campo);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  const QString inserta = QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tabla, campo);
  for (int i = 0; i < 3; ++i) QCOMPARE(prueba::Sql(inserta, {i}), QString());
  QCOMPARE(prueba::Sql(QStringLiteral("DELETE FROM ") + tabla), QString());
  // Closing and reopening the file must not reset the counter either.
  BaseDatos::Cerrar();
  QVERIFY(BaseDatos::AbrirBaseDatos(base.Ruta()));
  QCOMPARE(prueba::Sql(inserta, {7}), QString());
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT %1 FROM %2").arg(clave, tabla)).toInt(), 4);
}

QTEST_GUILESS_MAIN(TestBaseDatos)
#include "tst_basedatos.moc"
