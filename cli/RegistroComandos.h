// SPDX-License-Identifier: GPL-3.0-or-later
// The commands vorsel-cli knows, by name.
#pragma once

#include "cli/Comando.h"

#include <memory>
#include <vector>

namespace vorsel::cli {

class RegistroComandos {
 public:
  /// Every command of the program. A new command is added here, one line.
  static RegistroComandos Predeterminado();

  void Registrar(std::unique_ptr<Comando> comando);
  /// The command with exactly this name, or nullptr.
  const Comando* Buscar(const QString& nombre) const;
  /// The commands in alphabetical order, for the help.
  std::vector<const Comando*> Comandos() const;

 private:
  std::vector<std::unique_ptr<Comando>> comandos_;
};

}  // namespace vorsel::cli
