// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OrdenesVentanas.h"

#include <QAction>

#include "results/calculo/FormInfo.h"
#include "results/calculo/FormMemo.h"
#include "results/calculo/FormSelRegla.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/cargas/PanelCargas.h"
#include "results/gantt/PanelGantt.h"
#include "shell/AccionesMain.h"
#include "shell/FormMain.h"
#include "shell/PaginaCargas.h"
#include "shell/PaginaGantt.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

VentanasCalculo* OrdenesVentanas::Instalar(FormMain& ventana, DialogosCalculo& dialogos) {
  auto* ventanas = new VentanasCalculo(dialogos, &ventana.Modelos(), &ventana);
  QAction* gantt = ventana.Acciones().Accion(IdAccion::TBGANTT);
  ventanas->EstablecerGantt([gantt] { return gantt->isChecked(); });
  ventana.EstablecerVentanasResidentes(ventanas->SelRegla(), ventanas->Info(), ventanas->Memo());
  ventana.PaginaDeGantt()->PonerGrafico(ventanas->Gantt());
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

  ventana.EstablecerOrdenesCalculo(std::make_unique<OrdenesVentanas>(*ventanas));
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
