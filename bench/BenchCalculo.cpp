// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the whole calculation on generated problems, stage by stage, the
// way a calculation with the Gantt toggle down runs them: the problem stored
// and read back, the engine, the events, the buffer register, the task list,
// the summary figures and the load queries. See README.md.
#include "ProblemaEnBase.h"
#include "GeneradorBench.h"
#include "MedidaRecursos.h"

#include "calc/GeneradorTareas.h"
#include "calc/MedidasPrograma.h"
#include "calc/ObservadorCalculo.h"
#include "db/BaseDatos.h"
#include "db/Cargas.h"
#include "db/DatosProblema.h"
#include "db/ProblemaBD.h"
#include "db/PuenteMotor.h"

#include <vorsel/engine/Calcular.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vorsel;
using bench::SegundosCpu;
using bench::SegundosReloj;

// The defaults: three problem sizes, rule 2, seed 1, and dias 0, which means launches at 90 %
// occupancy. Each size runs three times and the median is reported.
struct OpcionesBench {
  std::vector<std::int32_t> operaciones{2000, 20000, 200000};
  std::int32_t regla = 2;
  std::uint64_t semilla = 1;
  double dias = 0.0;
  int repeticiones = 3;
};

// Each comma-separated piece goes through atoi. For example, "2000,20000" finds j = 4, then j =
// size, and stops when i passes the end. Because of i <= size, a piece after a trailing comma is
// read too, as 0.
std::vector<std::int32_t> Lista(std::string_view texto) {
  std::vector<std::int32_t> v;
  std::size_t i = 0;
  while (i <= texto.size()) {
    const std::size_t j = std::min(texto.find(',', i), texto.size());
    v.push_back(std::atoi(std::string(texto.substr(i, j - i)).c_str()));
    i = j + 1;
  }
  return v;
}

// Every option takes the next argument as its value. An option with nothing after it, or any
// unknown argument, prints the usage, and main returns 2. The repetition count is raised to at
// least 1.
bool Leer(int argc, char** argv, OpcionesBench& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool conValor = i + 1 < argc;
    if (a == "--operaciones" && conValor)
      o.operaciones = Lista(argv[++i]);
    else if (a == "--regla" && conValor)
      o.regla = std::atoi(argv[++i]);
    else if (a == "--semilla" && conValor)
      o.semilla = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--dias" && conValor)
      o.dias = std::atof(argv[++i]);
    else if (a == "--repeticiones" && conValor)
      o.repeticiones = std::max(1, std::atoi(argv[++i]));
    else {
      std::fprintf(stderr,
                   "uso: %s [--operaciones 2000,20000,200000] [--regla 2] [--semilla N] [--dias D]\n"
                   "       [--repeticiones N]\n",
                   argv[0]);
      return false;
    }
  }
  return true;
}

// The enum serves both as the index into the CPU vectors and as the index into kNombres, and
// kEtapas must stay last as the count. The columns follow this order, not the order in which the
// stages run: registro is measured before eventos.
enum Etapa { kLeer, kMotor, kEventos, kRegistro, kTareas, kResumen, kCargas, kEtapas };
constexpr const char* kNombres[kEtapas] = {"leer", "motor", "eventos", "registro", "tareas", "resumen", "cargas"};

// One whole calculation on a fresh database; the CPU seconds of each stage.
bool Medir(const QString& ruta, const Problema& generado, std::int32_t n, std::uint64_t semilla,
           std::vector<double>* cpu, double* reloj) {
  // Each repetition closes the previous database and deletes its file, so each calculation starts
  // from a newly created database at the same path.
  BaseDatos::Cerrar();
  QFile::remove(ruta);
  QString error;
  if (!BaseDatos::Crear(ruta, &error) || !BaseDatos::AbrirBaseDatos(ruta, &error)) {
    std::fprintf(stderr, "base de datos: %s\n", qPrintable(error));
    return false;
  }
  cpu->assign(kEtapas, 0.0);
  double c = SegundosCpu();
  const double r0 = SegundosReloj();
  // Each mark charges the CPU time since the previous mark to the stage it names. Everything
  // between two marks therefore counts toward the later one; for example, reading the piece
  // colours counts toward kTareas.
  const auto etapa = [&](Etapa e) {
    const double ahora = SegundosCpu();
    (*cpu)[e] += ahora - c;
    c = ahora;
  };
  const auto falla = [&](const char* donde) {
    std::fprintf(stderr, "%d operaciones, %s: %s\n", n, donde, qPrintable(error));
    return false;
  };

  // Storing the problem stands for reading a problem file into the database.
  Problema problema;
  if (!ProblemaBD::ReemplazarProblema(bench::DatosDe(generado), &error) || !PuenteMotor::LeerProblema(&problema, &error))
    return falla("problema");
  etapa(kLeer);
  vorsel::Opciones op;
  op.semilla = semilla;
  if (!PuenteMotor::PrepararOpciones(&op, &error)) return falla("claves");
  ResultadoCalculo r = Calcular(problema, op);
  if (r.error) {
    error = QString::fromStdString(*r.error);
    return falla("motor");
  }
  etapa(kMotor);
  // The register and the events each in a transaction of its own, so that
  // each has its own figure; the calculation stores both in one.
  ResultadoCalculo registro;
  // registro holds only the counts and the moved-out buffer register, so this write stores just
  // the register. r keeps the events for the write that follows. Clearing registro before the mark
  // charges its freeing to the registro stage.
  registro.nPieza = r.nPieza;
  registro.nMaq = r.nMaq;
  registro.regPedBuf = std::move(r.regPedBuf);
  if (!PuenteMotor::EscribirResultado(registro, &error)) return falla("registro");
  registro = {};
  etapa(kRegistro);
  if (!PuenteMotor::EscribirResultado(r, &error)) return falla("eventos");
  etapa(kEventos);
  const std::vector<FinPedido> fines = MedidasPrograma::FinesPedidos(problema, r.eventos);
  const Medidas medidas = MedidasPrograma::Calcular(problema, r.eventos);
  etapa(kResumen);
  ObservadorCalculo sinVentanas;
  std::vector<std::int32_t> colores;
  if (!PuenteMotor::LeerColoresPiezas(&colores, &error)) return falla("colores");
  ListaTareas tareas = GeneradorTareas::Emparejar(GeneradorTareas::FilasEventos(problema, colores, r.eventos));
  // The events are no longer needed once the task rows are built, so r is cleared before the tasks
  // are written.
  r = {};
  if (!GeneradorTareas::EscribirTareas(tareas, &sinVentanas, &error)) return falla("tareas");
  etapa(kTareas);
  ResultadoCargas cargas;
  if (!Cargas::Recalcular(&cargas, &error)) return falla("cargas");
  etapa(kCargas);
  *reloj = SegundosReloj() - r0;
  // An order without an end, or a negative duration, makes the repetition a failure without any
  // message, even when every write succeeded.
  return fines.size() == problema.pedidos.size() && medidas.duracion >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the database driver is a plugin
  OpcionesBench o;
  if (!Leer(argc, argv, o)) return 2;
  QTemporaryDir carpeta;
  if (!carpeta.isValid()) {
    std::fprintf(stderr, "no se puede crear una carpeta temporal\n");
    return 2;
  }
  const QString ruta = carpeta.filePath(QStringLiteral("Bench.abs"));
  std::printf("regla %d, semilla %llu, %s; segundos de CPU, mediana de %d\n", o.regla,
              static_cast<unsigned long long>(o.semilla),
              o.dias > 0 ? ("lanzamientos en " + std::to_string(o.dias) + " días").c_str()
                         : "lanzamientos al 90 % de ocupación",
              o.repeticiones);
  std::printf("%11s", "operaciones");
  for (const char* nombre : kNombres) std::printf(" %8s", nombre);
  std::printf(" %8s %8s %8s %9s %8s\n", "total", "sin_carg", "reloj_s", "us/op", "pico_MiB");
  int fallos = 0;
  for (const std::int32_t n : o.operaciones) {
    bench::AjustesBench a;
    a.operaciones = n;
    a.semilla = o.semilla;
    a.regla = o.regla;
    a.diasLanzamiento = o.dias;
    const Problema p = bench::GenerarProblemaBench(a);
    std::vector<std::vector<double>> veces(kEtapas);
    std::vector<double> totales;
    std::vector<double> sinCargas;
    std::vector<double> relojes;
    for (int k = 0; k < o.repeticiones; ++k) {
      std::vector<double> cpu;
      double reloj = 0.0;
      if (!Medir(ruta, p, n, o.semilla, &cpu, &reloj)) {
        ++fallos;
        break;
      }
      double total = 0.0;
      for (int e = 0; e < kEtapas; ++e) {
        veces[static_cast<std::size_t>(e)].push_back(cpu[static_cast<std::size_t>(e)]);
        total += cpu[static_cast<std::size_t>(e)];
      }
      totales.push_back(total);
      sinCargas.push_back(total - cpu[kCargas]);
      relojes.push_back(reloj);
    }
    if (totales.size() != static_cast<std::size_t>(o.repeticiones)) continue;
    // The median takes a copy and returns the element at size / 2. With 3 values that is the
    // middle one; with 4 it is the third smallest.
    const auto mediana = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    std::printf("%11d", n);
    for (const auto& v : veces) std::printf(" %8.3f", mediana(v));
    const double sin = mediana(sinCargas);
    // us/op divides the CPU time without the load queries by the operation count; for example, 0.5
    // s over 20000 operations gives 25.
    std::printf(" %8.3f %8.3f %8.3f %9.2f %8.1f\n", mediana(totales), sin, mediana(relojes), sin / n * 1e6,
                bench::MemoriaPicoMiB());
    std::fflush(stdout);
  }
  // The database is closed before carpeta's destructor removes the folder that holds its file.
  BaseDatos::Cerrar();
  return fallos == 0 ? 0 : 1;
}
