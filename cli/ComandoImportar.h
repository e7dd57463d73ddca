// SPDX-License-Identifier: GPL-3.0-or-later
// "importar PROBLEMA.tlx --bd FICHERO.abs": replaces the problem of a database
// with the one of a problem file.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

class ComandoImportar : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;
};

}  // namespace vorsel::cli
