// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ComandoTodas.h"

#include "calc/CalculoSecuencia.h"
#include "calc/ComparacionReglas.h"
#include "calc/EstadoCalculo.h"
#include "calc/MaquinasSinRegla.h"
#include "calc/ObservadorCalculo.h"
#include "cli/ArgumentosComando.h"
#include "cli/ComandoCalcular.h"
#include "cli/Consola.h"
#include "cli/DistanciaMakespan.h"
#include "db/BaseDatos.h"
#include "db/ResultadoConsulta.h"
#include "files/ExportarTexto.h"

#include <QTemporaryDir>

#include <optional>

namespace vorsel::cli {

namespace {

// Names of this command's two options; kSemilla is read through ComandoCalcular::LeerSemilla.
const QString kTabla = QStringLiteral("tabla");
const QString kSemilla = QStringLiteral("semilla");

// Writes every summary as the repository receives it.
class SalidaTodas : public ObservadorCalculo {
 public:
  // The observer keeps references to estado and consola, so both must outlive it; CalcularTodas
  // creates all three in one scope, with estado declared first.
  SalidaTodas(const EstadoCalculo& estado, Consola& consola, const Formato& formato)
      : estado_(estado), consola_(consola), formato_(formato) {}

  // The summary arguments are ignored. This hook only checks, after each rule is assigned, whether
  // any machine was left without a valid rule, and warns if so. A failed search writes its error,
  // but since the hook returns nothing, the calculation goes on.
  void MostrarResumen(const QStringList&, bool, int) override {
    // Every machine has just been given this rule; one that is not among
    // the sixteen leaves them all without a valid rule.
    QStringList sinRegla;
    QString error;
    if (!MaquinasSinRegla::Buscar(&sinRegla, &error))
      consola_.Error(error);
    else if (!sinRegla.isEmpty())
      consola_.Error(MaquinasSinRegla::Aviso(sinRegla));
  }
  // Prints each summary line, then the distance to the best known makespan when there is one, then
  // an empty line that separates one rule from the next.
  void EnviarARepositorio(const QStringList& lineas) override {
    for (const auto& l : lineas) consola_.Escribe(l);
    // Reads the shared estado_ at the moment the summary arrives, so the duration used is the one
    // stored in the state at that point.
    if (const QString d = LineaDistanciaMakespan(estado_.duracion, formato_); !d.isEmpty()) consola_.Escribe(d);
    consola_.Escribe(QString());
  }

 private:
  const EstadoCalculo& estado_;
  Consola& consola_;
  Formato formato_;
};

// CalculoSecuencia runs every rule and reports each one through salida, while estado.todas gathers
// the per-rule results that the optional table is built from.
int CalcularTodas(const ArgumentosComando& a, std::optional<std::uint64_t> semilla, Consola& consola) {
  const Formato formato = a.FormatoNumeros();
  EstadoCalculo estado;
  SalidaTodas salida(estado, consola, formato);
  QString error;
  CalculoSecuencia calculo(&estado, &salida, formato);
  // The seed is nullopt when --semilla was not given.
  calculo.PonerSemilla(semilla);
  if (!calculo.CalcularTodasLasReglas(&error)) {
    consola.Error(error);
    return kSalidaError;
  }
  // Without --tabla, the summaries already printed are the whole output.
  if (!a.Tiene(kTabla)) return kSalidaCorrecta;
  // The comparison table is built from estado.todas only after every rule has run, and its dates
  // are written as text.
  const auto escrito = ExportarTexto::Escribir(ComparacionReglas::Tabla(estado.todas), a.Valor(kTabla), formato,
                                              FechasExportadas::Texto);
  if (!escrito) {
    consola.Error(escrito.error());
    return kSalidaError;
  }
  return kSalidaCorrecta;
}

}  // namespace

QString ComandoTodas::Nombre() const { return QStringLiteral("todas"); }

QString ComandoTodas::Resumen() const {
  return QStringLiteral("Calcula el problema una vez con cada regla y escribe los resúmenes.");
}

QString ComandoTodas::Descripcion() const {
  return QStringLiteral(
      "Carga el problema en una base de datos temporal (un fichero .abs se calcula en su sitio), "
      "y, para cada fila de la tabla ReglasSec en su orden, asigna esa regla "
      "a todas las máquinas y calcula. Escribe cada resumen seguido de una línea vacía, como los "
      "recoge el repositorio de información. Con --tabla escribe además una fila por regla, "
      "separada por tabuladores, para pegarla en una hoja de cálculo: regla, inicio, fin y "
      "duración del programa, ocupación, pedidos a tiempo y retrasados, margen total, flujo medio "
      "de los pedidos (fin menos fecha de pedido), retraso total (suma de lo que cada pedido "
      "termina después de su fecha de entrega) y retraso máximo (el mayor de esos retrasos), en "
      "minutos. Solo cuentan los pedidos terminados, los que han acabado la última fase de su hoja "
      "de ruta; un valor sin sentido (ningún pedido terminado, programa de duración 0) queda vacío. "
      "Si la base de datos guarda el mejor makespan conocido del problema (importar-instancia), "
      "cada resumen va seguido de la distancia de la regla a él.");
}

QList<ArgumentoComando> ComandoTodas::Argumentos() const {
  return {{QStringLiteral("PROBLEMA.tlx"),
           QStringLiteral("Fichero de problema, o base de datos .abs que se calcula en su sitio.")}};
}

QList<OpcionComando> ComandoTodas::Opciones() const {
  return {{kTabla, QStringLiteral("F.tsv"), QStringLiteral("Escribe la tabla comparativa de las reglas en F."),
           false},
          {kSemilla, QStringLiteral("S"),
           QStringLiteral("Semilla de la regla aleatoria, para repetir la comparación; por omisión, el reloj."),
           false}};
}

// The seed is checked before anything is opened, and a bad one is a usage error.
int ComandoTodas::Ejecutar(const ArgumentosComando& a, Consola& consola) const {
  std::optional<std::uint64_t> semilla;
  if (!ComandoCalcular::LeerSemilla(a, kSemilla, &semilla, consola)) return kSalidaUso;
  // temporal is destroyed when Ejecutar returns, which is after Cerrar, so a database created
  // inside it stays usable for the whole calculation.
  QTemporaryDir temporal;
  // An empty rutaBd sends a problem file into a new database inside temporal, while a .abs file is
  // opened and calculated in place.
  if (!ComandoCalcular::AbrirProblema(a.Posicional(0), QString(), a.FormatoNumeros(), &temporal, consola))
    return kSalidaError;
  const int salida = CalcularTodas(a, semilla, consola);
  // The database is closed on every outcome of CalcularTodas, before temporal is removed.
  BaseDatos::Cerrar();
  return salida;
}

}  // namespace vorsel::cli
