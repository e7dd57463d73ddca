// SPDX-License-Identifier: GPL-3.0-or-later
// "crear-bd FICHERO.abs": a new, empty shop database file.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

class ComandoCrearBd : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;
};

}  // namespace vorsel::cli
