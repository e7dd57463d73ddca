// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the robustness tests: a large problem, running vorsel-cli, and
// what a database file holds.
#pragma once

#include "db/DatosProblema.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorsel::prueba {

/// A problem of nPedidos orders over 20 machines and 10 phases per part,
/// the same every time.
DatosProblema ProblemaGrande(int nPedidos);

/// The problem file bytes of the problem held by the database file at ruta
/// (opened and closed again), or an empty array if it does not open.
QByteArray ProblemaDe(const QString& ruta, QString* error = nullptr);

/// Number of rows of a table in the database file at ruta, or -1.
qint64 FilasDe(const QString& ruta, const QString& tabla);

/// SQLite's integrity check of the file at ruta: "ok" when sound.
QString Integridad(const QString& ruta);

/// Result of one run of vorsel-cli.
struct Salida {
  int estado = -1;
  QString salida;
  QString errores;
};

/// Runs vorsel-cli with these arguments and waits for it.
Salida Ejecutar(const QStringList& argumentos);

/// Starts vorsel-cli, kills it with SIGKILL after ms milliseconds (if it has
/// not ended by then) and waits for it. True if it was killed.
bool EjecutarYMatar(const QStringList& argumentos, int ms);

/// Milliseconds that one uninterrupted run takes.
qint64 Cronometrar(const QStringList& argumentos);

}  // namespace vorsel::prueba
