// SPDX-License-Identifier: GPL-3.0-or-later
// vorsel-cli: the shop database, problem files and exports from the command
// line.
#include "cli/Comando.h"
#include "cli/Consola.h"
#include "cli/Despachador.h"
#include "cli/RegistroComandos.h"

#include <QCoreApplication>

#include <new>
#include <stdexcept>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Vorsel"));
  QCoreApplication::setApplicationName(QStringLiteral("vorsel-cli"));
  vorsel::cli::Consola consola;
  // Whatever a command did not foresee ends it with a message, never with
  // an abort.
  try {
    const auto registro = vorsel::cli::RegistroComandos::Predeterminado();
    return vorsel::cli::Despachador(registro).Ejecutar(QCoreApplication::arguments().mid(1), consola);
  } catch (const std::bad_alloc&) {
    consola.Error(QStringLiteral("no hay memoria suficiente para terminar la orden."));
  } catch (const std::exception& e) {
    consola.Error(QStringLiteral("la orden se ha detenido por un error: %1").arg(QString::fromUtf8(e.what())));
  } catch (...) {
    consola.Error(QStringLiteral("la orden se ha detenido por un error desconocido."));
  }
  return vorsel::cli::kSalidaError;
}
