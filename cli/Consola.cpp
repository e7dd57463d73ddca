// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Consola.h"

#include <QStringConverter>

namespace vorsel::cli {

// Builds a console on the process's standard output and standard error, both set to UTF-8; the
// second constructor writes to any two streams the caller owns. Every Escribe or Error flushes at
// once, so messages keep their order.
Consola::Consola() {
  salidaEstandar_.setEncoding(QStringConverter::Utf8);
  errorEstandar_.setEncoding(QStringConverter::Utf8);
}

Consola::Consola(QTextStream* salida, QTextStream* errores) : salida_(salida), errores_(errores) {}

void Consola::Escribe(const QString& linea) { *salida_ << linea << '\n' << Qt::flush; }

void Consola::Error(const QString& mensaje) {
  *errores_ << "vorsel-cli: " << mensaje << '\n' << Qt::flush;
}

}  // namespace vorsel::cli
