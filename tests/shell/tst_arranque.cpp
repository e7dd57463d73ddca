// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the installed program, whose folder the user cannot write:
// the settings file and the default database in the user's own folders, the
// default database made with the first example. The guide that F1 opens.
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QtTest>

#include "BaseDatosPrueba.h"
#include "DialogosPrueba.h"
#include "about/VentanaGuia.h"
#include "db/Ajustes.h"
#include "shell/FormMain.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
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
  void guiaConF1();

 private:
  std::unique_ptr<QTemporaryDir> raiz_;
  Ubicaciones donde_;
  std::unique_ptr<DialogosPrueba> dialogos_;
  std::unique_ptr<FormMain> ventana_;
};

void PruebaArranque::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  raiz_ = std::make_unique<QTemporaryDir>();
  const QDir raiz(raiz_->path());
  // /usr/bin with the examples in /usr/share/vorsel/ejemplos, as installed.
  QVERIFY(raiz.mkpath(QStringLiteral("usr/bin")) && raiz.mkpath(QStringLiteral("usr/share/vorsel")));
  QVERIFY(QFile::link(QStringLiteral(VORSEL_FUENTES "/ejemplos"),
                      raiz.filePath(QStringLiteral("usr/share/vorsel/ejemplos"))));
  donde_ = Ubicaciones();
  donde_.programa = raiz.filePath(QStringLiteral("usr/bin"));
  donde_.trabajo = raiz.filePath(QStringLiteral("trabajo"));
  donde_.escribible = false;
  donde_.configuracion = raiz.filePath(QStringLiteral("home/.config/Vorsel"));
  donde_.datos = raiz.filePath(QStringLiteral("home/.local/share/Vorsel"));
  dialogos_ = std::make_unique<DialogosPrueba>();
  ventana_ = std::make_unique<FormMain>(*dialogos_);
}

void PruebaArranque::cleanup() {
  ventana_.reset();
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

// F1 opens the guide found beside the program, in the program's own
// window; pressed again, it brings the same window back.
void PruebaArranque::guiaConF1() {
  QVERIFY(ventana_->Arrancar(donde_));
  ventana_->show();
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  QTest::keyClick(ventana_.get(), Qt::Key_F1);
  auto* guia = ventana_->findChild<VentanaGuia*>();
  QVERIFY(guia && guia->isVisible());
  QVERIFY(!VentanaGuia::RutaGuia().isEmpty());
  QCOMPARE(guia->Navegador()->source(), QUrl::fromLocalFile(VentanaGuia::RutaGuia()));
  QVERIFY(guia->Navegador()->document()->toPlainText().startsWith(QStringLiteral("Guía de uso")));

  guia->close();
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  QTest::keyClick(ventana_.get(), Qt::Key_F1);
  QCOMPARE(ventana_->findChildren<VentanaGuia*>().size(), 1);
  QVERIFY(guia->isVisible());
}

QTEST_MAIN(PruebaArranque)
#include "tst_arranque.moc"
