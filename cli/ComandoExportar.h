// SPDX-License-Identifier: GPL-3.0-or-later
// "exportar --bd FICHERO.abs NOMBRE FICHERO.txt": a table or a named query to a
// TAB-separated text file.
#pragma once

#include "cli/Comando.h"

namespace vorsel::cli {

class ComandoExportar : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;
};

}  // namespace vorsel::cli
