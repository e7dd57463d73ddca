// SPDX-License-Identifier: GPL-3.0-or-later
// vorsel-cli: the shop database, problem files and exports from the command
// line.
#include "cli/Consola.h"
#include "cli/Despachador.h"
#include "cli/RegistroComandos.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Vorsel"));
  QCoreApplication::setApplicationName(QStringLiteral("vorsel-cli"));
  vorsel::cli::Consola consola;
  const auto registro = vorsel::cli::RegistroComandos::Predeterminado();
  return vorsel::cli::Despachador(registro).Ejecutar(QCoreApplication::arguments().mid(1), consola);
}
