// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the whole calculation on generated problems: the engine, then
// storing its rows in the database and building the task list from them, as
// a calculation with the Gantt toggle down does. See README.md.
#include "EjecutarBench.h"

#include "calc/GeneradorTareas.h"
#include "calc/ObservadorCalculo.h"
#include "db/BaseDatos.h"
#include "db/DatosProblema.h"
#include "db/ProblemaBD.h"
#include "db/PuenteMotor.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

using namespace vorsel;

double SegundosCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

QVariant Valor(const std::optional<std::int32_t>& v) { return v ? QVariant(*v) : QVariant(); }
QVariant Valor(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }
QString Texto(const std::optional<std::string>& v) { return v ? QString::fromStdString(*v) : QString(); }

// The generated problem as the problem tables hold it.
DatosProblema Datos(const Problema& p) {
  DatosProblema d;
  for (const auto& m : p.maquinas) d.maquinas.append({Texto(m.codMaquina), QString(), Valor(m.idReglaSec)});
  for (const auto& x : p.piezas) d.piezas.append({Texto(x.codPieza), QString(), QVariant()});
  for (const auto& h : p.hojaRuta)
    d.hojaRuta.append({Texto(h.codPieza), Texto(h.codMaquina), Valor(h.fase), Valor(h.tPreparacion),
                       Valor(h.tUnitario)});
  for (const auto& x : p.pedidos)
    d.pedidos.append({Texto(x.codPieza), Valor(x.lote), Valor(x.fechaPedido), Valor(x.fechaEntrega)});
  return d;
}

// A fresh database holding the problem (not timed), then the timed part:
// numbering, Eventos and RegPedBuf in one transaction, and ProgTareas rebuilt
// from the events. Returns the wall-clock seconds; the CPU seconds of each
// half are printed on a line of their own, since on a shared machine they are
// the figures to compare.
double Escribir(const QString& ruta, const Problema& p, const ResultadoCalculo& r) {
  BaseDatos::Cerrar();
  QFile::remove(ruta);
  QString error;
  if (!BaseDatos::Crear(ruta, &error) || !BaseDatos::AbrirBaseDatos(ruta, &error) ||
      !ProblemaBD::ReemplazarProblema(Datos(p), &error)) {
    std::fprintf(stderr, "base de datos: %s\n", qPrintable(error));
    return -1.0;
  }
  ObservadorCalculo sinVentanas;
  const auto t0 = std::chrono::steady_clock::now();
  const double c0 = SegundosCpu();
  if (!PuenteMotor::EscribirResultado(r, &error)) {
    std::fprintf(stderr, "escritura: %s\n", qPrintable(error));
    return -1.0;
  }
  const double c1 = SegundosCpu();
  if (!GeneradorTareas::GenerarTareas(&sinVentanas, &error)) {
    std::fprintf(stderr, "tareas: %s\n", qPrintable(error));
    return -1.0;
  }
  const double c2 = SegundosCpu();
  std::printf("  %zu eventos: cpu_s escritura %.3f, tareas %.3f\n", r.eventos.size(), c1 - c0, c2 - c1);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the database driver is a plugin
  QTemporaryDir carpeta;
  if (!carpeta.isValid()) {
    std::fprintf(stderr, "no se puede crear una carpeta temporal\n");
    return 2;
  }
  const QString ruta = carpeta.filePath(QStringLiteral("Bench.abs"));
  const int salida = bench::EjecutarBench(
      argc, argv, [&ruta](const Problema& p, const ResultadoCalculo& r) { return Escribir(ruta, p, r); });
  BaseDatos::Cerrar();
  return salida;
}
