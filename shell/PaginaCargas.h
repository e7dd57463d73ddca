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
  explicit PaginaCargas(ModelosDatos& modelos, QWidget* parent = nullptr);

  QTabWidget* Paginas() const { return paginas_; }
  PaginaRejilla* Carga() const { return carga_; }

  /// The sub-pages "Grafico Piezas" and "Gráfico Máquinas" hold an empty
  /// panel until the charts are put in them.
  void PonerGraficoPiezas(QWidget* grafico);
  void PonerGraficoMaquinas(QWidget* grafico);
  QWidget* GraficoPiezas() const;
  QWidget* GraficoMaquinas() const;

 private:
  QTabWidget* paginas_ = nullptr;
  PaginaRejilla* carga_ = nullptr;
  PaginaRejilla* cargaPorPieza_ = nullptr;
  PaginaRejilla* cargaMaq_ = nullptr;
  PaginaRejilla* cargaMaqPorMaq_ = nullptr;
  QWidget* paginaGraficoPiezas_ = nullptr;
  QWidget* paginaGraficoMaquinas_ = nullptr;
};

}  // namespace vorsel
