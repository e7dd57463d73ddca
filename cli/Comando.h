// SPDX-License-Identifier: GPL-3.0-or-later
// One command of vorsel-cli: its name, its arguments and options, its help
// and what it does.
#pragma once

#include "base/Formato.h"

#include <QList>
#include <QString>

namespace vorsel::cli {

class ArgumentosComando;
class Consola;

/// Exit statuses of vorsel-cli.
inline constexpr int kSalidaCorrecta = 0;
inline constexpr int kSalidaError = 1;  ///< the command ran and failed
inline constexpr int kSalidaUso = 2;    ///< the command line was wrong

/// A positional argument, as the help shows it.
struct ArgumentoComando {
  QString nombre;  ///< e.g. "PROBLEMA.tlx"
  QString descripcion;
};

/// An option written "--nombre VALOR" or "--nombre=VALOR", or a flag
/// "--nombre" when valor is empty.
struct OpcionComando {
  QString nombre;  ///< without the dashes, e.g. "bd"
  QString valor;   ///< what the help shows for its value, e.g. "FICHERO.abs"
  QString descripcion;
  bool obligatoria = false;
  /// How many words follow the name when valor is not empty: 2 for options
  /// written "--nombre MIN MAX".
  int numeroValores = 1;
};

/// Base of every command. A new command is one class derived from this one,
/// in its own file pair, added to RegistroComandos::Predeterminado().
///
/// Every command also accepts the common options "--separador-decimal" and
/// "--help"; the dispatcher handles them, checks the number of positional
/// arguments and the mandatory options, and only then calls Ejecutar.
class Comando {
 public:
  virtual ~Comando() = default;

  virtual QString Nombre() const = 0;
  /// One line for the general help.
  virtual QString Resumen() const = 0;
  /// A paragraph for the command's own help.
  virtual QString Descripcion() const = 0;
  virtual QList<ArgumentoComando> Argumentos() const = 0;
  /// The command's own options, without the common ones.
  virtual QList<OpcionComando> Opciones() const { return {}; }

  /// Runs the command; returns the exit status. Messages go to the console's
  /// standard error, in Spanish.
  virtual int Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const = 0;

 protected:
  /// Opens the database named by --bd; on failure writes why and returns false.
  static bool AbrirBaseDatos(const ArgumentosComando& argumentos, Consola& consola);
};

}  // namespace vorsel::cli
