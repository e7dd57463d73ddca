// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the Gantt chart on a calculated database: reading the tasks and
// the orders, filling the chart, switching between the view by machine and
// the view by order, redrawing and the hover test. See README.md.
#include "MedidaRecursos.h"
#include "results/graficos/DialogosCompartidos.h"

#include "db/BaseDatos.h"
#include "db/LecturaTablas.h"
#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/LectorTareas.h"
#include "results/gantt/PanelGantt.h"
#include "results/gantt/PlotGantt.h"

#include <QAction>
#include <QApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using namespace vorsel;
using bench::SegundosCpu;
using bench::SegundosReloj;
using Reloj = std::chrono::steady_clock;

/// Wall-clock and CPU milliseconds of one run; on a shared machine the CPU
/// time is the figure to compare.
struct Medida {
  double pared = 0;
  double cpu = 0;
};

// Starts the monotonic clock and the CPU clock before calling f and returns both differences in
// milliseconds; the wall figure also grows with time other processes take, the CPU figure only
// with this process's work.
Medida Mide(const std::function<void()>& f) {
  const auto t0 = Reloj::now();
  const double c0 = SegundosCpu();
  f();
  return {std::chrono::duration<double>(Reloj::now() - t0).count() * 1000.0, (SegundosCpu() - c0) * 1000.0};
}

/// The best of n runs (by CPU time).
Medida Mejor(int n, const std::function<void()>& f) {
  // Both fields start at 1e300 so that the first run replaces them; with n of zero or less the
  // loop never runs and these sentinel values are what is printed.
  Medida mejor{1e300, 1e300};
  for (int i = 0; i < n; ++i) {
    const Medida m = Mide(f);
    // Runs are compared by CPU time alone; the wall time reported is the one of the chosen run,
    // not the smallest wall time seen.
    if (m.cpu < mejor.cpu) mejor = m;
  }
  return mejor;
}

// The label is padded to 44 columns so that the figures of every line fall in the same columns.
void Linea(const char* que, Medida m) { std::printf("%-44s %9.1f ms  cpu %9.1f ms\n", que, m.pared, m.cpu); }

// Hover: the hit test at many pixels of the plotting area, in microseconds.
void Raton(GraficoGantt* grafico, const char* que) {
  // Fixed seed 1, so every run of the benchmark tests the same 20000 pixels and the figures of two
  // runs can be compared.
  std::mt19937_64 azar(1);
  const QRect area = grafico->axisRect()->rect();
  // uniform_int_distribution includes both ends, and QRect's right() and bottom() are the last
  // pixels inside the rectangle, so every point falls in the plotting area.
  std::uniform_int_distribution<int> x(area.left(), area.right());
  std::uniform_int_distribution<int> y(area.top(), area.bottom());
  constexpr int kPuntos = 20000;
  std::vector<QPoint> puntos;
  // The points are drawn before timing starts, so the random draws are not part of the measured
  // time.
  for (int i = 0; i < kPuntos; ++i) puntos.emplace_back(x(azar), y(azar));
  int encontradas = 0;
  double peor = 0;
  const Medida total = Mide([&] {
    for (const QPoint& p : puntos) {
      // Each hit test is also timed on its own to find the worst case; these clock reads add to
      // the total.
      const auto t0 = Reloj::now();
      if (grafico->TareaEn(p) >= 0) ++encontradas;
      peor = std::max(peor, std::chrono::duration<double>(Reloj::now() - t0).count());
    }
  });
  // Milliseconds over kPuntos, times 1e3, give microseconds per point: 40 ms / 20000 * 1000 = 2
  // us. peor is in seconds, hence * 1e6.
  std::printf("%-44s %9.2f us  cpu %9.2f us (peor %.1f us; %d de %d sobre una barra)\n", que,
              total.pared / kPuntos * 1e3, total.cpu / kPuntos * 1e3, peor * 1e6, encontradas, kPuntos);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const int i = static_cast<int>(args.indexOf(QStringLiteral("--bd")));
  // Fails when --bd is missing (indexOf gives -1) or is the last argument, with no path after it.
  if (i < 0 || i + 1 >= args.size()) {
    std::fprintf(stderr, "uso: vorsel-bench-gantt --bd taller.abs [--ancho 1600 --alto 900]\n");
    return 2;
  }
  // Returns the argument after the option, or the default when the option is absent or last; a
  // value that is not a number becomes 0 through toInt.
  const auto numero = [&](const char* opcion, int defecto) {
    const int k = static_cast<int>(args.indexOf(QString::fromLatin1(opcion)));
    return k >= 0 && k + 1 < args.size() ? args[k + 1].toInt() : defecto;
  };
  QString error;
  if (!BaseDatos::AbrirBaseDatos(args[i + 1], &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }

  // The task list alone is what the chart read before it showed orders.
  Linea("lectura de ProgTareas sola", Mide([] {
          ResultadoConsulta filas;
          QString fallo;
          if (LecturaTablas::LeerTabla(QStringLiteral("ProgTareas"), &filas, &fallo)) LectorTareas::Tareas(filas);
        }));
  DatosGantt datos;
  bool leido = false;
  // Leer fills datos and sets error; the result is checked only after the timing is printed.
  Linea("lectura (ProgTareas, Pedidos, HoraRuta)", Mide([&] { leido = LectorTareas::Leer(&datos, &error); }));
  if (!leido) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  std::printf("%zu tareas, %zu pedidos\n", datos.tareas.size(), datos.pedidos.size());

  DialogosCompartidos graficos;
  PanelGantt panel(graficos);
  panel.resize(numero("--ancho", 1600), numero("--alto", 900));
  // The panel is shown and pending events are processed before any measurement, so the work of
  // showing the window does not enter the fill time.
  panel.show();
  QApplication::processEvents();
  GraficoGantt* grafico = panel.Grafico();
  Linea("llenar el gráfico (las dos vistas)", Mide([&] {
          // The tasks and orders are moved into the panel, so datos is not used after this; its
          // counts were printed before.
          panel.PonerTareas(std::move(datos.tareas), std::move(datos.pedidos));
          grafico->replot(QCustomPlot::rpImmediateRefresh);
        }));
  // Refrescar reads the database again and refills both views; its result is not checked, and
  // error may be overwritten.
  Linea("Refrescar completo (lectura y llenado)", Mide([&] {
          panel.Refrescar(&error);
          grafico->replot(QCustomPlot::rpImmediateRefresh);
        }));

  // Captures the chart pointer by value; every redraw measurement below goes through this one
  // call.
  const auto redibujar = [grafico] { grafico->replot(QCustomPlot::rpImmediateRefresh); };
  Linea("por máquina: redibujo completo", Mejor(10, redibujar));
  Raton(grafico, "por máquina: barra bajo el ratón");
  // 3D is turned off for one measurement and back on before highlighting is turned on, so the
  // highlighted redraw is measured in 3D.
  grafico->PonerVista3D(false);
  Linea("por máquina, en 2D: redibujo", Mejor(10, redibujar));
  grafico->PonerVista3D(true);
  grafico->PonerResaltarRetrasados(true);
  Linea("por máquina, resaltando: redibujo", Mejor(10, redibujar));

  // The toolbar actions are looked up by name, and trigger() runs them as a click would, so the
  // switch measures the button's own handler.
  QAction* porPedido = panel.Barra()->Accion(QStringLiteral("TBPorPedido"));
  QAction* porMaquina = panel.Barra()->Accion(QStringLiteral("TBPorMaquina"));
  Linea("cambio a por pedido (botón y dibujo)", Mide([&] {
          porPedido->trigger();
          redibujar();
        }));
  Linea("por pedido, primeras filas: redibujo", Mejor(10, redibujar));
  Raton(grafico, "por pedido: barra bajo el ratón");
  // Moves the first visible row to half the number of orders, so the next redraw and hover measure
  // middle rows: 301 orders gives row 150 by integer division.
  grafico->PonerPrimeraFilaVisible(static_cast<int>(grafico->Barras()->Pedidos().size() / 2));
  Linea("por pedido, filas del medio: redibujo", Mejor(10, redibujar));
  Raton(grafico, "por pedido, filas del medio: ratón");
  Linea("cambio a por máquina (botón y dibujo)", Mide([&] {
          porMaquina->trigger();
          redibujar();
        }));
  // Taken at the end, so the peak covers every step above.
  std::printf("%-44s %10.0f MiB\n", "memoria pico", bench::MemoriaPicoMiB());
  BaseDatos::Cerrar();
  return 0;
}
