// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Comando.h"

#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "db/BaseDatos.h"

namespace vorsel::cli {

bool Comando::AbrirBaseDatos(const ArgumentosComando& argumentos, Consola& consola) {
  QString error;
  // Valor gives an empty path when --bd is absent. On failure, the fixed message and the reason
  // are joined with ". " and go to standard error.
  if (BaseDatos::AbrirBaseDatos(argumentos.Valor(QStringLiteral("bd")), &error)) return true;
  consola.Error(BaseDatos::MensajeNoAbierta() + QStringLiteral(". ") + error);
  return false;
}

}  // namespace vorsel::cli
