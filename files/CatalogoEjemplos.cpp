// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CatalogoEjemplos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "db/BaseDatos.h"
#include "db/ProblemaBD.h"
#include "files/FicheroProblema.h"

namespace vorsel {

// Built once, on the first call. mejorMakespan is empty for the teaching problems.
const QList<Ejemplo>& CatalogoEjemplos::Ejemplos() {
  static const QList<Ejemplo> ejemplos = {
      {QStringLiteral("taller-4-maquinas.tlx"), QStringLiteral("Taller de 4 máquinas con lotes y preparaciones"), {}},
      {QStringLiteral("entregas-frente-a-fifo.tlx"), QStringLiteral("Reglas de fecha de entrega frente a FIFO"), {}},
      {QStringLiteral("spt-flujo-y-retraso.tlx"), QStringLiteral("SPT: tiempo de flujo frente a retraso"), {}},
      {QStringLiteral("ft06.txt"), QStringLiteral("ft06: Fisher y Thompson, 6 × 6"), 55},
      {QStringLiteral("ft10.txt"), QStringLiteral("ft10: Fisher y Thompson, 10 × 10"), 930},
      {QStringLiteral("ft20.txt"), QStringLiteral("ft20: Fisher y Thompson, 20 × 5"), 1165},
      {QStringLiteral("la01.txt"), QStringLiteral("la01: Lawrence, 10 × 5"), 666},
      {QStringLiteral("ta01.txt"), QStringLiteral("ta01: Taillard, 15 × 15"), 1231},
  };
  return ejemplos;
}

// The folder beside the program is tried first, then the installed location. The first that exists
// is returned as an absolute path.
QString CatalogoEjemplos::Carpeta(const QString& carpetaPrograma) {
  const QDir programa(carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaPrograma);
  for (const QString& candidata :
       {programa.filePath(QStringLiteral("ejemplos")), programa.filePath(QStringLiteral("../share/vorsel/ejemplos"))})
    if (QFileInfo(candidata).isDir()) return QDir(candidata).absolutePath();
  return {};
}

// Creates the database. If a folder is given, it then loads the first teaching problem, which is
// the first entry that is not a ".txt" instance.
bool CatalogoEjemplos::CrearBaseDatos(const QString& ruta, const QString& carpeta, QString* error) {
  if (!BaseDatos::Crear(ruta, error)) return false;
  const QList<Ejemplo>& todos = Ejemplos();
  const auto primero =
      std::find_if(todos.begin(), todos.end(), [](const Ejemplo& e) { return !e.EsInstancia(); });
  // Without a folder or a teaching problem, the new database stays empty and the call still
  // succeeds.
  if (carpeta.isEmpty() || primero == todos.end()) return true;
  const auto leido = FicheroProblema::Leer(QDir(carpeta).filePath(primero->fichero));
  // A user with an empty database can still work; one without any cannot.
  if (leido.ok() && BaseDatos::AbrirBaseDatos(ruta)) ProblemaBD::ReemplazarProblema(leido.valor());
  // Reached on every path past this point, whether or not the database was opened.
  BaseDatos::Cerrar();
  return true;
}

}  // namespace vorsel
