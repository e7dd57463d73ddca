// SPDX-License-Identifier: GPL-3.0-or-later
// "exportar-problema --bd FICHERO.abs PROBLEMA.tlx": writes the problem of a
// database to a problem file.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

class ComandoExportarProblema : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;
};

}  // namespace vorsel::cli
