// SPDX-License-Identifier: GPL-3.0-or-later
// "importar-instancia FICHERO --bd FICHERO.abs": replaces the problem of a
// database with a classic job-shop instance.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

class ComandoImportarInstancia : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;
};

}  // namespace vorsel::cli
