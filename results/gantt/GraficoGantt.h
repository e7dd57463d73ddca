// SPDX-License-Identifier: GPL-3.0-or-later
// The Gantt chart: title, machine rows, time axis and the task bars.
#pragma once

#include <optional>
#include <vector>

#include "results/gantt/TareaGantt.h"
#include "results/graficos/Grafico.h"

namespace vorsel {

class PlotGantt;
class TickerFechaHora;

/// Title "GANTT" in bold maroon, no legend, machine 1 on the lowest row and
/// each row labelled with its machine code, time labels "dd/MM/yy-hh:mm"
/// turned upright, 3D on at start. The time range comes from the tasks
/// unless a maximum is fixed. Dragging with the mouse scrolls through time,
/// the wheel zooms it, a double click brings the whole schedule back.
///
/// It is a Grafico, so the shared chart tools (copy, save, print, 3D,
/// background) work on it; in 3D the bars take their depth from the chart.
class GraficoGantt : public Grafico {
  Q_OBJECT

 public:
  explicit GraficoGantt(QWidget* parent = nullptr);

  void PonerTareas(std::vector<TareaGantt> tareas);
  const std::vector<TareaGantt>& Tareas() const;
  PlotGantt* Barras() const { return barras_; }

  /// Height of the bars in pixels, 0 to 100 (6 at start).
  void PonerAltoBarra(int pixeles);

  /// No value: the time axis takes its range from the tasks. A value (a day
  /// count): the axis ends there, its start still coming from the tasks.
  void PonerMaximoTiempo(std::optional<double> maximo);
  std::optional<double> MaximoTiempo() const { return maximo_; }

  /// Both axes back to the whole schedule (or up to the fixed maximum).
  void RangosAutomaticos();

  /// The task under a pixel, -1 for none.
  int TareaEn(const QPoint& pixel) const;

 signals:
  /// On every movement of the mouse: the task under it, or -1.
  void tareaSenalada(int indice);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void PreparaGantt();

  PlotGantt* barras_ = nullptr;
  QSharedPointer<TickerFechaHora> ejeTiempo_;
  std::optional<double> maximo_;
};

}  // namespace vorsel
