// SPDX-License-Identifier: GPL-3.0-or-later
// A second program for the lock tests. "OtroPrograma RUTA" opens the database
// at RUTA; it prints "abierta" and holds the database until a line arrives on
// its standard input, or prints "fallo" and the reason and exits with 1.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

#include "db/BaseDatos.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  QTextStream salida(stdout);
  QString error;
  if (!vorsel::BaseDatos::AbrirBaseDatos(QString::fromLocal8Bit(argv[1]), &error)) {
    salida << "fallo " << error << Qt::endl;
    return 1;
  }
  salida << "abierta" << Qt::endl;
  char linea[16];
  if (!std::fgets(linea, sizeof linea, stdin)) linea[0] = '\0';
  vorsel::BaseDatos::Cerrar();
  salida << "cerrada" << Qt::endl;
  return 0;
}
