// SPDX-License-Identifier: GPL-3.0-or-later
// The Gantt chart: title, rows of machines or of orders, time axis and the
// task bars.
#pragma once

#include <optional>
#include <vector>

#include "results/gantt/PedidoGantt.h"
#include "results/gantt/PlotGantt.h"
#include "results/gantt/TareaGantt.h"
#include "results/graficos/Grafico.h"

class QScrollBar;

namespace vorsel {

class EtiquetasPedidos;
class TickerFechaHora;

/// Title "GANTT" in bold maroon, time labels "dd/MM/yy-hh:mm" turned
/// upright, 3D on at start. The time range comes from the tasks unless a
/// maximum is fixed. Dragging with the mouse scrolls through time, the wheel
/// zooms it, a double click brings the whole schedule back.
///
/// By machine (at start): no legend, machine 1 on the lowest row and each
/// row labelled with its machine code, bars in their part's colour.
///
/// By order: one row per order from the top down, labelled with IdPedido
/// and CodPieza; bars in their machine's colour with a legend of the
/// machines; the order and due dates marked. When there are more orders
/// than fit, rows keep a fixed height that follows the bar height, so the
/// chart shows as many as fit; the scroll bar at its right and dragging up
/// and down move through them. When all fit they share the height.
///
/// Switching between the two keeps the time range the user chose; a time
/// range still automatic becomes the other view's automatic range.
///
/// It is a Grafico, so the shared chart tools (copy, save, print, 3D,
/// background) work on it; in 3D the bars take their depth from the chart.
class GraficoGantt : public Grafico {
  Q_OBJECT

 public:
  using Vista = PlotGantt::Vista;

  explicit GraficoGantt(QWidget* parent = nullptr);

  /// Replaces the tasks and the orders.
  void PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos = {});
  const std::vector<TareaGantt>& Tareas() const;
  PlotGantt* Barras() const { return barras_; }

  void PonerVista(Vista vista);
  Vista VistaActual() const;

  /// By machine: outlines in red every task of an order that ends late and
  /// fades the others.
  void PonerResaltarRetrasados(bool resaltar);

  /// Height of the bars in pixels, 0 to 100 (6 at start).
  void PonerAltoBarra(int pixeles);

  /// No value: the time axis takes its range from the tasks. A value (a day
  /// count): the axis ends there, its start still coming from the tasks.
  void PonerMaximoTiempo(std::optional<double> maximo);
  std::optional<double> MaximoTiempo() const { return maximo_; }

  /// The time axis back to the whole schedule (or up to the fixed maximum);
  /// by machine every row, by order the rows stay where they are.
  void RangosAutomaticos();

  /// The task under a pixel, -1 for none.
  int TareaEn(const QPoint& pixel) const;

  /// By order: the height of a row in pixels.
  int AltoFila() const;
  /// By order: the first order row shown at the top (0 for the first order).
  int PrimeraFilaVisible() const;
  void PonerPrimeraFilaVisible(int fila);
  QScrollBar* BarraFilas() const { return barraFilas_; }
  const EtiquetasPedidos* Etiquetas() const { return etiquetas_; }

  /// The time axis may show from one second to the whole range of dates
  /// (years 1 to 9999); a range outside is brought within, keeping its
  /// middle where it can.
  static QCPRange RangoTiempoLimitado(const QCPRange& rango);

 signals:
  /// On every movement of the mouse: the task under it, or -1.
  void tareaSenalada(int indice);
  /// A click (pressed and let go without dragging) on a task's bar.
  void tareaPulsada(int indice);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void PreparaGantt();
  void ColocaBarraFilas();
  void AplicaVista();
  void RangoTiempoAutomatico();
  void PonRangoTiempo(const QCPRange& rango);
  double FilasQueCaben() const;

  PlotGantt* barras_ = nullptr;
  EtiquetasPedidos* etiquetas_ = nullptr;
  QScrollBar* barraFilas_ = nullptr;
  QSharedPointer<TickerFechaHora> ejeTiempo_;
  std::optional<double> maximo_;
  int rellenoEje_ = 0;         ///< the row axis' own padding, by machine
  double superior_ = 0.5;      ///< by order: the row value at the top edge
  bool tiempoAutomatico_ = true;  ///< the time range is still the automatic one
  bool fijandoRango_ = false;     ///< the chart itself is setting a range
  QPoint pulsado_{-1, -1};        ///< where the left button went down
};

}  // namespace vorsel
