// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoExportarProblema.h"

#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "cli/OpcionBaseDatos.h"
#include "cli/ResumenProblema.h"
#include "db/BaseDatos.h"
#include "db/ProblemaBD.h"
#include "files/FicheroProblema.h"

namespace vorsel::cli {

QString ComandoExportarProblema::Nombre() const { return QStringLiteral("exportar-problema"); }

QString ComandoExportarProblema::Resumen() const {
  return QStringLiteral("Guarda el problema de una base de datos en un fichero .tlx.");
}

QString ComandoExportarProblema::Descripcion() const {
  return QStringLiteral(
      "Escribe las tablas Maquinas, Piezas, HoraRuta y Pedidos de la base de datos en un fichero de "
      "problema (texto Windows-1252, secciones separadas por tabuladores), sustituyendo el fichero "
      "si ya existe.");
}

QList<ArgumentoComando> ComandoExportarProblema::Argumentos() const {
  return {{QStringLiteral("PROBLEMA.tlx"), QStringLiteral("Fichero de problema que se escribe.")}};
}

QList<OpcionComando> ComandoExportarProblema::Opciones() const {
  return {OpcionBaseDatos(QStringLiteral("Base de datos cuyo problema se guarda."))};
}

int ComandoExportarProblema::Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const {
  // AbrirBaseDatos writes its own message on failure, so nothing more is written here.
  if (!AbrirBaseDatos(argumentos, consola)) return kSalidaError;
  DatosProblema datos;
  QString error;
  // The problem tables are read into memory first, so that the database can be closed straight
  // afterwards.
  const bool leido = ProblemaBD::LeerDatosProblema(&datos, &error);
  // Closing comes before the branch on the result, so it happens on both outcomes and the database
  // is not held open while the problem file is written.
  BaseDatos::Cerrar();
  if (!leido) {
    consola.Error(error);
    return kSalidaError;
  }
  const QString ruta = argumentos.Posicional(0);
  // The file is written from the in-memory datos, with the command line's number format deciding
  // how decimals are written.
  const auto escrito = FicheroProblema::Escribir(ruta, datos, argumentos.FormatoNumeros());
  if (!escrito) {
    consola.Error(escrito.error());
    return kSalidaError;
  }
  consola.Escribe(QStringLiteral("Problema guardado en %1").arg(ruta));
  // The summary is built from the same datos that were written, not from a second read of the
  // database.
  for (const auto& l : ResumenProblema(datos)) consola.Escribe(l);
  return kSalidaCorrecta;
}

}  // namespace vorsel::cli
