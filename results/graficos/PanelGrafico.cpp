// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/PanelGrafico.h"

#include <QVBoxLayout>

#include "results/graficos/Grafico.h"

namespace vorsel {

// The chart is created first because the tool bar needs it; the layout's zero margins and spacing,
// with stretch 1 for the chart, let the chart fill everything below the bar.
PanelGrafico::PanelGrafico(const QString& nombreGrafico, DialogosCompartidos& dialogos,
                           const ConfiguracionBarra& configuracion, QWidget* padre)
    : QWidget(padre) {
  grafico_ = new Grafico(this);
  grafico_->setObjectName(nombreGrafico);
  barra_ = new BarraHerramientasGrafico(grafico_, dialogos, configuracion, this);
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->setSpacing(0);
  capas->addWidget(barra_);
  capas->addWidget(grafico_, 1);
}

}  // namespace vorsel
