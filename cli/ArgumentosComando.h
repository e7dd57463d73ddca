// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments of one command line, split into positional arguments and
// options.
#pragma once

#include "cli/Comando.h"
#include "base/Formato.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "base/Resultado.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel::cli {

class ArgumentosComando {
 public:
  /// The options every command accepts.
  static QString OpcionAyuda();               ///< "help" (also "-h")
  static QString OpcionSeparadorDecimal();    ///< "separador-decimal"
  static QList<OpcionComando> OpcionesComunes();

  /// Splits args. Options may come before, between or after the positional
  /// arguments; "--" ends the options. Refuses, with a Spanish message, an
  /// unknown option, an option given twice, an option without its value, a
  /// value given to a flag and a decimal separator other than "," or ".".
  /// An option with several values takes that many words after its name and
  /// cannot be written "--nombre=VALOR".
  bool Analizar(const QStringList& args, const QList<OpcionComando>& opciones, QString* error);

  const QStringList& Posicionales() const { return posicionales_; }
  QString Posicional(int i) const { return posicionales_.value(i); }
  bool Tiene(const QString& opcion) const { return valores_.contains(opcion); }
  /// The option's value; empty for a flag or a missing option. For an
  /// option with several values, the first.
  QString Valor(const QString& opcion) const { return valores_.value(opcion).value(0); }
  /// Every value of the option, in the order written; empty when missing.
  QStringList Valores(const QString& opcion) const { return valores_.value(opcion); }

  /// A date and time written "AAAA-MM-DD hh:mm:ss" (the seconds, or the
  /// whole time, may be left out) as a day count. It is a plain calendar
  /// date and wall-clock time, as the tables keep it: no time zone takes
  /// part, so a time that a change to summer time skips is read as written.
  /// The error says whether the date or the time is wrong.
  static Resultado<FechaHora> LeerFecha(const QString& texto);

  /// The regional settings of the command: the locale's, with the decimal
  /// separator of --separador-decimal when given.
  Formato FormatoNumeros() const;

 private:
  QStringList posicionales_;
  QMap<QString, QStringList> valores_;
};

}  // namespace vorsel::cli
