// SPDX-License-Identifier: GPL-3.0-or-later
// The chart side of the Gantt page: the read-out of the bar under the mouse,
// the schedule's start, end and length, the tool bar and the chart.
#pragma once

#include <QWidget>

#include <vector>

#include "results/gantt/TareaGantt.h"

class QFrame;
class QLabel;

namespace vorsel {

class BarraHerramientasGantt;
class GraficoGantt;
class VistaGantt;

class PanelGantt : public QWidget {
  Q_OBJECT

 public:
  explicit PanelGantt(QWidget* parent = nullptr);

  VistaGantt* Vista() const { return vista_; }
  GraficoGantt* Grafico() const;
  BarraHerramientasGantt* Barra() const { return barra_; }

  /// Replaces the bars of the chart.
  void PonerTareas(std::vector<TareaGantt> tareas);
  /// Re-reads the bars from ProgTareas; on failure the chart keeps its bars.
  bool Refrescar(QString* error = nullptr);

  /// Shows the schedule's start, end and length in LIniP, LFinP and LDP.
  void MuestraDuracionPrograma(const QString& inicio, const QString& fin, const QString& duracion);

  /// The read-out for the task under the mouse (an index of the chart's
  /// tasks), or for no task (-1): LInicio and LFin empty, the rest kept.
  void MuestraTarea(int indice);

  /// Opens the Gantt window, maximised and modal, filled from ProgTareas.
  void AbrePantallaCompleta();

 signals:
  /// A click on the schedule panel: the owner works out the schedule's start
  /// and end again and shows them here.
  void duracionProgramaPedida();
  /// Reading ProgTareas for the Gantt window failed.
  void errorLectura(const QString& mensaje);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QLabel* Valor(const QString& nombre, const QString& texto);

  VistaGantt* vista_ = nullptr;
  BarraHerramientasGantt* barra_ = nullptr;
  QFrame* panelPrograma_ = nullptr;
  QLabel* codMaq_ = nullptr;
  QLabel* codPieza_ = nullptr;
  QLabel* codTarea_ = nullptr;
  QLabel* lInicio_ = nullptr;
  QLabel* lFin_ = nullptr;
  QLabel* lIniP_ = nullptr;
  QLabel* lFinP_ = nullptr;
  QLabel* lDP_ = nullptr;
};

}  // namespace vorsel
