// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the command line of vorsel-cli and runs the command it names.
#pragma once

#include <QString>
#include <QStringList>

namespace vorsel::cli {

class Comando;
class Consola;
class RegistroComandos;

/// vorsel-cli [--separador-decimal , | .] [--help] COMANDO [ARGUMENTOS]
///
/// Options written before the command apply to it as if written after it.
/// "--help" shows the general help or, after a command, that command's help.
/// Wrong command lines give a Spanish message on standard error and exit
/// status 2; a command that fails gives status 1.
class Despachador {
 public:
  explicit Despachador(const RegistroComandos& registro) : registro_(registro) {}

  /// args without the program name; returns the exit status.
  int Ejecutar(const QStringList& args, Consola& consola) const;

  QString AyudaGeneral() const;
  static QString AyudaComando(const Comando& comando);

 private:
  int ErrorDeUso(Consola& consola, const QString& mensaje, const QString& comando = QString()) const;

  const RegistroComandos& registro_;
};

}  // namespace vorsel::cli
