// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and finding the database at start-up.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "db/Ajustes.h"
#include "db/BaseDatos.h"

using namespace vorsel;

namespace {

bool Escribe(const QString& ruta, const QByteArray& contenido) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly) && f.write(contenido) == contenido.size();
}

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

QStringList Ficheros(const QString& carpeta) {
  return QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

/// Files given as "name=content" lines ("name/" makes a folder).
void Prepara(const QString& carpeta, const QStringList& ficheros) {
  for (const auto& f : ficheros) {
    if (f.endsWith(QLatin1Char('/'))) {
      QDir(carpeta).mkdir(f.chopped(1));
      continue;
    }
    const qsizetype igual = f.indexOf(QLatin1Char('='));
    Escribe(QDir(carpeta).filePath(f.left(igual)), f.mid(igual + 1).toUtf8());
  }
}

}  // namespace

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
};

void TestAjustes::leer_data() {
  QTest::addColumn<QStringList>("ficheros");
  QTest::addColumn<QString>("ruta");
  QTest::newRow("sin fichero") << QStringList{} << "";
  QTest::newRow("Vorsel.INI") << QStringList{"Vorsel.INI=/datos/taller.abs\r\n"} << "/datos/taller.abs";
  QTest::newRow("vacío") << QStringList{"Vorsel.INI="} << "";
  QTest::newRow("primera línea vacía") << QStringList{"Vorsel.INI=\n/datos/taller.abs\n"} << "";
  QTest::newRow("sólo cuenta la línea 1") << QStringList{"Vorsel.INI=/a.abs\n/b.abs\n"} << "/a.abs";
  QTest::newRow("retorno de carro solo") << QStringList{"Vorsel.INI=/a.abs\r/b.abs\r"} << "/a.abs";
  QTest::newRow("sin fin de línea") << QStringList{"Vorsel.INI=/a b/c.abs"} << "/a b/c.abs";
  QTest::newRow("con BOM") << QStringList{"Vorsel.INI=\xEF\xBB\xBF/año/c.abs\n"} << "/año/c.abs";
  QTest::newRow("escrito como Vorsel.ini") << QStringList{"Vorsel.ini=/b.abs\n"} << "/b.abs";
  QTest::newRow("otra caja") << QStringList{"VORSEL.ini=/c.abs\n"} << "/c.abs";
  QTest::newRow("Vorsel.INI antes que Vorsel.ini") << QStringList{"Vorsel.ini=/b.abs", "Vorsel.INI=/a.abs"}
                                                   << "/a.abs";
  QTest::newRow("carpeta con ese nombre") << QStringList{"Vorsel.INI/"} << "";
  QTest::newRow("otro nombre") << QStringList{"Vorsel.ini.bak=/a.abs"} << "";
}

void TestAjustes::leer() {
  QFETCH(QStringList, ficheros);
  QFETCH(QString, ruta);
  QTemporaryDir programa;
  Prepara(programa.path(), ficheros);
  QCOMPARE(Ajustes::LeerRutaBaseDatos(programa.path()), ruta);
}

void TestAjustes::guardar_data() {
  QTest::addColumn<QStringList>("ficheros");
  QTest::addColumn<QStringList>("despues");  // name=content of every file
  QTest::newRow("nuevo") << QStringList{} << QStringList{"Vorsel.ini=/x/taller.abs\n"};
  QTest::newRow("reescribe con una sola línea")
      << QStringList{"Vorsel.ini=/viejo.abs\nsobra\n"} << QStringList{"Vorsel.ini=/x/taller.abs\n"};
  QTest::newRow("usa el Vorsel.INI que hay") << QStringList{"Vorsel.INI=/viejo.abs\r\n"}
                                             << QStringList{"Vorsel.INI=/x/taller.abs\n"};
  QTest::newRow("usa el de otra caja") << QStringList{"vorsel.INI=/viejo.abs"}
                                       << QStringList{"vorsel.INI=/x/taller.abs\n"};
}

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

void TestAjustes::abrirAlArrancar_data() {
  QTest::addColumn<QString>("ajustes");  // content of Vorsel.INI; "-" for none
  QTest::addColumn<bool>("conDefecto");  // Vorsel.abs next to the program
  QTest::addColumn<bool>("abierta");
  QTest::addColumn<QString>("abre");  // which database: "defecto", "otra" or ""
  QTest::newRow("primer arranque") << "-" << true << true << "defecto";
  QTest::newRow("sin ajustes ni base") << "-" << false << false << "";
  QTest::newRow("ajustes vacíos") << "" << true << true << "defecto";
  QTest::newRow("ajustes con otra base") << "OTRA" << true << true << "otra";
  QTest::newRow("ajustes con una base que ya no está") << "/no/existe.abs" << true << false << "";
}

void TestAjustes::abrirAlArrancar() {
  QFETCH(QString, ajustes);
  QFETCH(bool, conDefecto);
  QFETCH(bool, abierta);
  QFETCH(QString, abre);
  QTemporaryDir programa, trabajo, otra;
  const QString defecto = QDir(programa.path()).filePath(QStringLiteral("Vorsel.abs"));
  const QString otraRuta = QDir(otra.path()).filePath(QStringLiteral("taller.abs"));
  QVERIFY(BaseDatos::Crear(otraRuta));
  if (conDefecto) QVERIFY(BaseDatos::Crear(defecto));
  if (ajustes != QLatin1String("-")) {
    const QString linea = ajustes == QLatin1String("OTRA") ? otraRuta : ajustes;
    QVERIFY(Escribe(QDir(programa.path()).filePath(QStringLiteral("Vorsel.INI")), linea.toUtf8() + "\r\n"));
  }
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
  BaseDatos::Cerrar();
}

void TestAjustes::mismaCarpetaUnSoloFichero() {
  // Started from its own folder: what start-up writes is what it reads next.
  QTemporaryDir programa;
  QTemporaryDir otra;
  const QString otraRuta = QDir(otra.path()).filePath(QStringLiteral("taller.abs"));
  QVERIFY(BaseDatos::Crear(otraRuta));
  QVERIFY(BaseDatos::Crear(QDir(programa.path()).filePath(QStringLiteral("Vorsel.abs"))));
  QVERIFY(Escribe(QDir(programa.path()).filePath(QStringLiteral("Vorsel.INI")), ""));

  QVERIFY(Ajustes::AbrirBaseDatosInicial(programa.path(), programa.path()).abierta);
  QVERIFY(BaseDatos::AbrirBaseDatos(otraRuta));
  QVERIFY(Ajustes::GuardarConfiguracion(BaseDatos::Ruta(), nullptr, programa.path()));
  BaseDatos::Cerrar();

  QCOMPARE(Ficheros(programa.path()), (QStringList{"Vorsel.INI", "Vorsel.abs"}));
  const ResultadoInicio r = Ajustes::AbrirBaseDatosInicial(programa.path(), programa.path());
  QVERIFY2(r.abierta, qPrintable(r.error));
  QCOMPARE(BaseDatos::Ruta(), otraRuta);
  BaseDatos::Cerrar();
}

QTEST_GUILESS_MAIN(TestAjustes)
#include "tst_ajustes.moc"
