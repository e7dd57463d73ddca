// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file dialogs start in the folder of the file chosen last in
// any of them, kept in the program's own settings from one start to the next.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "results/calculo/DialogosCalculoQt.h"
#include "shell/DialogosQt.h"

using namespace vorsel;

namespace {

/// A file dialog of the program, opened as its command opens it.
using Abrir = std::function<QString()>;

Abrir Dialogo(const QString& cual) {
  if (cual == QLatin1String("abrir"))
    return [] { return DialogosQt().FicheroAbrir(nullptr, QStringLiteral("Abrir problema"), QStringLiteral("*")); };
  if (cual == QLatin1String("guardar"))
    return [] {
      return DialogosQt().FicheroGuardar(nullptr, QStringLiteral("Guardar problema"), QStringLiteral("*"),
                                         QStringLiteral("tlx"));
    };
  return [] { return DialogosCalculoQt().FicheroTexto(nullptr); };
}

/// Opens the dialog; once it shows, notes the folder it starts in and then
/// chooses fichero (cancels when empty).
QString CarpetaInicial(const Abrir& abrir, const QString& fichero, QString* elegido) {
  QString carpeta;
  QTimer espera;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialogo) return;
    espera.stop();
    carpeta = dialogo->directory().absolutePath();
    if (fichero.isEmpty()) {
      dialogo->reject();
      return;
    }
    dialogo->selectFile(fichero);
    static_cast<QDialog*>(dialogo)->accept();
  });
  espera.start(10);
  *elegido = abrir();
  return carpeta;
}

}  // namespace

class PruebaCarpetaFicheros : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("VorselPruebas"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_carpetaficheros"));
  }
  void init() { QSettings().clear(); }
  void cleanupTestCase() { QSettings().clear(); }

  void siguienteDialogo_data();
  void siguienteDialogo();
  void carpetaQueYaNoExiste();
};

void PruebaCarpetaFicheros::siguienteDialogo_data() {
  QTest::addColumn<QString>("primero");
  QTest::addColumn<QString>("segundo");
  QTest::newRow("abrir, luego guardar") << "abrir" << "guardar";
  QTest::newRow("guardar, luego el repositorio") << "guardar" << "texto";
  QTest::newRow("el repositorio, luego abrir") << "texto" << "abrir";
}

// A file chosen in one dialog makes its folder the start of the next one,
// whichever it is; cancelling a dialog changes nothing.
void PruebaCarpetaFicheros::siguienteDialogo() {
  QFETCH(QString, primero);
  QFETCH(QString, segundo);
  QTemporaryDir carpeta;
  const QString fichero = QDir(carpeta.path()).filePath(QStringLiteral("pequeno.txt"));
  QFile f(fichero);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.close();

  QString elegido;
  const QString antes = CarpetaInicial(Dialogo(primero), fichero, &elegido);
  QVERIFY(!antes.isEmpty());
  QVERIFY(antes != QFileInfo(carpeta.path()).absoluteFilePath());
  QCOMPARE(QFileInfo(elegido).absolutePath(), QFileInfo(carpeta.path()).absoluteFilePath());

  QCOMPARE(CarpetaInicial(Dialogo(segundo), QString(), &elegido), QFileInfo(carpeta.path()).absoluteFilePath());
  QVERIFY(elegido.isEmpty());
  QCOMPARE(CarpetaInicial(Dialogo(primero), QString(), &elegido), QFileInfo(carpeta.path()).absoluteFilePath());
}

// A remembered folder that has since been removed is not offered.
void PruebaCarpetaFicheros::carpetaQueYaNoExiste() {
  QString borrada;
  {
    QTemporaryDir carpeta;
    borrada = QFileInfo(carpeta.path()).absoluteFilePath();
    QString elegido;
    CarpetaInicial(Dialogo(QStringLiteral("guardar")), QDir(borrada).filePath(QStringLiteral("nuevo.tlx")), &elegido);
    QVERIFY(!elegido.isEmpty());
  }
  QString elegido;
  const QString inicial = CarpetaInicial(Dialogo(QStringLiteral("abrir")), QString(), &elegido);
  QVERIFY(!inicial.isEmpty());
  QVERIFY(inicial != borrada);
}

QTEST_MAIN(PruebaCarpetaFicheros)
#include "tst_carpetaficheros.moc"
