// SPDX-License-Identifier: GPL-3.0-or-later
// Vorsel: start-up of the program.
#include <QTimer>

#include "shell/AplicacionVorsel.h"
#include "shell/Programa.h"

int main(int argc, char* argv[]) {
  vorsel::AplicacionVorsel aplicacion(argc, argv);
  vorsel::Programa programa;
  programa.Arrancar();
  programa.Mostrar();
  // A file named on the command line (a file manager passes the file that
  // was double-clicked this way), opened over the window once it shows.
  const QString fichero = vorsel::AplicacionVorsel::arguments().value(1);
  if (!fichero.isEmpty()) QTimer::singleShot(0, &aplicacion, [&programa, fichero] { programa.AbrirFichero(fichero); });
  return vorsel::AplicacionVorsel::exec();
}
