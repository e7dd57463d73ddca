// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoCalcular.h"

#include "calc/CalculoSecuencia.h"
#include "calc/EstadoBuffers.h"
#include "calc/EstadoCalculo.h"
#include "calc/MaquinasSinRegla.h"
#include "calc/ObservadorCalculo.h"
#include "cli/TrazaDecisiones.h"
#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "cli/DistanciaMakespan.h"
#include "db/BaseDatos.h"
#include "db/LecturaTablas.h"
#include "files/ExportarTexto.h"
#include "files/FicheroProblema.h"

#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace vorsel::cli {

namespace {

// Opciones declares these names and the code below reads them with the same constants, so the two
// always agree.
const QString kRegla = QStringLiteral("regla");
const QString kHasta = QStringLiteral("hasta");
const QString kSemilla = QStringLiteral("semilla");
const QString kBd = QStringLiteral("bd");
const QString kEventos = QStringLiteral("eventos");
const QString kTareas = QStringLiteral("tareas");
const QString kBuffers = QStringLiteral("buffers");
const QString kEstadoBuffers = QStringLiteral("estado-buffers");
const QString kDecisiones = QStringLiteral("decisiones");

// The name of rule id in ReglasSec, or nothing when there is no such row.
std::optional<QString> NombreDeRegla(int id, QString* error) {
  QList<ReglaSec> reglas;
  // A read failure leaves error as LeerReglas set it; otherwise the rules are searched one by one
  // by id.
  if (!LecturaTablas::LeerReglas(&reglas, error)) return std::nullopt;
  for (const ReglaSec& regla : reglas)
    if (regla.id == id) return regla.nombre;
  *error = QStringLiteral("la regla %1 no está en la tabla ReglasSec.").arg(id);
  return std::nullopt;
}

bool Exportar(const QString& tabla, const QString& ruta, const Formato& formato, Consola& consola) {
  ResultadoConsulta datos;
  QString error;
  // Each failure is written to the console here, so the caller only needs the boolean.
  if (!LecturaTablas::LeerTabla(tabla, &datos, &error)) {
    consola.Error(error);
    return false;
  }
  // Date-times as day counts with a point, so that results can be compared
  // exactly whatever the regional settings.
  const auto escrito = ExportarTexto::Escribir(datos, ruta, formato, FechasExportadas::Dias);
  if (!escrito) consola.Error(escrito.error());
  return escrito.ok();
}

// Everything after the database is open; the caller closes it.
int Calcular(const ArgumentosComando& a, std::optional<int> regla, std::optional<FechaHora> hasta,
             std::optional<std::uint64_t> semilla, Consola& consola) {
  // One Formato built from the command line serves the summary, the buffer listing, the exports
  // and the decision trace.
  const Formato formato = a.FormatoNumeros();
  EstadoCalculo estado;
  // Every hook of this observer does nothing, so nothing is shown during the calculation; the
  // summary is read afterwards from estado.informacion.
  ObservadorCalculo observador;
  QString error;
  CalculoSecuencia calculo(&estado, &observador, formato);
  // When --semilla is absent, the optional is passed empty.
  calculo.PonerSemilla(semilla);
  if (regla) {
    // The id is checked against ReglasSec first, so a missing rule fails with a message that names
    // the table before SeleccionarRegla runs.
    const auto nombre = NombreDeRegla(*regla, &error);
    if (!nombre || !calculo.SeleccionarRegla(*regla, *nombre, &error)) {
      consola.Error(error);
      return kSalidaError;
    }
  }
  // Machines that would never start anything: said, and calculated anyway.
  QStringList sinRegla;
  // Only a failed search stops the command; machines that are found produce a warning on standard
  // error and the calculation still runs.
  if (!MaquinasSinRegla::Buscar(&sinRegla, &error)) {
    consola.Error(error);
    return kSalidaError;
  }
  if (!sinRegla.isEmpty()) consola.Error(MaquinasSinRegla::Aviso(sinRegla));
  // hastaFecha says whether fechaLimite counts; without --hasta it is false and the limit is
  // filled with 0.0.
  if (!calculo.CalcularSecuencia({.hastaFecha = hasta.has_value(), .fechaLimite = hasta.value_or(0.0)}, &error)) {
    consola.Error(error);
    return kSalidaError;
  }
  // The summary lines go to standard output in order, ahead of the distance line and any listing.
  for (const auto& l : estado.informacion) consola.Escribe(l);
  // Only a simulation to the end has a makespan to compare.
  if (const QString d = LineaDistanciaMakespan(estado.duracion, formato); !hasta && !d.isEmpty()) consola.Escribe(d);

  if (a.Tiene(kEstadoBuffers)) {
    // The window appends the listing to its repository; here it follows the
    // summary on the output, after an empty line.
    struct : ObservadorCalculo {
      QStringList lineas;
      void AnadirARepositorio(const QStringList& l) override { lineas += l; }
    } listado;
    // The lines gathered before a failure are written before the error, so a partial listing still
    // appears.
    const bool completo = EstadoBuffers::MostrarEstadoBuffers(estado, &listado, formato, &error);
    consola.Escribe(QString());
    for (const auto& l : listado.lineas) consola.Escribe(l);
    if (!completo) {
      consola.Error(error);
      return kSalidaError;
    }
  }
  // The exports run in this order, each one only when its option is present; the first failed
  // export ends the command with kSalidaError.
  for (const auto& [opcion, tabla] : {std::pair{kEventos, QStringLiteral("Eventos")},
                                      std::pair{kTareas, QStringLiteral("ProgTareas")},
                                      std::pair{kBuffers, QStringLiteral("RegPedBuf")}}) {
    if (a.Tiene(opcion) && !Exportar(tabla, a.Valor(opcion), formato, consola)) return kSalidaError;
  }
  if (a.Tiene(kDecisiones) &&
      !TrazaDecisiones::EscribirTsv(estado, a.Valor(kDecisiones), formato, &error)) {
    consola.Error(error);
    return kSalidaError;
  }
  return kSalidaCorrecta;
}

}  // namespace

QString ComandoCalcular::Nombre() const { return QStringLiteral("calcular"); }

QString ComandoCalcular::Resumen() const {
  return QStringLiteral("Calcula la secuenciación de un problema y escribe el resumen del cálculo.");
}

QString ComandoCalcular::Descripcion() const {
  return QStringLiteral(
      "Carga el problema en una base de datos temporal (o en la de --bd), calcula la secuenciación "
      "con la regla de cada máquina (o con la de --regla para todas) y "
      "escribe las diez líneas del resumen. Un fichero .abs se calcula en su sitio. Los números y "
      "las fechas del resumen y del estado de los buffers siguen la configuración regional (LANG); "
      "las tablas exportadas escriben las fechas como número de días con punto decimal. Si la base "
      "de datos guarda el mejor makespan conocido del problema (importar-instancia), el resumen va "
      "seguido de la distancia de esta regla a él.");
}

QList<ArgumentoComando> ComandoCalcular::Argumentos() const {
  return {{QStringLiteral("PROBLEMA.tlx"),
           QStringLiteral("Fichero de problema, o base de datos .abs que se calcula en su sitio.")}};
}

QList<OpcionComando> ComandoCalcular::Opciones() const {
  return {
      {kRegla, QStringLiteral("N"),
       QStringLiteral("Asigna antes a todas las máquinas la regla N de la tabla ReglasSec (1 a 16)."), false},
      {kHasta, QStringLiteral("\"AAAA-MM-DD hh:mm:ss\""),
       QStringLiteral("Simula solo hasta esa fecha y hora (sin incluirla)."), false},
      {kSemilla, QStringLiteral("S"),
       QStringLiteral("Semilla de la regla aleatoria, para repetir un cálculo; por omisión, el reloj."), false},
      {kBd, QStringLiteral("FICHERO.abs"),
       QStringLiteral("Base de datos en la que se carga el problema y se guardan los resultados; "
                      "se crea si no existe."),
       false},
      {kEventos, QStringLiteral("F"), QStringLiteral("Exporta la tabla Eventos al fichero F."), false},
      {kTareas, QStringLiteral("F"), QStringLiteral("Exporta la tabla ProgTareas al fichero F."), false},
      {kBuffers, QStringLiteral("F"), QStringLiteral("Exporta la tabla RegPedBuf al fichero F."), false},
      {kDecisiones, QStringLiteral("FICHERO.tsv"),
       QStringLiteral("Escribe en el fichero cada decisión de las reglas: para cada inicio, la cola "
                      "de la máquina con el valor que su regla calcula para cada operación y cuál "
                      "eligió."),
       false},
      {kEstadoBuffers, QString(),
       QStringLiteral("Escribe después del resumen el estado de las colas de las máquinas."), false},
  };
}

bool ComandoCalcular::LeerSemilla(const ArgumentosComando& a, const QString& opcion,
                                  std::optional<std::uint64_t>* semilla, Consola& consola) {
  // semilla stays empty when the option is absent.
  if (!a.Tiene(opcion)) return true;
  bool bien = false;
  *semilla = a.Valor(opcion).toULongLong(&bien);
  if (bien) return true;
  consola.Error(QStringLiteral("--%1: «%2» no es un número entero sin signo.").arg(opcion, a.Valor(opcion)));
  return false;
}

bool ComandoCalcular::AbrirProblema(const QString& problema, const QString& rutaBd, const Formato& formato,
                                    QTemporaryDir* temporal, Consola& consola) {
  QString error;
  // The extension test ignores case, so "P.ABS" is also opened as a database.
  const bool esBase = QFileInfo(problema).suffix().compare(QLatin1String("abs"), Qt::CaseInsensitive) == 0;
  if (esBase) {
    // An .abs file is opened in place and nothing is loaded into it; the calculation uses the
    // problem it already holds.
    if (BaseDatos::AbrirBaseDatos(problema, &error)) return true;
    consola.Error(BaseDatos::MensajeNoAbierta() + QStringLiteral(". ") + error);
    return false;
  }
  QString ruta = rutaBd;
  // Without --bd, the database lives in the temporary folder, which QTemporaryDir removes with its
  // contents when temporal is destroyed at the end of Ejecutar.
  if (ruta.isEmpty()) {
    if (!temporal->isValid()) {
      consola.Error(QStringLiteral("No se puede crear una carpeta temporal: %1").arg(temporal->errorString()));
      return false;
    }
    ruta = temporal->filePath(QStringLiteral("Vorsel.abs"));
  }
  // An existing --bd file is opened as it is and not created again; the problem is then loaded
  // into it.
  if (!QFileInfo::exists(ruta) && !BaseDatos::Crear(ruta, &error)) {
    consola.Error(error);
    return false;
  }
  if (!BaseDatos::AbrirBaseDatos(ruta, &error)) {
    consola.Error(BaseDatos::MensajeNoAbierta() + QStringLiteral(". ") + error);
    return false;
  }
  // Nobody else ever sees the temporary database: it may skip the journal
  // and the waits for the disk that keep a user's file sound.
  if (rutaBd.isEmpty() && !BaseDatos::AjustesDeTemporal(&error)) {
    // Ejecutar does not close the database when this function fails, so each failure after a
    // successful open closes it here.
    BaseDatos::Cerrar();
    consola.Error(error);
    return false;
  }
  // The problem file is read with the command's number format, so --separador-decimal also applies
  // to the file's numbers.
  const auto cargado = FicheroProblema::Cargar(problema, formato);
  if (!cargado) {
    BaseDatos::Cerrar();
    consola.Error(cargado.error());
    return false;
  }
  return true;
}

int ComandoCalcular::Ejecutar(const ArgumentosComando& a, Consola& consola) const {
  // Every value is checked before anything is read or written.
  std::optional<int> regla;
  if (a.Tiene(kRegla)) {
    // A value that is not an integer is a usage error with status 2, not a failed calculation.
    const auto n = Formato::LeerEntero(a.Valor(kRegla));
    if (!n) {
      consola.Error(QStringLiteral("--regla: %1").arg(n.error()));
      return kSalidaUso;
    }
    regla = n.valor();
  }
  std::optional<FechaHora> hasta;
  if (a.Tiene(kHasta)) {
    const auto fecha = ArgumentosComando::LeerFecha(a.Valor(kHasta));
    if (fecha) hasta = fecha.valor();
    if (!fecha) {
      // The more specific reason from LeerFecha is not shown; this message only repeats the
      // expected form.
      consola.Error(QStringLiteral("--hasta: «%1» no es una fecha y hora válida; se escribe "
                                   "AAAA-MM-DD hh:mm:ss.")
                        .arg(a.Valor(kHasta)));
      return kSalidaUso;
    }
  }
  std::optional<std::uint64_t> semilla;
  if (!ComandoCalcular::LeerSemilla(a, kSemilla, &semilla, consola)) return kSalidaUso;
  const QString problema = a.Posicional(0);
  // This is the same extension test as in AbrirProblema: an .abs file is calculated in place, so a
  // --bd database would never be used.
  if (a.Tiene(kBd) && QFileInfo(problema).suffix().compare(QLatin1String("abs"), Qt::CaseInsensitive) == 0) {
    consola.Error(QStringLiteral("--bd no se usa con una base de datos .abs, que se calcula en su sitio."));
    return kSalidaUso;
  }

  // temporal is declared here so that the folder, and the database in it, outlive Calcular and the
  // final Cerrar.
  QTemporaryDir temporal;
  // Every failure in AbrirProblema leaves no database open, so no Cerrar is needed on this path.
  if (!AbrirProblema(problema, a.Valor(kBd), a.FormatoNumeros(), &temporal, consola)) return kSalidaError;
  const int salida = Calcular(a, regla, hasta, semilla, consola);
  // Calcular never closes the database, so this single Cerrar covers each of its returns.
  BaseDatos::Cerrar();
  return salida;
}

}  // namespace vorsel::cli
