// SPDX-License-Identifier: GPL-3.0-or-later
// "todas PROBLEMA.tlx": the problem calculated once with every rule, each
// summary written as the repository collects it.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

class ComandoTodas : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;
};

}  // namespace vorsel::cli
