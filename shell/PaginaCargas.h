// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Cargas": loads per part and per machine in four grids, and two
// sub-pages for the load charts.
#pragma once

#include <QWidget>

class QTabWidget;

namespace vorsel {

class ModelosDatos;
class PaginaRejilla;

class PaginaCargas : public QWidget {
  Q_OBJECT

 public:
  /// graficoPiezas, graficoMaquinas: the two load charts, which the page
  /// takes over.
  PaginaCargas(ModelosDatos& modelos, QWidget* graficoPiezas, QWidget* graficoMaquinas,
               QWidget* parent = nullptr);

  QTabWidget* Paginas() const { return paginas_; }
  PaginaRejilla* Carga() const { return carga_; }
  PaginaRejilla* CargaPorPieza() const { return cargaPorPieza_; }
  PaginaRejilla* CargaMaqPorMaq() const { return cargaMaqPorMaq_; }

  /// The charts of the sub-pages "Grafico Piezas" and "Gráfico Máquinas".
  QWidget* GraficoPiezas() const { return graficoPiezas_; }
  QWidget* GraficoMaquinas() const { return graficoMaquinas_; }

 private:
  QTabWidget* paginas_ = nullptr;
  PaginaRejilla* carga_ = nullptr;
  PaginaRejilla* cargaPorPieza_ = nullptr;
  PaginaRejilla* cargaMaq_ = nullptr;
  PaginaRejilla* cargaMaqPorMaq_ = nullptr;
  QWidget* graficoPiezas_ = nullptr;
  QWidget* graficoMaquinas_ = nullptr;
};

}  // namespace vorsel
