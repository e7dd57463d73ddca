// SPDX-License-Identifier: GPL-3.0-or-later
// The chart side of the Gantt page: the read-out of the bar under the mouse,
// the schedule's start, end and length, the tool bar and the chart.
#pragma once

#include <QWidget>

#include <vector>

#include "results/gantt/PedidoGantt.h"
#include "results/gantt/TareaGantt.h"

class QFrame;
class QLabel;

namespace vorsel {

class BarraHerramientasGantt;
class DialogosCompartidos;
class GraficoGantt;
class VistaGantt;

class PanelGantt : public QWidget {
  Q_OBJECT

 public:
  /// dialogos: the program's save, print and colour dialogs, also for the
  /// full-screen window.
  explicit PanelGantt(DialogosCompartidos& dialogos, QWidget* parent = nullptr);

  VistaGantt* Vista() const { return vista_; }
  GraficoGantt* Grafico() const;
  BarraHerramientasGantt* Barra() const { return barra_; }

  /// Replaces the bars and the orders of the chart.
  void PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos = {});
  /// Re-reads the bars from ProgTareas and the orders from Pedidos; on
  /// failure the chart keeps what it shows.
  bool Refrescar(QString* error = nullptr);

  /// Shows the schedule's start, end and length in LIniP, LFinP and LDP.
  void MuestraDuracionPrograma(const QString& inicio, const QString& fin, const QString& duracion);

  /// The read-out for the task under the mouse (an index of the chart's
  /// tasks), or for no task (-1): LInicio and LFin empty, the rest kept.
  /// The task shown is the first in table order with the bar's machine and
  /// start; with it its order, phase, due date and lateness.
  void MuestraTarea(int indice);

  /// How late an order finished, "Retraso: 2 h 15 min", or how early, "A
  /// tiempo, margen 1 h 05 min", to the nearest minute; "Sin terminar" for
  /// an order not finished.
  static QString TextoRetraso(const PedidoGantt& pedido);

  /// Opens the Gantt window, maximised and modal, filled from ProgTareas.
  void AbrePantallaCompleta();

 signals:
  /// A click on the schedule panel: the owner works out the schedule's start
  /// and end again and shows them here.
  void duracionProgramaPedida();
  /// Reading ProgTareas for the Gantt window failed.
  void errorLectura(const QString& mensaje);
  /// The mouse went over a task's bar or clicked it: the task grid beside
  /// the chart shows that task (its IdTarea).
  void tareaElegida(int idTarea);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  DialogosCompartidos& dialogos_;
  QLabel* Valor(const QString& nombre, const QString& texto);
  int TareaMostrada(int indice) const;

  VistaGantt* vista_ = nullptr;
  BarraHerramientasGantt* barra_ = nullptr;
  QFrame* panelPrograma_ = nullptr;
  QLabel* codMaq_ = nullptr;
  QLabel* codPieza_ = nullptr;
  QLabel* codTarea_ = nullptr;
  QLabel* lInicio_ = nullptr;
  QLabel* lFin_ = nullptr;
  QLabel* codPedido_ = nullptr;
  QLabel* codFase_ = nullptr;
  QLabel* lEntrega_ = nullptr;
  QLabel* lRetraso_ = nullptr;
  int senalada_ = -1;  ///< IdTarea of the task the grid was last sent to
  QLabel* lIniP_ = nullptr;
  QLabel* lFinP_ = nullptr;
  QLabel* lDP_ = nullptr;
};

}  // namespace vorsel
