// SPDX-License-Identifier: GPL-3.0-or-later
// Measures what the explanation of dispatch decisions costs on a calculated
// problem: opening the explanation of a start event (replaying the
// calculation up to it) and stepping forward and back. See README.md.
#include "GeneradorBench.h"
#include "ProblemaEnBase.h"

#include "calc/CalculoSecuencia.h"
#include "calc/EstadoCalculo.h"
#include "calc/ExplicacionDecisiones.h"
#include "calc/ObservadorCalculo.h"
#include "db/BaseDatos.h"
#include "db/LecturaTablas.h"
#include "results/decisiones/Decisiones.h"
#include "results/decisiones/VentanaPasoAPaso.h"
#include "results/gantt/LectorTareas.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

namespace {

using namespace vorsel;

double Ahora() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds `f` takes.
template <typename F>
double Mide(F&& f) {
  const double t0 = Ahora();
  f();
  return Ahora() - t0;
}

bool Explica(ExplicacionDecisiones& ex, int k) {
  QString error;
  if (ex.Explicar(k, &error)) return true;
  std::fprintf(stderr, "decisión %d: %s\n", k, qPrintable(error));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The step-by-step window is measured too, drawn offscreen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  bench::AjustesBench ajustes;
  ajustes.operaciones = 200000;
  int pasos = 2000;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view a = argv[i];
    if (a == "--operaciones") ajustes.operaciones = std::atoi(argv[i + 1]);
    else if (a == "--regla") ajustes.regla = std::atoi(argv[i + 1]);
    else if (a == "--dias") ajustes.diasLanzamiento = std::atof(argv[i + 1]);
    else if (a == "--semilla") ajustes.semilla = std::strtoull(argv[i + 1], nullptr, 10);
    else if (a == "--pasos") pasos = std::max(1, std::atoi(argv[i + 1]));
    else {
      std::fprintf(stderr, "uso: %s [--operaciones N] [--regla R] [--dias D] [--semilla S] [--pasos K]\n", argv[0]);
      return 2;
    }
  }
  QTemporaryDir carpeta;
  QString error;
  if (!carpeta.isValid() ||
      !bench::ProblemaEnBase(carpeta.filePath(QStringLiteral("Bench.abs")), bench::GenerarProblemaBench(ajustes), &error)) {
    std::fprintf(stderr, "base de datos: %s\n", qPrintable(error));
    return 2;
  }
  EstadoCalculo estado;
  ObservadorCalculo sinVentanas;
  CalculoSecuencia calculo(&estado, &sinVentanas);
  const double tCalculo = Mide([&] { calculo.CalcularSecuencia(OpcionesCalculo{}, &error); });
  std::printf("operaciones %d, regla %d, cálculo con tareas %.3f s\n", ajustes.operaciones, ajustes.regla, tCalculo);

  // Opening an explanation: a new explainer, the start events read and the
  // calculation replayed up to the decision.
  ExplicacionDecisiones ex;
  const double tPreparar = Mide([&] { ex.Preparar(&estado, &error); });
  const int n = static_cast<int>(ex.Inicios().size());
  std::printf("%d decisiones; leer los inicios %.3f s\n", n, tPreparar);
  std::printf("leer ProgTareas %.3f s\n", Mide([] {
                ResultadoConsulta filas;
                QString e;
                LecturaTablas::LeerTabla(QStringLiteral("ProgTareas"), &filas, &e);
                (void)LectorTareas::Tareas(filas);
              }));
  for (const int k : {n - 1, n / 2, 0}) {
    ExplicacionDecisiones otra;
    bool bien = true;
    const double t = Mide([&] { bien = otra.Preparar(&estado, &error) && Explica(otra, k); });
    if (!bien) return 1;
    std::printf("abrir la explicación de la decisión %d: %.3f s\n", k + 1, t);
  }

  // Steps: forward from the middle, then back from the end, past the
  // decisions each replay keeps. The jump to where the steps start is an
  // opening, not a step.
  const auto Pasos = [&](int desde, int paso, const char* nombre) {
    double maximo = 0.0, total = 0.0;
    int hechos = 0;
    if (!Explica(ex, desde)) return false;
    for (int k = desde + paso; k >= 0 && k < n && hechos < pasos; k += paso, ++hechos) {
      bool bien = true;
      const double t = Mide([&] { bien = Explica(ex, k); });
      if (!bien) return false;
      maximo = std::max(maximo, t);
      total += t;
    }
    std::printf("%d pasos %s: medio %.2f ms, máximo %.1f ms\n", hechos, nombre, 1000.0 * total / hechos,
                1000.0 * maximo);
    return true;
  };
  if (!Pasos(n / 2, 1, "adelante") || !Pasos(n - 1, -1, "atrás")) return 1;

  // Other start events explained after the first, anywhere in the log, as
  // clicks in the event log or on the Gantt chart ask for them.
  std::mt19937 azar(1);
  double maximo = 0.0, total = 0.0;
  const int saltos = 200;
  for (int i = 0; i < saltos; ++i) {
    const int k = std::uniform_int_distribution<int>(0, n - 1)(azar);
    bool bien = true;
    const double t = Mide([&] { bien = Explica(ex, k); });
    if (!bien) return 1;
    maximo = std::max(maximo, t);
    total += t;
  }
  std::printf("%d decisiones al azar: media %.1f ms, máximo %.1f ms\n", saltos, 1000.0 * total / saltos,
              1000.0 * maximo);

  // The step-by-step window: opening it (start events, rules, the task list
  // and the first decision drawn), then steps with its buttons' slot, each
  // drawn before the next.
  Decisiones decisiones(&estado, nullptr);
  const double tAbrir = Mide([&] {
    decisiones.AbrirPasoAPaso();
    QApplication::processEvents();
  });
  VentanaPasoAPaso* ventana = decisiones.PasoAPaso();
  if (!ventana) return 1;
  std::printf("abrir «Paso a paso» %.3f s\n", tAbrir);
  const auto PasosVentana = [&](int desde, int paso, const char* nombre) {
    ventana->IrA(desde);
    QApplication::processEvents();
    double peor = 0.0, suma = 0.0;
    int hechos = 0;
    for (int k = desde + paso; k >= 0 && k < n && hechos < pasos; k += paso, ++hechos) {
      const double t = Mide([&] {
        ventana->IrA(k);
        QApplication::processEvents();
      });
      peor = std::max(peor, t);
      suma += t;
    }
    std::printf("ventana, %d pasos %s: medio %.2f ms, máximo %.1f ms\n", hechos, nombre,
                1000.0 * suma / hechos, 1000.0 * peor);
  };
  PasosVentana(n / 2, 1, "adelante");
  PasosVentana(n - 1, -1, "atrás");
  delete ventana;
  BaseDatos::Cerrar();
  return 0;
}
