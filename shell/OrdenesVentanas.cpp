// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OrdenesVentanas.h"

#include <QAction>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>

#include <algorithm>

#include "results/calculo/FormInfo.h"
#include "results/calculo/FormMemo.h"
#include "results/calculo/FormSelRegla.h"
#include "results/calculo/OrdenesComparacion.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/cargas/PanelCargas.h"
#include "results/comparacion/FormComparacion.h"
#include "results/gantt/PanelGantt.h"
#include "shell/AccionesMain.h"
#include "shell/FormMain.h"
#include "shell/OrdenesMain.h"
#include "shell/PaginaCargas.h"
#include "shell/PaginaGantt.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

VentanasCalculo* OrdenesVentanas::Instalar(FormMain& ventana, DialogosCalculo& dialogos) {
  auto* ventanas = new VentanasCalculo(dialogos, &ventana.Modelos(), &ventana);
  QAction* gantt = ventana.Acciones().Accion(IdAccion::TBGANTT);
  ventanas->PonerGantt([gantt] { return gantt->isChecked(); });
  ventana.PonerVentanasResidentes(ventanas->SelRegla(), ventanas->Info(), ventanas->Memo());
  ventana.PaginaDeGantt()->PonerGrafico(ventanas->Gantt());
  // The chart takes the chart's share of the split too: the task grid as
  // wide as its columns, the chart the rest, and three parts of every later
  // change of width against the grid's two.
  if (auto* divisor = ventana.PaginaDeGantt()->findChild<QSplitter*>()) {
    const RejillaDatos* tareas = ventana.PaginaDeGantt()->Rejilla();
    const int columnas = tareas->verticalHeader()->sizeHint().width() + tareas->horizontalHeader()->length() +
                         tareas->verticalScrollBar()->sizeHint().width() + 2 * tareas->frameWidth();
    divisor->setStretchFactor(1, 3);
    divisor->setSizes({columnas, std::max(columnas, divisor->width() - columnas)});
  }
  // The task grid follows the task under the mouse, or clicked, on the chart.
  QObject::connect(ventanas->Gantt(), &PanelGantt::tareaElegida, ventana.PaginaDeGantt(), &PaginaGantt::MuestraTarea);
  ventana.PaginaDeCargas()->PonerGraficoPiezas(ventanas->GraficoPiezas());
  ventana.PaginaDeCargas()->PonerGraficoMaquinas(ventanas->GraficoMaquinas());

  QObject::connect(ventanas, &VentanasCalculo::irAlPrimerRegistro, &ventana, [&ventana] {
    for (RejillaDatos* rejilla : ventana.findChildren<RejillaDatos*>()) rejilla->IrAlPrimero();
  });
  // Filling a load chart walks its query to the end, where its grid stays.
  QObject::connect(ventanas, &VentanasCalculo::graficoPiezasRelleno, &ventana,
                   [&ventana] { ventana.Rejilla(QStringLiteral("DBGrid9"))->IrAlUltimo(); });
  QObject::connect(ventanas, &VentanasCalculo::graficoMaquinasRelleno, &ventana,
                   [&ventana] { ventana.Rejilla(QStringLiteral("DBGrid11"))->IrAlUltimo(); });

  // The comparison window names the problem file, and a rule calculated
  // from it shows its schedule at once.
  OrdenesComparacion& comparacion = ventanas->Comparacion();
  comparacion.PonerNombreProblema([&ventana] { return ventana.Ordenes().FicheroProblema(); });
  QObject::connect(comparacion.Ventana(), &FormComparacion::calcularRegla, &comparacion,
                   &OrdenesComparacion::CalcularConRegla);
  QObject::connect(comparacion.Ventana(), &FormComparacion::exportarSolicitado, &comparacion,
                   &OrdenesComparacion::Exportar);
  QObject::connect(&comparacion, &OrdenesComparacion::reglaCalculada, &ventana, [&ventana] {
    ventana.Paginas()->setCurrentIndex(FormMain::Gantt);
    ventana.raise();
    ventana.activateWindow();
  });

  ventana.PonerOrdenesCalculo(std::make_unique<OrdenesVentanas>(*ventanas));
  // The loads were worked out at start-up, before the charts existed.
  ventanas->RellenaGraficoPiezas();
  ventanas->RellenaGraficoMaquinas();
  ventanas->SincronizaGantt(true);
  return ventanas;
}

bool OrdenesVentanas::Calcular() {
  ventanas_.Calcular();
  return true;
}

bool OrdenesVentanas::InformacionCalculo() { return ventanas_.InformacionCalculo(); }

bool OrdenesVentanas::VerRepositorio() { return ventanas_.VerRepositorio(); }

bool OrdenesVentanas::CalcularTodasLasReglas() {
  ventanas_.CalcularTodasLasReglas();
  return true;
}

bool OrdenesVentanas::CompararReglas() { return ventanas_.Comparacion().CompararReglas(); }

bool OrdenesVentanas::SeleccionarRegla() {
  ventanas_.SeleccionarRegla();
  return true;
}

bool OrdenesVentanas::HastaFecha() {
  ventanas_.HastaFecha();
  return true;
}

bool OrdenesVentanas::EstadoBuffers() {
  ventanas_.EstadoBuffers();
  return true;
}

bool OrdenesVentanas::RefrescarGantt() {
  ventanas_.RefrescarGantt();
  return true;
}

bool OrdenesVentanas::HayInformeCalculo() const { return ventanas_.HayInformeCalculo(); }

void OrdenesVentanas::CargasRecalculadas(const ResultadoCargas& cargas) { ventanas_.CargasRecalculadas(cargas); }

}  // namespace vorsel
