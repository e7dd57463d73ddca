// SPDX-License-Identifier: GPL-3.0-or-later
// The bars of the Gantt chart, drawn in one pass over a sorted task list.
#pragma once

#include <qcustomplot.h>

#include <vector>

#include "results/gantt/TareaGantt.h"

namespace vorsel {

/// A plottable holding every task of the schedule. The key axis is time (day
/// counts), the value axis the machine number.
///
/// Tasks are kept in table order; for each machine an index sorted by start
/// (ties by table order) lets drawing visit only the tasks inside the visible
/// time range and lets the hover test use a binary search, so that a chart
/// of hundreds of thousands of tasks draws and answers at once. Bars narrower
/// than a pixel that fall on an already painted pixel column are skipped and
/// touching bars of one colour are painted as one rectangle, so the cost of
/// a frame is bounded by its width in pixels, not by the number of tasks.
class PlotGantt : public QCPAbstractPlottable {
 public:
  PlotGantt(QCPAxis* ejeTiempo, QCPAxis* ejeMaquinas);

  /// Replaces every bar. The colour of a bar is the ColorPieza of the first
  /// task, in table order, with the bar's machine and start.
  void PonerTareas(std::vector<TareaGantt> tareas);
  const std::vector<TareaGantt>& Tareas() const { return tareas_; }

  /// Height of the bars in pixels (0 to 100).
  void PonerAltoBarra(int pixeles);
  int AltoBarra() const { return altoBarra_; }

  /// The depth of the bars in pixels, up (negative y) and to the right: in
  /// 3D each bar gets a top and a side face along it. (0, 0) draws flat bars.
  void PonerProfundidad(const QPointF& profundidad);
  QPointF Profundidad() const { return profundidad_; }

  /// The task whose bar lies under a pixel of the chart; -1 for none.
  int TareaEn(const QPointF& pixel) const;

  /// The first task in table order with this machine and start; -1 for none.
  int PrimeraTarea(int nMaq, double inicio) const;

  /// The colour a task's bar is painted in.
  QColor ColorBarra(int indice) const;

  /// The machines that have tasks, with the code of each, ascending.
  const std::vector<std::pair<int, QString>>& Maquinas() const { return maquinas_; }

  double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
  QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
  QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                         const QCPRange& inKeyRange = QCPRange()) const override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

 private:
  /// What drawing and the hover test read of a task, kept contiguous per
  /// row so that a pass over a row runs through memory in order.
  struct Barra {
    double inicio = 0.0;
    double fin = 0.0;
    QRgb color = 0;
    int indice = 0;  ///< position of the task in table order
  };
  struct Fila {
    int nMaq = 0;
    std::vector<Barra> barras;    ///< by start, ties by table order
    double duracionMaxima = 0.0;  ///< longest task of the row, days
  };

  const Fila* FilaDe(int nMaq) const;
  void PintaTramo(QCPPainter* painter, double x0, double x1, double y, QRgb color) const;

  std::vector<TareaGantt> tareas_;
  std::vector<QRgb> colores_;  ///< per task, the colour its bar is painted in
  std::vector<Fila> filas_;    ///< by ascending nMaq
  std::vector<std::pair<int, QString>> maquinas_;
  double inicioMinimo_ = 0.0;
  double finMaximo_ = 0.0;
  int altoBarra_ = 6;
  QPointF profundidad_;
};

}  // namespace vorsel
