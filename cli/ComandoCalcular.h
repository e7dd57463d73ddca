// SPDX-License-Identifier: GPL-3.0-or-later
// "calcular PROBLEMA.tlx": one calculation of a problem, with its summary and,
// on request, its result tables and the state of the queues.
#pragma once

#include <cstdint>
#include <optional>

#include "cli/Comando.h"

class QTemporaryDir;

namespace vorsel::cli {

class ComandoCalcular : public Comando {
 public:
  QString Nombre() const override;
  QString Resumen() const override;
  QString Descripcion() const override;
  QList<ArgumentoComando> Argumentos() const override;
  QList<OpcionComando> Opciones() const override;
  int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const override;

  /// Opens the database a calculation works on. A ".abs" file is opened as
  /// it is; a problem file is loaded into rutaBd (created when missing) or,
  /// when rutaBd is empty, into a new database in temporal. On failure writes
  /// why and returns false.
  /// The random-rule seed given with the option, if any; false (with the
  /// message written) when it is not an unsigned whole number.
  static bool LeerSemilla(const ArgumentosComando& a, const QString& opcion,
                          std::optional<std::uint64_t>* semilla, Consola& consola);
  static bool AbrirProblema(const QString& problema, const QString& rutaBd, const Formato& formato,
                            QTemporaryDir* temporal, Consola& consola);
};

}  // namespace vorsel::cli
