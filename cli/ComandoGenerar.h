// SPDX-License-Identifier: GPL-3.0-or-later
// "generar --bd FICHERO.abs ...": the four random generators without
// windows, repeatable with a seed.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

class ComandoGenerar : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;
};

}  // namespace vorsel::cli
