// SPDX-License-Identifier: GPL-3.0-or-later
// The bars of the Gantt chart, drawn in one pass over a sorted task list.
#pragma once

#include <qcustomplot.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "results/gantt/PedidoGantt.h"
#include "results/gantt/TareaGantt.h"

namespace vorsel {

/// A plottable holding every task of the schedule. The key axis is time (day
/// counts), the value axis the rows: one per machine (the machine number) or
/// one per order (1 for the first order by IdPedido, 2 for the next...).
///
/// Tasks are kept in table order; for each row an index sorted by start
/// (ties by table order) lets drawing visit only the rows and the tasks
/// inside the visible ranges and lets the hover test use a binary search, so
/// that a chart of hundreds of thousands of tasks draws and answers at once.
/// Bars narrower than a pixel that fall on an already painted pixel column
/// are skipped and narrow bars are painted together per row, so the cost of
/// a frame is bounded by its size in pixels, not by the number of tasks. Both sets of rows are built when the tasks are given, so that
/// switching between them costs nothing.
class PlotGantt : public QCPAbstractPlottable {
 public:
  enum class Vista {
    PorMaquina,  ///< a row per machine, bars in their part's colour
    PorPedido,   ///< a row per order, bars in their machine's colour
  };

  PlotGantt(QCPAxis* ejeTiempo, QCPAxis* ejeFilas);

  /// Replaces every bar and the orders. The colour of a bar by machine is
  /// the ColorPieza of the first task, in table order, with the bar's
  /// machine and start. An order that has tasks but is not among the orders
  /// given gets a row too, with the part of its tasks and no dates.
  void PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos = {});
  const std::vector<TareaGantt>& Tareas() const { return tareas_; }
  /// The orders by ascending IdPedido: order row i stands at value i + 1.
  const std::vector<PedidoGantt>& Pedidos() const { return pedidos_; }

  void PonerVista(Vista vista) { vista_ = vista; }
  Vista VistaActual() const { return vista_; }

  /// By machine: every task of a late order outlined in red, the others
  /// faded.
  void PonerResaltarRetrasados(bool resaltar) { resaltar_ = resaltar; }

  /// Whether a painter ignores clipping (SVG): what is drawn on it must be
  /// cut to the plotting area by hand.
  static bool SinRecorte(const QPainter* painter);
  /// Whether the bar of a row at pixel y, with its top face, lies wholly in
  /// the plotting area: on a painter without clipping only such rows are
  /// drawn, with their labels.
  bool FilaEntera(double y) const;
  bool ResaltarRetrasados() const { return resaltar_; }

  /// Height of the bars in pixels (0 to 100).
  void PonerAltoBarra(int pixeles);
  int AltoBarra() const { return altoBarra_; }

  /// The depth of the bars in pixels, up (negative y) and to the right: in
  /// 3D each bar gets a top and a side face along it. (0, 0) draws flat bars.
  void PonerProfundidad(const QPointF& profundidad);
  QPointF Profundidad() const { return profundidad_; }

  /// The task whose bar lies under a pixel of the chart, in the view shown;
  /// -1 for none.
  int TareaEn(const QPointF& pixel) const;

  /// The first task in table order with this machine and start; -1 for none.
  int PrimeraTarea(int nMaq, double inicio) const;

  /// The order row of a task (an index of Pedidos()); -1 for none.
  int PedidoDeTarea(int indice) const;

  /// The colour a task's bar is painted in, in the view shown (faded by
  /// machine while late orders are highlighted and its order is not late).
  QColor ColorBarra(int indice) const;
  /// Whether a task's bar is outlined in red in the view shown.
  bool ContornoRojo(int indice) const;

  /// The colour of a machine's bars by order: a fixed palette by machine
  /// number, the same in every chart.
  static QColor ColorMaquina(int nMaq);

  /// The machines that have tasks, with the code of each, ascending.
  const std::vector<std::pair<int, QString>>& Maquinas() const { return maquinas_; }

  /// The rows of the view shown that hold a value, lowest and highest; no
  /// range when there are none.
  bool RangoFilas(double* primera, double* ultima) const;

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
    int valor = 0;                ///< the machine number, or the order row + 1
    std::vector<Barra> barras;    ///< by start, ties by table order
    double duracionMaxima = 0.0;  ///< longest task of the row, days
  };
  class BarrasFinas;

  const std::vector<Fila>& FilasVista() const { return vista_ == Vista::PorMaquina ? porMaquina_ : porPedido_; }
  const Fila* FilaDe(int valor) const;
  void PreparaPedidos(std::vector<PedidoGantt> pedidos);
  bool Rojo(const Barra& barra) const;
  QRgb ColorPintado(const Barra& barra) const;
  void PintaTramo(QCPPainter* painter, double x0, double x1, double y, QRgb color, bool rojo) const;
  void PintaFila(QCPPainter* painter, const Fila& fila, double y, BarrasFinas& finas) const;
  void PintaFondoPedido(QCPPainter* painter, const Fila& fila, double y) const;
  void PintaMarcasPedido(QCPPainter* painter, const PedidoGantt& pedido, double y) const;

  std::vector<TareaGantt> tareas_;
  std::vector<QRgb> colores_;  ///< per task, the colour of its bar by machine
  std::vector<Fila> porMaquina_;  ///< by ascending machine number
  std::vector<Fila> porPedido_;   ///< one per order, by IdPedido
  std::vector<PedidoGantt> pedidos_;
  std::vector<int> pedidoDeTarea_;  ///< per task, its order row or -1
  std::vector<std::uint8_t> retrasada_;  ///< per task, whether its order is late
  std::vector<std::pair<int, QString>> maquinas_;
  double inicioTareas_ = 0.0;  ///< the tasks' earliest time
  double finTareas_ = 0.0;     ///< the tasks' latest time
  double inicioMinimo_ = 0.0;  ///< the same with the orders' dates
  double finMaximo_ = 0.0;
  bool hayTiempos_ = false;
  Vista vista_ = Vista::PorMaquina;
  bool resaltar_ = false;
  /// Set while painting on a device that ignores clipping (SVG): rows and
  /// bars are then cut to the plotting area by hand.
  bool cortaAMano_ = false;
  int altoBarra_ = 6;
  QPointF profundidad_;
};

}  // namespace vorsel
