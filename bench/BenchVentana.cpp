// SPDX-License-Identifier: GPL-3.0-or-later
// Measures "&Calcular" from the main window with the Gantt toggle down on a
// copy of a database: the calculation, the task list, the Gantt chart, the
// grids and the load charts refreshed and the window painted again, until it
// takes the user's input. See README.md.
#include "MedidaRecursos.h"

#include "db/BaseDatos.h"
#include "modelos/ModelosDatos.h"
#include "results/calculo/DialogosCalculoQt.h"
#include "results/calculo/FormInfo.h"
#include "shell/AccionesMain.h"
#include "shell/DialogosQt.h"
#include "shell/FormMain.h"
#include "shell/Programa.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using namespace vorsel;
using bench::SegundosCpu;
using bench::SegundosReloj;

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The program's dialogs, but the database to open is the copy and the
// report of a calculation is closed as soon as it shows; errors are kept.
struct DialogosBench : DialogosQt {
  QString base;
  QStringList errores;
  QString FicheroAbrir(QWidget*, const QString&, const QString&) override { return base; }
  void ErrorBaseDatos(QWidget*, const QString& detalle) override { errores << detalle; }
  void Error(QWidget*, const QString& texto) override { errores << texto; }
};

struct DialogosCalculoBench : DialogosCalculoQt {
  QStringList errores;
  QStringList informe;
  void Error(QWidget*, const QString& texto) override { errores << texto; }
  int Modal(QDialog* ventana) override {
    if (auto* info = qobject_cast<FormInfo*>(ventana)) informe = info->Lineas();
    return QDialog::Accepted;
  }
};

// Runs the event loop until nothing is left to do: posted events, the
// repaints they ask for and the timers that are due.
void Vaciar() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication aplicacion(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  int repeticiones = 3;
  QString origen;
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == QLatin1String("--repeticiones") && i + 1 < args.size())
      repeticiones = std::max(1, args[++i].toInt());
    else
      origen = args[i];
  }
  if (origen.isEmpty()) {
    std::fprintf(stderr, "uso: vorsel-bench-ventana BASE.abs [--repeticiones N]\n");
    return 2;
  }
  // A copy, so that the user's file keeps its results; the window stores the
  // path of the last database in the working folder, here the temporary one.
  QTemporaryDir carpeta;
  const QString base = carpeta.filePath(QStringLiteral("Vorsel.abs"));
  if (!carpeta.isValid() || !QFile::copy(origen, base)) {
    std::fprintf(stderr, "no se puede copiar %s\n", qPrintable(origen));
    return 1;
  }
  QDir::setCurrent(carpeta.path());

  DialogosBench dialogos;
  dialogos.base = base;
  DialogosCalculoBench dialogosCalculo;
  // Built as the program builds it, without its start-up, which would open
  // the database of the settings file.
  Programa programa(dialogos, dialogosCalculo);
  FormMain& ventana = programa.Ventana();
  ventana.resize(1600, 1000);
  ventana.show();
  ventana.Acciones().Accion(IdAccion::AbrirBaseDatos)->trigger();
  Vaciar();
  if (!dialogos.errores.isEmpty() || !BaseDatos::EstaAbierta()) {
    std::fprintf(stderr, "no se abre la base: %s\n", qPrintable(dialogos.errores.join(QLatin1Char(' '))));
    return 1;
  }
  if (!ventana.Acciones().Accion(IdAccion::GanttAutomatico)->isChecked())
    ventana.Acciones().Accion(IdAccion::GanttAutomatico)->trigger();

  std::vector<double> reloj, cpu;
  for (int r = 0; r < repeticiones; ++r) {
    const double c0 = SegundosCpu(), t0 = SegundosReloj();
    ventana.Acciones().Accion(IdAccion::Calcular)->trigger();
    Vaciar();
    cpu.push_back(SegundosCpu() - c0);
    reloj.push_back(SegundosReloj() - t0);
    if (!dialogosCalculo.errores.isEmpty() || dialogosCalculo.informe.isEmpty() ||
        !ventana.Modelos().ControlesActivos()) {
      std::fprintf(stderr, "el cálculo no terminó: %s\n", qPrintable(dialogosCalculo.errores.join(QLatin1Char(' '))));
      return 1;
    }
  }
  std::printf("\"&Calcular\" con TBGANTT abajo, mediana de %d: reloj %.2f s, cpu %.2f s, pico %.1f MiB\n",
              repeticiones, Mediana(reloj), Mediana(cpu), bench::MemoriaPicoMiB());
  for (const QString& l : dialogosCalculo.informe) std::printf("%s\n", qPrintable(l));
  return 0;
}
