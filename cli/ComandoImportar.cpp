// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoImportar.h"

#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "cli/OpcionBaseDatos.h"
#include "cli/ResumenProblema.h"
#include "db/BaseDatos.h"
#include "files/FicheroProblema.h"

namespace vorsel::cli {

QString ComandoImportar::Nombre() const { return QStringLiteral("importar"); }

QString ComandoImportar::Resumen() const {
  return QStringLiteral("Sustituye el problema de una base de datos por el de un fichero .tlx.");
}

QString ComandoImportar::Descripcion() const {
  return QStringLiteral(
      "Lee el fichero de problema entero y, si no tiene errores, vacía las tablas Maquinas, Piezas, "
      "HoraRuta y Pedidos y los resultados (Eventos y ProgTareas) de la base de datos y escribe las "
      "filas del fichero, todo en una sola transacción. Si el fichero tiene algún error, se indica "
      "la línea y el campo y la base de datos no cambia.");
}

QList<ArgumentoComando> ComandoImportar::Argumentos() const {
  return {{QStringLiteral("PROBLEMA.tlx"), QStringLiteral("Fichero de problema que se importa.")}};
}

QList<OpcionComando> ComandoImportar::Opciones() const {
  return {OpcionBaseDatos(QStringLiteral("Base de datos cuyo problema se sustituye."))};
}

int ComandoImportar::Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const {
  // AbrirBaseDatos writes its own message on failure.
  if (!AbrirBaseDatos(argumentos, consola)) return kSalidaError;
  const QString ruta = argumentos.Posicional(0);
  // Cargar works on the database opened above, so it must run before Cerrar. Its result carries
  // either the loaded problem data or an error message.
  const auto cargado = FicheroProblema::Cargar(ruta, argumentos.FormatoNumeros());
  // Closing comes before the branch on the result, so the database is closed on both outcomes
  // before anything is reported.
  BaseDatos::Cerrar();
  if (!cargado) {
    consola.Error(cargado.error());
    return kSalidaError;
  }
  // The database named in the message is the raw text of the --bd option.
  consola.Escribe(QStringLiteral("Problema importado de %1 en %2").arg(ruta, argumentos.Valor(QStringLiteral("bd"))));
  // The summary is built from the data that Cargar returned, not from a fresh read of the
  // database.
  for (const auto& l : ResumenProblema(cargado.valor())) consola.Escribe(l);
  return kSalidaCorrecta;
}

}  // namespace vorsel::cli
