// SPDX-License-Identifier: GPL-3.0-or-later
// A load chart with its tool bar: one bar per part or per machine.
#pragma once

#include <QString>
#include <QWidget>

namespace vorsel {

class BarraHerramientasGrafico;
class DialogosCompartidos;
class Grafico;
class SerieBarras;
struct ResultadoConsulta;

/// What tells the two load charts apart.
struct DefinicionPanelCargas {
  QString nombreGrafico;  ///< "Chart2" or "Chart1"
  QString titulo;         ///< "Carga generada por Pieza" or "Carga soportada por Máquina"
  QString nombreSerie;    ///< "SeriesCargaPieza" or "SeriesCargaMaquina"
  QString columnaCodigo;  ///< the label of each bar: "CodPieza" or "CodMaquina"
  QString refrescar;      ///< object name of the refresh button
  QString copiar, guardar, imprimir, vista3D, marcas, fondo, editor;

  static DefinicionPanelCargas Piezas();
  static DefinicionPanelCargas Maquinas();
};

/// The tool bar ("Refrescar gráfico", then the chart tools) above a bar
/// chart with a hidden legend, a white back wall and the title in maroon.
/// Each bar has its own automatic colour and a mark with its value above
/// it; the chart starts in 3D with marks shown.
class PanelCargas : public QWidget {
  Q_OBJECT

 public:
  PanelCargas(const DefinicionPanelCargas& definicion, DialogosCompartidos& dialogos, QWidget* parent = nullptr);

  /// Removes every bar and adds one per row of the result, in order: X = 1,
  /// 2, 3..., value Carga, label the row's code. Returns the sum of Carga
  /// (null values count 0).
  double Rellena(const ResultadoConsulta& resultado);

  Grafico* GraficoPanel() const { return grafico_; }
  SerieBarras* Serie() const { return serie_; }
  BarraHerramientasGrafico* Barra() const { return barra_; }

 signals:
  /// "Refrescar gráfico": the owner fills the chart again from the query's
  /// current result.
  void refrescoPedido();

 private:
  DefinicionPanelCargas definicion_;
  Grafico* grafico_ = nullptr;
  SerieBarras* serie_ = nullptr;
  BarraHerramientasGrafico* barra_ = nullptr;
};

}  // namespace vorsel
