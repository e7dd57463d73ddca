// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoGenerar.h"

#include <QDate>

#include <cstdint>
#include <optional>

#include "cli/ArgumentosComando.h"
#include "cli/Consola.h"
#include "cli/OpcionBaseDatos.h"
#include "db/BaseDatos.h"
#include "db/Transaccion.h"
#include "generators/FuenteAleatoria.h"
#include "generators/GeneradorHojaRuta.h"
#include "generators/GeneradorMaquinas.h"
#include "generators/GeneradorPedidos.h"
#include "generators/GeneradorPiezas.h"
#include "generators/LecturaCampos.h"
#include "generators/LimitesGenerador.h"

namespace vorsel::cli {

namespace {

// Turns a plain ASCII option name into a QString; Latin-1 is enough for the option names used in
// this file.
QString O(const char* nombre) { return QString::fromLatin1(nombre); }

/// Everything the command line asks for, read and checked before anything
/// is written.
struct Peticion {
  // A generator runs only when its parameters are set here; an empty optional means none of that
  // generator's options were given.
  std::optional<ParametrosMaquinas> maquinas;
  std::optional<ParametrosPiezas> piezas;
  std::optional<ParametrosHojaRuta> hojaRuta;
  std::optional<ParametrosPedidos> pedidos;
  // Filled by Lector::Semilla, either from --semilla or from the clock, so it holds a real seed
  // whenever LeePeticion succeeds.
  std::uint64_t semilla = 0;
};

/// Reads the options of the command line one by one; the first error is
/// kept and every later read gives up.
class Lector {
 public:
  // Formato is copied, but the arguments are only referred to, so the ArgumentosComando must
  // outlive this Lector.
  Lector(const ArgumentosComando& a, const Formato& f) : a_(a), f_(f) {}

  bool Tiene(const char* opcion) const { return a_.Tiene(O(opcion)); }
  bool TieneAlguna(std::initializer_list<const char*> opciones) const {
    for (const char* o : opciones)
      if (Tiene(o)) return true;
    return false;
  }
  const QString& Error() const { return error_; }
  bool Bien() const { return error_.isEmpty(); }

  // Reads the i-th value of an option. When the option is absent, destino is left untouched, which
  // keeps the default already stored in the parameter struct. value(i) gives an empty QString when
  // fewer values were given, and the parse result then decides what happens.
  void Entero(const char* opcion, int i, int* destino) {
    if (!Bien() || !Tiene(opcion)) return;
    const auto r = Formato::LeerEntero(a_.Valores(O(opcion)).value(i));
    if (r)
      *destino = r.valor();
    else
      Falla(opcion, r.error());
  }
  /// A count of new rows: refused when this computer cannot hold them.
  void Cuenta(const char* opcion, const QString& que, int* destino) {
    // The count is parsed first. The limit check runs only when that parse succeeded and the
    // option is present, so it never sees an unread destino.
    Entero(opcion, 0, destino);
    if (!Bien() || !Tiene(opcion)) return;
    // Comprobar returns an empty string when the count fits. Otherwise its message replaces error_
    // directly, without the prefix that Falla would add, because the option name is already passed
    // into it.
    const QString demasiadas = LimitesGenerador::Comprobar(QStringLiteral("--") + O(opcion), *destino, que);
    if (!demasiadas.isEmpty()) error_ = demasiadas;
  }
  void Numero(const char* opcion, int i, double* destino) {
    if (!Bien() || !Tiene(opcion)) return;
    // Unlike Entero, decimal values go through the command line's number format f_.
    const auto r = f_.LeerNumero(a_.Valores(O(opcion)).value(i));
    if (r)
      *destino = r.valor();
    else
      Falla(opcion, r.error());
  }
  /// "AAAA-MM-DD hh:mm:ss", or the date alone for midnight.
  void Fecha(const char* opcion, double* destino) {
    if (!Bien()) return;
    // Fecha is called only inside the orders group, and there both dates are required: a missing
    // one is reported as an error rather than given a default.
    if (!Tiene(opcion)) {
      Falla(opcion, QStringLiteral("hace falta para generar pedidos (\"AAAA-MM-DD hh:mm:ss\")."));
      return;
    }
    // simplified() trims the ends and collapses inner runs of whitespace, so extra spaces between
    // the date and the time are accepted.
    const QString texto = a_.Valor(O(opcion)).simplified();
    const auto fecha = ArgumentosComando::LeerFecha(texto);
    if (fecha)
      *destino = fecha.valor();
    else
      Falla(opcion, fecha.error());
  }
  void Semilla(std::uint64_t* destino) {
    if (!Bien()) return;
    // Without --semilla the seed comes from the clock; Ejecutar prints it later so that the run
    // can be repeated.
    if (!Tiene("semilla")) {
      *destino = FuenteAleatoria::SemillaDelReloj();
      return;
    }
    bool ok = false;
    const QString texto = a_.Valor(O("semilla"));
    *destino = texto.toULongLong(&ok, 10);
    if (!ok || texto.startsWith(QLatin1Char('+')))
      Falla("semilla", QStringLiteral("«%1» no es un número entero de 0 a 18446744073709551615.").arg(texto));
  }
  void Falla(const char* opcion, const QString& mensaje) {
    // Only the first failure is kept, and later calls leave it as it is. The stored text reads,
    // for example, "--lotes: " followed by the message.
    if (Bien()) error_ = QStringLiteral("--%1: %2").arg(O(opcion), mensaje);
  }

 private:
  const ArgumentosComando& a_;
  Formato f_;
  QString error_;
};

// Each group of parameters is built only when at least one of its options appears, and absent
// options inside that group keep the struct's defaults. Every Lector call does nothing after the
// first error, so the order of the reads is the order in which errors are found.
bool LeePeticion(const ArgumentosComando& argumentos, Peticion* p, QString* error) {
  Lector l(argumentos, argumentos.FormatoNumeros());
  // --regla without --maquinas has nothing to apply to. This check runs first, so when it fails it
  // is the error that gets reported.
  if (l.Tiene("regla") && !l.Tiene("maquinas")) l.Falla("regla", QStringLiteral("solo sirve junto con --maquinas."));
  if (l.Tiene("maquinas")) {
    ParametrosMaquinas m;
    l.Cuenta("maquinas", QStringLiteral("máquinas"), &m.numero);
    l.Entero("regla", 0, &m.idReglaSec);
    p->maquinas = m;
  }
  if (l.Tiene("piezas")) {
    ParametrosPiezas pz;
    l.Cuenta("piezas", QStringLiteral("piezas"), &pz.numero);
    p->piezas = pz;
  }
  // Any one of these three options builds the whole route-sheet request. For example, "--tp 5 20"
  // given alone leaves fasesMin, fasesMax, tuMin and tuMax at the defaults of ParametrosHojaRuta.
  if (l.TieneAlguna({"fases", "tp", "tu"})) {
    ParametrosHojaRuta h;
    l.Entero("fases", 0, &h.fasesMin);
    l.Entero("fases", 1, &h.fasesMax);
    l.Numero("tp", 0, &h.tpMin);
    l.Numero("tp", 1, &h.tpMax);
    l.Numero("tu", 0, &h.tuMin);
    l.Numero("tu", 1, &h.tuMax);
    p->hojaRuta = h;
  }
  // Any order option starts the orders group, but the two dates are mandatory: "--lotes 1 5" given
  // without --desde fails with the --desde message.
  if (l.TieneAlguna({"pedidos", "lotes", "desde", "hasta", "factores"})) {
    ParametrosPedidos pd;
    l.Entero("pedidos", 0, &pd.probPedido);
    l.Entero("lotes", 0, &pd.loteMin);
    l.Entero("lotes", 1, &pd.loteMax);
    l.Fecha("desde", &pd.desde);
    l.Fecha("hasta", &pd.hasta);
    l.Numero("factores", 0, &pd.factorMin);
    l.Numero("factores", 1, &pd.factorMax);
    p->pedidos = pd;
  }
  // Read last; after an earlier error this call does nothing and the seed stays at 0.
  l.Semilla(&p->semilla);
  // The "nothing to generate" message only replaces a success, so an earlier read error takes
  // precedence over it. --semilla on its own counts as nothing to generate.
  if (l.Bien() && !p->maquinas && !p->piezas && !p->hojaRuta && !p->pedidos)
    *error = QStringLiteral("no hay nada que generar: indique --maquinas, --piezas, --fases, --tp, --tu, "
                            "--pedidos, --lotes, --desde, --hasta o --factores.");
  else
    *error = l.Error();
  // Success means exactly that no error text was left.
  return error->isEmpty();
}

// An id of 0 means "no rule" and needs no lookup. Any other id is looked up among the rules read
// from the open database, so this must run after AbrirBaseDatos. If reading the rules fails,
// LeerReglas's own message is left in error.
bool ReglaExiste(int id, QString* error) {
  if (id == 0) return true;
  QList<ReglaSecInicial> reglas;
  if (!GeneradorMaquinas::LeerReglas(&reglas, error)) return false;
  for (const auto& r : reglas)
    if (r.id == id) return true;
  *error = QStringLiteral("--regla: no hay ninguna regla con el número %1 (0 deja las máquinas sin regla).").arg(id);
  return false;
}

}  // namespace

QString ComandoGenerar::Nombre() const { return QStringLiteral("generar"); }

QString ComandoGenerar::Resumen() const {
  return QStringLiteral("Añade máquinas, piezas, hojas de ruta y pedidos generados al azar.");
}

QString ComandoGenerar::Descripcion() const {
  return QStringLiteral(
      "Ejecuta, en este orden, los generadores que pidan las opciones: máquinas (--maquinas, "
      "--regla), piezas (--piezas), hojas de ruta (--fases, --tp, --tu; lo que falte toma los "
      "valores de la ventana: 2 5, 10 60, 0.5 5) y pedidos (--pedidos, --lotes, --desde, --hasta, "
      "--factores; --desde y --hasta son obligatorias y el resto toma 100, 10 100 y 1 2). Las "
      "filas nuevas se añaden detrás de las que hay; los pedidos recalculan además la fecha de "
      "entrega de todos los pedidos. Cada generador escribe todo o nada. Escribe la semilla "
      "usada: con la misma --semilla y la misma base de datos de partida se obtiene el mismo "
      "problema.");
}

QList<ArgumentoComando> ComandoGenerar::Argumentos() const { return {}; }

QList<OpcionComando> ComandoGenerar::Opciones() const {
  // n is how many values the option takes. The MIN MAX options pass 2, which matches the value(0)
  // and value(1) reads in LeePeticion.
  const auto opcion = [](const char* nombre, const char* valor, const QString& descripcion, int n = 1) {
    return OpcionComando{O(nombre), QString::fromUtf8(valor), descripcion, false, n};
  };
  return {
      OpcionBaseDatos(QStringLiteral("Base de datos en la que se añaden las filas.")),
      opcion("maquinas", "N", QStringLiteral("Número de máquinas que se añaden (M1, M2... llenando huecos).")),
      opcion("regla", "ID", QStringLiteral("Regla de las máquinas nuevas, de 1 a 16; 0 o sin indicar, ninguna.")),
      opcion("piezas", "N", QStringLiteral("Número de piezas que se añaden (P1, P2... llenando huecos).")),
      opcion("fases", "MIN MAX", QStringLiteral("Fases por pieza en las hojas de ruta."), 2),
      opcion("tp", "MIN MAX", QStringLiteral("Tiempo de preparación de cada fase, en minutos."), 2),
      opcion("tu", "MIN MAX", QStringLiteral("Tiempo unitario de cada fase, en minutos."), 2),
      opcion("pedidos", "PROB", QStringLiteral("Probabilidad, en %, de que una pieza reciba un pedido.")),
      opcion("lotes", "MIN MAX", QStringLiteral("Lote de cada pedido, ambos extremos incluidos."), 2),
      opcion("desde", "\"AAAA-MM-DD hh:mm:ss\"", QStringLiteral("Primera fecha de pedido posible.")),
      opcion("hasta", "\"AAAA-MM-DD hh:mm:ss\"", QStringLiteral("Última fecha de pedido posible.")),
      opcion("factores", "MIN MAX",
             QStringLiteral("Factores de la fecha de entrega sobre el trabajo de cada pedido."), 2),
      opcion("semilla", "S", QStringLiteral("Semilla de los números aleatorios; sin ella, se toma del reloj.")),
  };
}

int ComandoGenerar::Ejecutar(const ArgumentosComando& argumentos, Consola& consola) const {
  Peticion p;
  QString error;
  // Every option is parsed and checked before the database is opened, so a usage error returns
  // kSalidaUso without touching any file.
  if (!LeePeticion(argumentos, &p, &error)) {
    consola.Error(Nombre() + QStringLiteral(": ") + error);
    return kSalidaUso;
  }
  // AbrirBaseDatos writes its own message on failure; from here on, the Cierre guard below closes
  // the database on every return.
  if (!AbrirBaseDatos(argumentos, consola)) return kSalidaError;
  // Closed whichever way the command ends, after everything written has
  // been confirmed or undone.
  struct Cierre {
    ~Cierre() { BaseDatos::Cerrar(); }
  } cierre;
  // Every failure after this point appends that nothing was added. That holds because the rule
  // check writes nothing, and a failure inside the transaction undoes what the generators wrote.
  const auto falla = [&](const QString& mensaje) {
    consola.Error(mensaje + QStringLiteral(" No se ha añadido nada."));
    return kSalidaError;
  };
  // The rule id is checked before any generator runs, so an unknown id fails before any row has
  // been written.
  if (p.maquinas && !ReglaExiste(p.maquinas->idReglaSec, &error)) return falla(error);

  // The seed is printed before the generators run, so it is shown even when one of them later
  // fails.
  consola.Escribe(QStringLiteral("Semilla: %1").arg(p.semilla));
  // All or nothing: a generator that fails undoes the ones before it.
  FuenteAleatoria azar(p.semilla);
  // Report lines are collected here and printed only after the transaction succeeds, so a run that
  // was undone reports no counts.
  QStringList informe;
  const auto generar = [&](QString* e) {
    // n is shared by the generators, and each one sets it before its report line is added.
    int n = 0;
    if (p.maquinas) {
      if (!GeneradorMaquinas::Generar(*p.maquinas, e, &n)) return false;
      informe << QStringLiteral("Máquinas añadidas: %1").arg(n);
    }
    if (p.piezas) {
      if (!GeneradorPiezas::Generar(*p.piezas, azar, e, &n)) return false;
      informe << QStringLiteral("Piezas añadidas: %1").arg(n);
    }
    if (p.hojaRuta) {
      if (!GeneradorHojaRuta::Generar(*p.hojaRuta, azar, e, &n)) return false;
      informe << QStringLiteral("Fases añadidas: %1").arg(n);
    }
    if (p.pedidos) {
      InformePedidos pedidos;
      if (!GeneradorPedidos::Generar(*p.pedidos, azar, e, &pedidos)) return false;
      informe << QStringLiteral("Pedidos añadidos: %1").arg(pedidos.anadidos)
              << QStringLiteral("Fechas de entrega recalculadas: %1").arg(pedidos.recalculados);
    }
    return true;
  };
  // When generar returns false with its message in error, the transaction keeps none of the rows
  // written inside it.
  if (!Transaccion::EnUna(generar, &error)) return falla(error);
  // Reached only after the transaction has succeeded, so every count printed here matches rows
  // that were kept.
  for (const QString& linea : informe) consola.Escribe(linea);
  return kSalidaCorrecta;
}

}  // namespace vorsel::cli
