// SPDX-License-Identifier: GPL-3.0-or-later
// Vorsel: start-up of the program.
#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include "results/calculo/DialogosCalculoQt.h"
#include "shell/DialogosQt.h"
#include "shell/FormMain.h"
#include "shell/OrdenesMain.h"
#include "shell/OrdenesVentanas.h"

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vorsel"));

  // Qt's own dialogs and buttons in Spanish, whatever the system language.
  QTranslator traduccionQt;
  if (traduccionQt.load(QStringLiteral("qtbase_es"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&traduccionQt);

  vorsel::DialogosQt dialogos;
  vorsel::DialogosCalculoQt dialogosCalculo;
  vorsel::FormMain ventana(dialogos);
  ventana.Arrancar();
  vorsel::OrdenesVentanas::Instalar(ventana, dialogosCalculo);
  // The whole screen also where no window manager maximises windows.
  ventana.setGeometry(ventana.screen()->availableGeometry());
  ventana.showMaximized();
  // A file named on the command line (a file manager passes the file that
  // was double-clicked this way), opened over the window once it shows.
  const QString fichero = QApplication::arguments().value(1);
  if (!fichero.isEmpty())
    QTimer::singleShot(0, &ventana, [&ventana, fichero] { ventana.Ordenes().AbrirFichero(fichero); });
  return QApplication::exec();
}
