// SPDX-License-Identifier: GPL-3.0-or-later
// Vorsel: start-up of the program.
#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include "results/calculo/DialogosCalculoQt.h"
#include "shell/DialogosQt.h"
#include "shell/FormMain.h"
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
  return QApplication::exec();
}
