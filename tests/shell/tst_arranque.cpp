// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the installed program, whose folder the user cannot write:
// the settings file and the default database in the user's own folders, the
// default database made with the first example. A file named on the
// command line. The guide that F1 opens.
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QtTest>

#include "BaseDatosPrueba.h"
#include "RutaPrueba.h"
#include "DialogosPrueba.h"
#include "about/VentanaGuia.h"
#include "db/Ajustes.h"
#include "shell/FormMain.h"
#include "shell/OrdenesMain.h"
#include "shell/Programa.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosCalculoPrueba;
using vorsel::prueba::DialogosPrueba;

namespace {

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// The first column of every row of a grid.
QStringList Codigos(RejillaDatos* rejilla) {
  QStringList codigos;
  for (int fila = 0; fila < rejilla->model()->rowCount(); ++fila)
    codigos << rejilla->model()->index(fila, 0).data().toString();
  return codigos;
}

}  // namespace

class PruebaArranque : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void instalado_data();
  void instalado();
  void ficheroAlArrancar_data();
  void ficheroAlArrancar();
  void guiaConF1();

 private:
  std::unique_ptr<QTemporaryDir> raiz_;
  Ubicaciones donde_;
  std::unique_ptr<DialogosPrueba> dialogos_;
  std::unique_ptr<DialogosCalculoPrueba> dialogosCalculo_;
  std::unique_ptr<Programa> programa_;
  FormMain* ventana_ = nullptr;
};

void PruebaArranque::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  raiz_ = std::make_unique<QTemporaryDir>();
  const QDir raiz(raiz_->path());
  // /usr/bin with the examples in /usr/share/vorsel/ejemplos, as installed.
  QVERIFY(raiz.mkpath(QStringLiteral("usr/bin")) && raiz.mkpath(QStringLiteral("usr/share/vorsel")));
  QVERIFY(QFile::link(RutaPrueba(VORSEL_FUENTES "/ejemplos"),
                      raiz.filePath(QStringLiteral("usr/share/vorsel/ejemplos"))));
  donde_ = Ubicaciones();
  donde_.programa = raiz.filePath(QStringLiteral("usr/bin"));
  donde_.trabajo = raiz.filePath(QStringLiteral("trabajo"));
  donde_.escribible = false;
  donde_.configuracion = raiz.filePath(QStringLiteral("home/.config/Vorsel"));
  donde_.datos = raiz.filePath(QStringLiteral("home/.local/share/Vorsel"));
  dialogos_ = std::make_unique<DialogosPrueba>();
  dialogosCalculo_ = std::make_unique<DialogosCalculoPrueba>(*dialogos_);
  // Built as app/main.cpp builds it.
  programa_ = std::make_unique<Programa>(*dialogos_, *dialogosCalculo_);
  ventana_ = &programa_->Ventana();
}

void PruebaArranque::cleanup() {
  ventana_ = nullptr;
  programa_.reset();
  BaseDatos::Cerrar();
  dialogos_.reset();
}

void PruebaArranque::instalado_data() {
  QTest::addColumn<QString>("ajustes");  // the user's settings file; "-" for none
  QTest::addColumn<bool>("propia");      // the user's database is there already, with one machine
  QTest::addColumn<QStringList>("maquinas");
  QTest::addColumn<int>("errores");
  const QStringList ejemplo = {"TOR", "FRE", "TAL", "REC"};
  QTest::newRow("primer arranque") << "-" << false << ejemplo << 0;
  QTest::newRow("la base de los ajustes ya no está") << "/media/usb/taller.abs" << false << ejemplo << 1;
  QTest::newRow("la base del usuario se queda como está") << "-" << true << QStringList{"MIA"} << 0;
}

// The first start opens the user's own database holding the first example;
// a database named by the settings that is gone is reported once and the
// program goes on with the user's; nothing is written next to the program.
void PruebaArranque::instalado() {
  QFETCH(QString, ajustes);
  QFETCH(bool, propia);
  QFETCH(QStringList, maquinas);
  QFETCH(int, errores);
  const QString defecto = QDir(donde_.datos).filePath(QStringLiteral("Vorsel.abs"));
  const QString ini = QDir(donde_.configuracion).filePath(QStringLiteral("Vorsel.ini"));
  if (ajustes != QLatin1String("-")) {
    QVERIFY(QDir().mkpath(donde_.configuracion));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(ajustes.toUtf8() + "\n");
  }
  if (propia) {
    QVERIFY(QDir().mkpath(donde_.datos));
    QVERIFY(BaseDatos::Crear(defecto) && BaseDatos::AbrirBaseDatos(defecto));
    QVERIFY(BaseDatosPrueba::Maquina(QStringLiteral("MIA"), QStringLiteral("La mía"), 2));
    BaseDatos::Cerrar();
  }

  QVERIFY(ventana_->Arrancar(donde_));
  QCOMPARE(dialogos_->De(QStringLiteral("errorBaseDatos")).size(), errores);
  QCOMPARE(dialogos_->avisos.size(), errores);
  QCOMPARE(BaseDatos::Ruta(), defecto);
  QCOMPARE(Codigos(ventana_->Rejilla(QStringLiteral("DBGrid2"))), maquinas);
  QCOMPARE(Leer(ini), defecto.toUtf8() + "\n");
  QCOMPARE(QDir(donde_.programa).entryList(QDir::Files | QDir::Hidden), QStringList{});
  QVERIFY(!QFileInfo::exists(donde_.trabajo));
}

void PruebaArranque::ficheroAlArrancar_data() {
  QTest::addColumn<QString>("fichero");  // its name; what it holds follows from it
  QTest::addColumn<bool>("vacia");       // the user's database holds no problem
  QTest::addColumn<bool>("acepta");      // the answer to the confirmation
  QTest::addColumn<int>("preguntas");
  QTest::addColumn<int>("errores");
  QTest::addColumn<QStringList>("maquinas");
  QTest::addColumn<bool>("otraBase");  // the named database is the one open
  const QStringList ejemplo = {"TOR", "FRE", "TAL", "REC"};
  const QStringList problema = {"COR", "MON"};
  QTest::newRow("problema sobre otro: se pregunta") << "problema.tlx" << false << true << 1 << 0 << problema << false;
  QTest::newRow("problema sobre otro: se cancela") << "problema.tlx" << false << false << 1 << 0 << ejemplo << false;
  QTest::newRow("problema en una base vacía: no se pregunta")
      << "problema.tlx" << true << true << 0 << 0 << problema << false;
  QTest::newRow("problema que no se puede leer") << "roto.tlx" << false << true << 0 << 1 << ejemplo << false;
  QTest::newRow("base de datos") << "taller.abs" << false << true << 0 << 0 << QStringList{"MIA"} << true;
  QTest::newRow("base de datos, extensión en mayúsculas")
      << "TALLER.ABS" << false << true << 0 << 0 << QStringList{"MIA"} << true;
  QTest::newRow("base de datos que no se abre: sigue la de antes")
      << "roto.abs" << false << true << 0 << 1 << ejemplo << false;
}

// `vorsel FICHERO`, as a file manager starts the program for a double-click:
// a problem file goes the way of "Abrir problema" (asking only when there
// is a problem to replace), a database the way of "Abrir base de datos".
void PruebaArranque::ficheroAlArrancar() {
  QFETCH(QString, fichero);
  QFETCH(bool, vacia);
  QFETCH(bool, acepta);
  QFETCH(int, preguntas);
  QFETCH(int, errores);
  QFETCH(QStringList, maquinas);
  QFETCH(bool, otraBase);
  const QString defecto = QDir(donde_.datos).filePath(QStringLiteral("Vorsel.abs"));
  if (vacia) {
    QVERIFY(QDir().mkpath(donde_.datos));
    QVERIFY(BaseDatos::Crear(defecto));
  }
  // Named relative to the working directory, as typed in a terminal.
  const QDir carpeta(raiz_->path());
  const QString ruta = carpeta.filePath(fichero);
  if (fichero.endsWith(QLatin1String(".tlx"))) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(fichero.startsWith(QLatin1String("roto"))
                ? QByteArray("Máquinas\n7\n")
                : Leer(RutaPrueba(VORSEL_FUENTES "/ejemplos/entregas-frente-a-fifo.tlx")));
  } else if (fichero.startsWith(QLatin1String("roto"))) {
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("no es una base de datos\n");
  } else {
    QVERIFY(BaseDatos::Crear(ruta) && BaseDatos::AbrirBaseDatos(ruta));
    QVERIFY(BaseDatosPrueba::Maquina(QStringLiteral("MIA"), QStringLiteral("La mía"), 2));
    BaseDatos::Cerrar();
  }
  QVERIFY(ventana_->Arrancar(donde_));
  QVERIFY(dialogos_->avisos.isEmpty());
  dialogos_->respuestasConfirmar = {acepta};

  const QString antes = QDir::currentPath();
  QVERIFY(QDir::setCurrent(carpeta.path()));
  programa_->AbrirFichero(fichero);
  QDir::setCurrent(antes);

  QCOMPARE(dialogos_->De(QStringLiteral("confirmar")).size(), preguntas);
  QCOMPARE(dialogos_->avisos.size() - preguntas, errores);
  QCOMPARE(BaseDatos::Ruta(), otraBase ? ruta : defecto);
  QCOMPARE(Codigos(ventana_->Rejilla(QStringLiteral("DBGrid2"))), maquinas);
  // The database open is the one the next start opens.
  QCOMPARE(Leer(QDir(donde_.configuracion).filePath(QStringLiteral("Vorsel.ini"))),
           BaseDatos::Ruta().toUtf8() + "\n");
  // "Guardar problema" writes back to the file that was loaded.
  const bool cargado = maquinas.first() == QLatin1String("COR");
  QCOMPARE(ventana_->Ordenes().FicheroProblema(), cargado ? ruta : QString());
}

// F1 opens the guide found beside the program, in the program's own
// window; pressed again, it brings the same window back.
void PruebaArranque::guiaConF1() {
  QVERIFY(ventana_->Arrancar(donde_));
  ventana_->show();
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_));
  QTest::keyClick(ventana_, Qt::Key_F1);
  auto* guia = ventana_->findChild<VentanaGuia*>();
  QVERIFY(guia && guia->isVisible());
  QVERIFY(!VentanaGuia::RutaGuia().isEmpty());
  QCOMPARE(guia->Navegador()->source(), QUrl::fromLocalFile(VentanaGuia::RutaGuia()));
  QVERIFY(guia->Navegador()->document()->toPlainText().startsWith(QStringLiteral("Guía de uso")));

  guia->close();
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_));
  QTest::keyClick(ventana_, Qt::Key_F1);
  QCOMPARE(ventana_->findChildren<VentanaGuia*>().size(), 1);
  QVERIFY(guia->isVisible());
}

QTEST_MAIN(PruebaArranque)
#include "tst_arranque.moc"
