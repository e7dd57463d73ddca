// SPDX-License-Identifier: GPL-3.0-or-later
#include "EjecutarBench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "GeneradorBench.h"
#include "MedidaRecursos.h"
#include "vorsel/engine/Calcular.h"
#include "vorsel/engine/ComprobarPrograma.h"
#include "vorsel/engine/Decision.h"

namespace vorsel::bench {

namespace {

// Defaults: three sizes, rule 2, seed 1, and dias 0, which lets the generator choose the release
// span for about 90 % busy machines.
struct Opcionesbench {
  std::vector<std::int32_t> operaciones{2000, 20000, 200000};
  std::vector<std::int32_t> reglas{2};
  std::uint64_t semilla = 1;
  double dias = 0.0;
  int repeticiones = 3;
  bool comprobar = false;
  bool traza = false;
};

// Receives every decision with its queue, as the table of decisions would,
// and only counts the rows.
struct ContadorDecisiones : ObservadorDecisiones {
  std::size_t filas = 0;
  // The counter is shared by all repetitions, so filas is the total over every run of a case.
  void Decidida(const Decision& d) override { filas += d.cola.size(); }
};

// Splits on commas and converts each piece with atoi, which gives 0 for an empty or non-numeric
// piece: "2," gives {2, 0}, and an empty text gives {0}. The last piece ends with j at the text
// size, so i becomes size + 1 and the loop stops.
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

// An option that needs a value matches only when a value follows; otherwise, like any unknown
// argument, it falls through to the usage message and the caller exits with 2.
bool Leer(int argc, char** argv, Opcionesbench& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool conValor = i + 1 < argc;
    if (a == "--operaciones" && conValor)
      o.operaciones = Lista(argv[++i]);
    else if (a == "--reglas" && conValor)
      o.reglas = Lista(argv[++i]);
    else if (a == "--semilla" && conValor)
      o.semilla = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--dias" && conValor)
      o.dias = std::atof(argv[++i]);
    else if (a == "--repeticiones" && conValor)
      o.repeticiones = std::max(1, std::atoi(argv[++i]));
    else if (a == "--comprobar")
      o.comprobar = true;
    else if (a == "--traza")
      o.traza = true;
    else {
      std::fprintf(stderr,
                   "uso: %s [--operaciones 2000,20000,200000] [--reglas 2,4,13] [--semilla N]\n"
                   "       [--dias D] [--repeticiones N] [--comprobar] [--traza]\n",
                   argv[0]);
      return false;
    }
  }
  return true;
}

double Segundos(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// CPU time of this process: on a machine shared with other work it moves far
// less than the wall clock.
}  // namespace

int EjecutarBench(int argc, char** argv, const EscritorResultado& escritor) {
  Opcionesbench o;
  if (!Leer(argc, argv, o)) return 2;
  std::printf("semilla %llu, %s, mejor de %d\n", static_cast<unsigned long long>(o.semilla),
              o.dias > 0 ? ("lanzamientos en " + std::to_string(o.dias) + " días").c_str()
                         : "lanzamientos al 90 % de ocupación",
              o.repeticiones);
  std::printf("%11s %5s %9s %8s %8s %11s %12s %9s %9s %9s\n", "operaciones", "regla", "eventos",
              "motor_s", "cpu_s", "escritura_s", "eventos/s", "cola_med", "cola_max", "pico_MiB");
  int fallos = 0;
  for (const std::int32_t n : o.operaciones) {
    for (const std::int32_t regla : o.reglas) {
      AjustesBench a;
      a.operaciones = n;
      a.semilla = o.semilla;
      a.regla = regla;
      a.diasLanzamiento = o.dias;
      // The problem is generated once per size and rule, outside the timed loop.
      const Problema p = GenerarProblemaBench(a);
      Opciones op;
      op.semilla = o.semilla;
      ContadorDecisiones contador;
      // The observer is attached only with --traza, so by default the timings carry no cost for
      // reporting decisions.
      if (o.traza) op.decisiones = &contador;
      // Wall and CPU minima are kept separately and may come from different repetitions.
      double mejor = 1e300;
      double mejorCpu = 1e300;
      ResultadoCalculo r;
      for (int k = 0; k < o.repeticiones; ++k) {
        r = ResultadoCalculo{};  // free the previous run's rows before timing the next
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = SegundosCpu();
        r = Calcular(p, op);
        mejorCpu = std::min(mejorCpu, SegundosCpu() - c0);
        mejor = std::min(mejor, Segundos(std::chrono::steady_clock::now() - t0));
      }
      // Only the result of the last repetition is checked; an error counts as a failure and skips
      // the rest of the case.
      if (r.error) {
        std::printf("error: %s\n", r.error->c_str());
        ++fallos;
        continue;
      }
      // -1 means no writer was given; the column then shows "-".
      const double escritura = escritor ? escritor(p, r) : -1.0;
      double suma = 0.0;
      std::int32_t maximo = 0;
      // Mean and maximum of numPedidos over the register rows; with no rows both stay 0.
      for (const RegistroBuffer& reg : r.regPedBuf) {
        suma += reg.numPedidos;
        maximo = std::max(maximo, reg.numPedidos);
      }
      const double media =
          r.regPedBuf.empty() ? 0.0 : suma / static_cast<double>(r.regPedBuf.size());
      char escrito[32] = "-";
      if (escritura >= 0) std::snprintf(escrito, sizeof escrito, "%.3f", escritura);
      std::printf("%11d %5d %9zu %8.3f %8.3f %11s %12.0f %9.1f %9d %9.1f\n", n, regla,
                  r.eventos.size(), mejor, mejorCpu, escrito,
                  static_cast<double>(r.eventos.size()) / mejorCpu, media, maximo,
                  MemoriaPicoMiB());
      if (o.traza)
        std::printf("  traza: %zu filas por cálculo\n", contador.filas / static_cast<std::size_t>(o.repeticiones));
      if (o.comprobar) {
        const auto problemas = ComprobarPrograma(p, r);
        for (const auto& f : problemas) std::printf("  invariante: %s\n", f.c_str());
        // Adds at most one failure per case, however many invariants fail.
        fallos += !problemas.empty();
      }
      // Flushed after each case, so a line appears as soon as its case ends even when stdout is a
      // pipe.
      std::fflush(stdout);
    }
  }
  // Exit code 1 if any case failed, 0 otherwise.
  return fallos == 0 ? 0 : 1;
}

}  // namespace vorsel::bench
