// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoCrearBd.h"

#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "db/BaseDatos.h"

namespace vorsel::cli {

QString ComandoCrearBd::Nombre() const { return QStringLiteral("crear-bd"); }

QString ComandoCrearBd::Resumen() const {
  return QStringLiteral("Crea una base de datos de taller nueva y vacía.");
}

QString ComandoCrearBd::Descripcion() const {
  return QStringLiteral("Crea una base de datos nueva con las ocho tablas del taller, vacías, y las "
                        "dieciséis reglas de secuenciación. No sobrescribe un fichero que ya exista.");
}

QList<ArgumentoComando> ComandoCrearBd::Argumentos() const {
  return {{QStringLiteral("FICHERO.abs"), QStringLiteral("Fichero de la base de datos que se crea.")}};
}

QList<OpcionComando> ComandoCrearBd::Opciones() const { return {}; }

int ComandoCrearBd::Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const {
  // The single positional argument is the path of the file to create; no database is opened
  // beforehand, because Crear makes the file itself.
  const QString ruta = argumentos.Posicional(0);
  QString error;
  // Crear fills error when it returns false, and that text goes to the console unchanged, so the
  // command adds no wording of its own to the failure.
  if (!BaseDatos::Crear(ruta, &error)) {
    consola.Error(error);
    return kSalidaError;
  }
  // Success is reported only after Crear has returned true.
  consola.Escribe(QStringLiteral("Base de datos creada: %1").arg(ruta));
  return kSalidaCorrecta;
}

}  // namespace vorsel::cli
