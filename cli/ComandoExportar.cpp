// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoExportar.h"

#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "cli/OpcionBaseDatos.h"
#include "db/BaseDatos.h"
#include "db/LecturaTablas.h"
#include "files/ExportarTexto.h"

namespace vorsel::cli {

namespace {
// Name of the option that switches exported dates to day numbers; Ejecutar only tests whether it
// is present and never reads a value from it.
const QString kFechasEnDias = QStringLiteral("fechas-en-dias");
}

QString ComandoExportar::Nombre() const { return QStringLiteral("exportar"); }

QString ComandoExportar::Resumen() const {
  return QStringLiteral("Exporta una tabla o una consulta a un fichero de texto.");
}

QString ComandoExportar::Descripcion() const {
  return QStringLiteral(
      "Escribe todas las columnas guardadas de una tabla, o las columnas de una consulta, en un "
      "fichero de texto Windows-1252: una línea de cabecera con los nombres de las columnas y una "
      "línea por fila, con los valores separados por tabuladores. Las consultas se ejecutan en el "
      "momento; las que necesitan parámetros no se pueden exportar.");
}

QList<ArgumentoComando> ComandoExportar::Argumentos() const {
  return {{QStringLiteral("NOMBRE"),
           QStringLiteral("Tabla (Maquinas, Piezas, HoraRuta, Pedidos, ReglasSec, Eventos, "
                          "ProgTareas, RegPedBuf) o consulta (QCarga, QEventos...).")},
          {QStringLiteral("FICHERO.txt"), QStringLiteral("Fichero de texto que se escribe.")}};
}

QList<OpcionComando> ComandoExportar::Opciones() const {
  return {OpcionBaseDatos(QStringLiteral("Base de datos de la que se exporta.")),
          {kFechasEnDias, QString(),
           QStringLiteral("Escribe las fechas como número de días desde el 30/12/1899, con punto "
                          "decimal, en lugar de fecha y hora."),
           false}};
}

int ComandoExportar::Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const {
  // AbrirBaseDatos writes its own message when it fails, so this path returns without writing
  // anything more.
  if (!AbrirBaseDatos(argumentos, consola)) return kSalidaError;
  const QString nombre = argumentos.Posicional(0);
  ResultadoConsulta datos;
  QString error;
  // NOMBRE may name a table or a query, and Leer resolves which one it is; on success datos holds
  // the columns and rows, otherwise error holds the reason.
  const bool leidos = LecturaTablas::Leer(nombre, &datos, &error);
  // Closing comes before the branch on the result, so the database is closed whether the read
  // failed or not, and it is not held open while the text file is written.
  BaseDatos::Cerrar();
  if (!leidos) {
    consola.Error(error);
    return kSalidaError;
  }
  const QString ruta = argumentos.Posicional(1);
  // Without the option, dates are written as text.
  const auto fechas = argumentos.Tiene(kFechasEnDias) ? FechasExportadas::Dias : FechasExportadas::Texto;
  // The command line's number format decides how decimals appear in the file, and the file is
  // written from datos held in memory; a failed write carries its message in error().
  const auto escrito = ExportarTexto::Escribir(datos, ruta, argumentos.FormatoNumeros(), fechas);
  if (!escrito) {
    consola.Error(escrito.error());
    return kSalidaError;
  }
  consola.Escribe(QStringLiteral("%1 exportado a %2").arg(nombre, ruta));
  // The count is that of the rows read, which are the rows just written because Escribir
  // succeeded.
  consola.Escribe(QStringLiteral("Filas: %1").arg(datos.filas.size()));
  return kSalidaCorrecta;
}

}  // namespace vorsel::cli
