// SPDX-License-Identifier: GPL-3.0-or-later
// Where a command writes: standard output for results, standard error for
// messages, both in UTF-8.
#pragma once

#include <QString>
#include <QTextStream>

#include <cstdio>

namespace vorsel::cli {

class Consola {
 public:
  /// Standard output and standard error.
  Consola();
  /// Any two streams, for instance on strings.
  Consola(QTextStream* salida, QTextStream* errores);
  Consola(const Consola&) = delete;
  Consola& operator=(const Consola&) = delete;

  QTextStream& Salida() { return *salida_; }
  QTextStream& Errores() { return *errores_; }

  /// One line on standard output.
  void Escribe(const QString& linea);
  /// "vorsel-cli: " and the message, on standard error.
  void Error(const QString& mensaje);

 private:
  QTextStream salidaEstandar_{stdout};
  QTextStream errorEstandar_{stderr};
  QTextStream* salida_ = &salidaEstandar_;
  QTextStream* errores_ = &errorEstandar_;
};

}  // namespace vorsel::cli
