// SPDX-License-Identifier: GPL-3.0-or-later
#include "Objetivos.h"

#include "base/Formato.h"
#include "db/Ajustes.h"
#include "db/BaseDatos.h"
#include "db/MakespanConocido.h"
#include "db/ProblemaBD.h"
#include "files/FicheroProblema.h"
#include "files/ImportacionInstancia.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vorsel::fuzz {

namespace {

// Prints what was broken and aborts. libFuzzer records the abort as a crash with the input that
// caused it, and the replay program stops at the first broken case.
[[noreturn]] void Incumple(const char* que, const QString& detalle = QString()) {
  std::fprintf(stderr, "Contrato incumplido: %s %s\n", que, qPrintable(detalle));
  std::abort();
}

// Bytes that are not valid UTF-8 still give a string, so every input reaches the text readers.
QString Texto(const std::uint8_t* datos, std::size_t tamano) {
  return QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
}

// Built once, on first use, and shared by every target. This one is the comma-decimal locale;
// Ingles() is the point-decimal one.
const Formato& Espanol() {
  static const Formato f(QLocale(QLocale::Spanish, QLocale::Spain));
  return f;
}

const Formato& Ingles() {
  static const Formato f(QLocale(QLocale::English, QLocale::UnitedStates));
  return f;
}

// Held by plain pointers on purpose: a libFuzzer program ends through exit(),
// when Qt's own globals may already be gone, so these are only taken down by
// Terminar() from a normal main.
struct Entorno {
  QCoreApplication* app = nullptr;
  QTemporaryDir* carpeta = nullptr;
};

// A single process-wide instance. Both pointers stay null until Preparar() runs.
Entorno& ElEntorno() {
  static Entorno e;
  return e;
}

// Requires Preparar() to have run, since carpeta is null until then.
QString Carpeta() { return ElEntorno().carpeta->path(); }

// The whole problem as it is stored now, encoded always in the English format so that two
// snapshots can be compared byte for byte. Any failure to read or encode is itself a broken
// contract.
QByteArray Instantanea() {
  DatosProblema datos;
  QString error;
  if (!ProblemaBD::LeerDatosProblema(&datos, &error)) Incumple("no se lee el problema", error);
  auto bytes = FicheroProblema::Codificar(datos, Ingles());
  if (!bytes) Incumple("no se codifica el problema de la base de datos", bytes.error());
  return bytes.valor();
}

// The problem and its best known makespan.
QByteArray InstantaneaConCota() {
  std::optional<qint64> cota;
  QString error;
  if (!MakespanConocido::Leer(&cota, &error)) Incumple("no se lee el mejor makespan conocido", error);
  // The makespan text is appended so that a change to the bound alone also makes two snapshots
  // differ.
  return Instantanea() + (cota ? QByteArray::number(*cota) : QByteArray("ninguna"));
}

// Truncate matters because the same path is reused for every input; without it a shorter input
// would keep the tail of the one before.
void EscribeEntrada(const QString& ruta, const std::uint8_t* datos, std::size_t tamano) {
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(tamano)) != static_cast<qint64>(tamano))
    Incumple("no se escribe la entrada");
}

// The rows as the database keeps them: dates rounded to the millisecond.
DatosProblema AlMilisegundo(DatosProblema datos) {
  // Only valid dates are rounded; a null date stays null, as the database stores it.
  for (auto& p : datos.pedidos)
    for (QVariant* fecha : {&p.fechaPedido, &p.fechaEntrega})
      if (fecha->isValid()) *fecha = RedondeaAlMilisegundo(fecha->toDouble());
  return datos;
}

}  // namespace

// Returns at once when the application object already exists, so every target can call this first.
// The early return also keeps one database and one folder for the whole run.
void Preparar() {
  Entorno& e = ElEntorno();
  if (e.app) return;
  // Static because QCoreApplication keeps references to argc and argv, which must outlive it.
  static int argc = 1;
  static char nombre[] = "vorsel-fuzz";
  static char* argv[] = {nombre, nullptr};
  e.app = new QCoreApplication(argc, argv);
  e.carpeta = new QTemporaryDir();
  if (!e.carpeta->isValid()) Incumple("no hay carpeta temporal");
  const QString ruta = Carpeta() + QStringLiteral("/fuzz.abs");
  QString error;
  // The database is created in the scratch folder and then opened as the program's connection.
  // Both steps must succeed before any target runs.
  if (!BaseDatos::Crear(ruta, &error) || !BaseDatos::AbrirBaseDatos(ruta, &error))
    Incumple("no se prepara la base de datos", error);
  // Every input is a transaction; the scratch database needs no durability.
  QSqlQuery(BaseDatos::Conexion()).exec(QStringLiteral("PRAGMA synchronous=OFF"));
}

// The database is closed before its folder is removed, and the application object goes last.
void Terminar() {
  Entorno& e = ElEntorno();
  BaseDatos::Cerrar();
  delete e.carpeta;
  e.carpeta = nullptr;
  delete e.app;
  e.app = nullptr;
}

void ProbarFicheroProblema(const std::uint8_t* datos, std::size_t tamano) {
  Preparar();
  const QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano));
  // The input is written to a file because Cargar reads from a path.
  const QString ruta = Carpeta() + QStringLiteral("/entrada.tlx");
  {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
      Incumple("no se escribe la entrada");
  }
  // Each input is loaded once per locale, so a file has to satisfy the contract under both decimal
  // conventions.
  for (const Formato* formato : {&Espanol(), &Ingles()}) {
    const QByteArray antes = Instantanea();
    const auto cargado = FicheroProblema::Cargar(ruta, *formato);
    const QByteArray despues = Instantanea();
    // A refusal must carry a message and leave the snapshot unchanged.
    if (!cargado) {
      if (cargado.error().isEmpty()) Incumple("rechazo sin mensaje");
      if (antes != despues) Incumple("un fichero rechazado cambió la base de datos", cargado.error());
      continue;
    }
    // Accepted whole: the database holds exactly the file's rows, dates being
    // stored to the millisecond.
    const auto leido = FicheroProblema::Codificar(AlMilisegundo(cargado.valor()), Ingles());
    if (!leido) Incumple("un problema aceptado no se puede escribir", leido.error());
    if (leido.valor() != despues) Incumple("la base de datos no tiene las filas del fichero");
    // And writing it in the file's own format reads back to the same rows.
    const auto escrito = FicheroProblema::Codificar(cargado.valor(), *formato);
    if (!escrito) Incumple("un problema aceptado no se puede escribir", escrito.error());
    const auto releido = FicheroProblema::Decodificar(escrito.valor(), *formato);
    if (!releido) Incumple("lo escrito no se vuelve a leer", releido.error());
    // Encode, decode and encode again must give the same bytes. The first encoding may normalise,
    // but after that the text must stay fixed.
    const auto otraVez = FicheroProblema::Codificar(releido.valor(), *formato);
    if (!otraVez || otraVez.valor() != escrito.valor()) Incumple("escribir y leer no es estable");
  }
}

// Each input is imported with no name, then with the first and the last name it lists. With a
// single instance those two names are the same, so it is imported twice.
void ProbarInstancias(const std::uint8_t* datos, std::size_t tamano) {
  Preparar();
  const QString ruta = Carpeta() + QStringLiteral("/instancia.txt");
  EscribeEntrada(ruta, datos, tamano);
  const QStringList nombres =
      LectorInstancias::Instancias(QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano)));
  QStringList probar = {QString()};
  if (!nombres.isEmpty()) probar << nombres.first() << nombres.last();
  for (const QString& nombre : probar) {
    OpcionesImportacion op;
    // A day count plus 8/24 of a day, i.e. 08:00 on day 45000. It is used again when building the
    // expected problem.
    op.desde = 45000.0 + 8.0 / 24.0;
    op.instancia = nombre;
    // The snapshots include the best makespan, so a refused import must not touch it either.
    const QByteArray antes = InstantaneaConCota();
    const auto r = ImportacionInstancia::Importar(ruta, op);
    const QByteArray despues = InstantaneaConCota();
    if (!r) {
      if (r.error().isEmpty()) Incumple("rechazo sin mensaje");
      if (antes != despues) Incumple("un fichero rechazado cambió la base de datos", r.error());
      continue;
    }
    // With no name, an import may succeed only when the file lists at most one instance.
    if (nombre.isEmpty() && nombres.size() > 1) Incumple("se importó sin elegir entre varias instancias");
    // A whole instance: every job visits as many machines as there are, each
    // one that exists, for a time that is not negative.
    const InstanciaClasica& inst = r.valor().instancia;
    if (inst.maquinas <= 0 || inst.trabajos.isEmpty()) Incumple("instancia vacía aceptada");
    for (const auto& trabajo : inst.trabajos) {
      if (trabajo.size() != inst.maquinas) Incumple("un trabajo sin todas sus operaciones");
      for (const auto& o : trabajo)
        if (o.maquina < 0 || o.maquina >= inst.maquinas || o.tiempo < 0) Incumple("una operación imposible");
    }
    // Accepted whole: the database holds exactly the instance's problem and
    // the makespan the file states.
    const auto esperado = FicheroProblema::Codificar(
        AlMilisegundo(ImportacionInstancia::Problema(inst, op.desde, op.factorEntrega)), Ingles());
    if (!esperado) Incumple("el problema de una instancia no se puede escribir", esperado.error());
    // Must match the text InstantaneaConCota() appends, "ninguna" when the file states no bound.
    const QByteArray cota = inst.mejorMakespan ? QByteArray::number(*inst.mejorMakespan) : QByteArray("ninguna");
    if (esperado.valor() + cota != despues) Incumple("la base de datos no tiene el problema de la instancia");
  }
}

void ProbarNumeros(const std::uint8_t* datos, std::size_t tamano) {
  Preparar();
  const QString texto = Texto(datos, tamano);
  (void)Formato::LeerEntero(texto);
  for (const Formato* formato : {&Espanol(), &Ingles()}) {
    const auto x = formato->LeerNumero(texto);
    if (!x) {
      if (x.error().isEmpty()) Incumple("rechazo sin mensaje");
      continue;
    }
    // Infinities and NaN are accepted without a round trip check.
    if (!std::isfinite(x.valor())) continue;
    const QString escrito = formato->TextoNumero(x.valor());
    const auto y = formato->LeerNumero(escrito);
    if (!y) Incumple("un número escrito no se vuelve a leer", escrito);
    // Texts are compared rather than values. TextoNumero may round once, but the text it gives
    // must then be a fixed point.
    if (formato->TextoNumero(y.valor()) != escrito) Incumple("el texto de un número no es estable", escrito);
  }
}

void ProbarFechas(const std::uint8_t* datos, std::size_t tamano) {
  Preparar();
  const QString texto = Texto(datos, tamano);
  for (const Formato* formato : {&Espanol(), &Ingles()}) {
    const auto f = formato->LeerFechaHora(texto);
    if (!f) {
      if (f.error().isEmpty()) Incumple("rechazo sin mensaje");
      continue;
    }
    // Unlike numbers, a non-finite date is a broken contract.
    if (!std::isfinite(f.valor())) Incumple("fecha no finita", texto);
    const QString escrito = formato->TextoFechaHora(f.valor());
    const auto otra = formato->LeerFechaHora(escrito);
    if (!otra) Incumple("una fecha escrita no se vuelve a leer", escrito);
    // Values are day counts, so multiplying by 86400 gives seconds; for example 0.5 days is 43200
    // seconds. Both sides are rounded to the nearest second, so a difference below a second may be
    // lost.
    if (std::llround(otra.valor() * 86400.0) != std::llround(f.valor() * 86400.0))
      Incumple("la fecha cambia al escribirla y leerla", texto + QStringLiteral(" -> ") + escrito);
  }
}

void ProbarAjustes(const std::uint8_t* datos, std::size_t tamano) {
  Preparar();
  const QString carpeta = Carpeta() + QStringLiteral("/ajustes");
  // The settings file goes in its own subfolder, under the name Ajustes reads from.
  QDir().mkpath(carpeta);
  {
    QFile f(carpeta + QLatin1Char('/') + Ajustes::NombreLeido());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) Incumple("no se escribe el fichero de ajustes");
    f.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(tamano));
  }
  const QString ruta = Ajustes::RutaBaseDatosInicial(carpeta);
  // Whatever the file holds, the result must be a non-empty path with no line break in it.
  if (ruta.isEmpty()) Incumple("sin ruta de base de datos");
  if (ruta.contains(QLatin1Char('\n')) || ruta.contains(QLatin1Char('\r')))
    Incumple("la ruta lleva un salto de línea", ruta);
}

// Names are matched exactly. An unknown name runs nothing and returns false, which the replay
// program reports as an unknown target folder.
bool Probar(const std::string& nombre, const std::uint8_t* datos, std::size_t tamano) {
  if (nombre == "ficheroproblema") ProbarFicheroProblema(datos, tamano);
  else if (nombre == "numeros") ProbarNumeros(datos, tamano);
  else if (nombre == "fechas") ProbarFechas(datos, tamano);
  else if (nombre == "ajustes") ProbarAjustes(datos, tamano);
  else if (nombre == "instancias") ProbarInstancias(datos, tamano);
  else return false;
  return true;
}

}  // namespace vorsel::fuzz
