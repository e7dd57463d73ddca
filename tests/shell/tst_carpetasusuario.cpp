// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own folders of the installed program, with the application
// object that main() builds: the settings file and the preferences in
// ~/.config/Vorsel, the default database in ~/.local/share/Vorsel.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "base/Preferencias.h"
#include "db/Ajustes.h"
#include "shell/AplicacionVorsel.h"

using namespace vorsel;

class PruebaCarpetasUsuario : public QObject {
  Q_OBJECT

 public:
  explicit PruebaCarpetasUsuario(const QString& casa) : casa_(casa) {}

 private slots:
  void carpetas() {
    const Ubicaciones donde = Ubicaciones::DelPrograma();
    QCOMPARE(donde.configuracion, casa_.filePath(QStringLiteral(".config/Vorsel")));
    QCOMPARE(donde.datos, casa_.filePath(QStringLiteral(".local/share/Vorsel")));
  }

  // The folder of the file dialogs is remembered beside the settings file.
  void preferencias() {
    Preferencias::RecordarFichero(casa_.filePath(QStringLiteral("problema.tlx")));
    QCOMPARE(Preferencias::CarpetaFicheros(), casa_.path());
    QVERIFY(QFileInfo::exists(casa_.filePath(QStringLiteral(".config/Vorsel/Vorsel.conf"))));
    QCOMPARE(QDir(casa_.filePath(QStringLiteral(".config"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Vorsel")});
  }

 private:
  QDir casa_;
};

int main(int argc, char* argv[]) {
  QTemporaryDir casa;
  qputenv("XDG_CONFIG_HOME", casa.filePath(QStringLiteral(".config")).toUtf8());
  qputenv("XDG_DATA_HOME", casa.filePath(QStringLiteral(".local/share")).toUtf8());
  AplicacionVorsel aplicacion(argc, argv);
  PruebaCarpetasUsuario prueba(casa.path());
  return QTest::qExec(&prueba, argc, argv);
}

#include "tst_carpetasusuario.moc"
