// SPDX-License-Identifier: GPL-3.0-or-later
// A chart with its tool bar above it.
#pragma once

#include <QWidget>

#include "results/graficos/BarraHerramientasGrafico.h"

namespace vorsel {

class DialogosCompartidos;
class Grafico;

/// The tool bar and, filling the rest, the chart it acts on.
class PanelGrafico : public QWidget {
  Q_OBJECT

 public:
  /// nombreGrafico is the chart's object name (Chart1, Chart2...).
  PanelGrafico(const QString& nombreGrafico, DialogosCompartidos& dialogos, const ConfiguracionBarra& configuracion,
               QWidget* padre = nullptr);

  Grafico* GraficoPanel() const { return grafico_; }
  BarraHerramientasGrafico* Barra() const { return barra_; }

 private:
  Grafico* grafico_ = nullptr;
  BarraHerramientasGrafico* barra_ = nullptr;
};

}  // namespace vorsel
