// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoImportarInstancia.h"

#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "cli/OpcionBaseDatos.h"
#include "cli/ResumenProblema.h"
#include "db/BaseDatos.h"
#include "files/ImportacionInstancia.h"

namespace vorsel::cli {

namespace {

// Names of the three options that this command adds to --bd.
const QString kDesde = QStringLiteral("desde");
const QString kFactor = QStringLiteral("factor-entrega");
const QString kInstancia = QStringLiteral("instancia");

}  // namespace

QString ComandoImportarInstancia::Nombre() const { return QStringLiteral("importar-instancia"); }

QString ComandoImportarInstancia::Resumen() const {
  return QStringLiteral("Sustituye el problema de una base de datos por una instancia clásica (OR-Library, Taillard).");
}

QString ComandoImportarInstancia::Descripcion() const {
  return QStringLiteral(
      "Lee una instancia clásica de taller (formato de OR-Library/JSPLIB, la colección de OR-Library con "
      "líneas «instance NOMBRE», o el formato de Taillard; se reconoce por el contenido) y, si el fichero "
      "no tiene errores, sustituye el problema de la base de datos en una sola transacción, como "
      "«importar». Cada máquina de la instancia es una máquina M1, M2... con la regla FIFO; cada trabajo, "
      "una pieza P1, P2... con su color, cuyas operaciones son las fases 10, 20, 30... (tiempo de "
      "preparación = tiempo de la operación, tiempo unitario 0), y un pedido de lote 1 que llega en "
      "--desde y se entrega en --desde + --factor-entrega × el tiempo total del trabajo. Si el fichero "
      "tiene algún error, se indica la línea y lo que se esperaba, y la base de datos no cambia.");
}

QList<ArgumentoComando> ComandoImportarInstancia::Argumentos() const {
  return {{QStringLiteral("FICHERO"), QStringLiteral("Fichero de la instancia que se importa.")}};
}

QList<OpcionComando> ComandoImportarInstancia::Opciones() const {
  return {
      OpcionBaseDatos(QStringLiteral("Base de datos cuyo problema se sustituye.")),
      {kDesde, QStringLiteral("\"AAAA-MM-DD hh:mm:ss\""),
       QStringLiteral("Fecha de pedido de todos los pedidos; sin ella, hoy a las 08:00."), false},
      {kFactor, QStringLiteral("F"),
       QStringLiteral("Factor de la fecha de entrega sobre el tiempo total de cada trabajo; sin él, 1,5."), false},
      {kInstancia, QStringLiteral("NOMBRE"),
       QStringLiteral("Instancia que se importa de un fichero que tiene varias."), false},
  };
}

int ComandoImportarInstancia::Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const {
  OpcionesImportacion opciones;
  // Defaults are set first; each option given on the command line then overwrites one of them, but
  // only after its value has been checked.
  opciones.desde = ImportacionInstancia::DesdePorDefecto();
  opciones.factorEntrega = ImportacionInstancia::FactorEntregaPorDefecto();
  if (argumentos.Tiene(kDesde)) {
    // An invalid date is a usage error, reported before any file is read.
    const auto desde = ArgumentosComando::LeerFecha(argumentos.Valor(kDesde));
    if (!desde) {
      consola.Error(QStringLiteral("--desde: «%1» no es una fecha y hora válida; se escribe AAAA-MM-DD hh:mm:ss.")
                        .arg(argumentos.Valor(kDesde)));
      return kSalidaUso;
    }
    opciones.desde = desde.valor();
  }
  if (argumentos.Tiene(kFactor)) {
    const auto f = argumentos.FormatoNumeros().LeerNumero(argumentos.Valor(kFactor));
    // !(x >= 0) also refuses NaN, which a plain x < 0 test would let through. For example, -1 and
    // NaN both fail here, while 0 passes.
    if (!f || !(f.valor() >= 0)) {
      // When the number parsed, the message states the allowed range; when it did not parse, the
      // parser's own error is shown instead.
      consola.Error(QStringLiteral("--factor-entrega: %1")
                        .arg(f ? QStringLiteral("el factor tiene que ser mayor o igual que 0.") : f.error()));
      return kSalidaUso;
    }
    opciones.factorEntrega = f.valor();
  }
  const QString ruta = argumentos.Posicional(0);
  // This check runs only without --instancia, because a file that holds several instances needs a
  // name to choose one.
  if (!argumentos.Tiene(kInstancia)) {
    // A collection needs a name; say which ones there are before touching
    // the database.
    const auto bytes = LectorInstancias::LeerBytes(ruta);
    const QStringList nombres = bytes ? LectorInstancias::Instancias(bytes.valor()) : QStringList();
    // One name or none lets the import go on without a choice. Two or more stop the command with
    // the list of names: with 3 names, for example, the message says the file contains 3 instances
    // and the command returns kSalidaError, all before the database is opened.
    if (nombres.size() > 1) {
      consola.Error(QStringLiteral("El fichero %1 contiene %2 instancias; indique cuál se importa con --instancia "
                                   "NOMBRE. Instancias del fichero: %3.")
                        .arg(ruta)
                        .arg(nombres.size())
                        .arg(nombres.join(QStringLiteral(", "))));
      return kSalidaError;
    }
  }
  opciones.instancia = argumentos.Valor(kInstancia);
  // The database is opened only after every check above, so a bad option or an ambiguous file
  // leaves it untouched.
  if (!AbrirBaseDatos(argumentos, consola)) return kSalidaError;
  const auto importada = ImportacionInstancia::Importar(ruta, opciones);
  // Closing comes before the branch on the result, so the database is closed on both outcomes.
  BaseDatos::Cerrar();
  if (!importada) {
    consola.Error(importada.error());
    return kSalidaError;
  }
  const auto& r = importada.valor();
  const QString bd = argumentos.Valor(QStringLiteral("bd"));
  // The message omits the instance name when the imported instance has none.
  consola.Escribe(r.instancia.nombre.isEmpty()
                      ? QStringLiteral("Instancia importada de %1 en %2").arg(ruta, bd)
                      : QStringLiteral("Instancia %1 importada de %2 en %3").arg(r.instancia.nombre, ruta, bd));
  for (const auto& l : ResumenProblema(r.datos)) consola.Escribe(l);
  // This line is printed only when the import supplied a best known makespan.
  if (r.mejorMakespan) consola.Escribe(QStringLiteral("Mejor makespan conocido: %1").arg(*r.mejorMakespan));
  return kSalidaCorrecta;
}

}  // namespace vorsel::cli
