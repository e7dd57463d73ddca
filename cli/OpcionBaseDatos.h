// SPDX-License-Identifier: GPL-3.0-or-later
// The "--bd FICHERO.abs" option shared by the commands that work on a database.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

inline OpcionComando OpcionBaseDatos(const QString& descripcion) {
  return {QStringLiteral("bd"), QStringLiteral("FICHERO.abs"), descripcion, true};
}

}  // namespace vorsel::cli
