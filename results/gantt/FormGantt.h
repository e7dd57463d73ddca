// SPDX-License-Identifier: GPL-3.0-or-later
// The Gantt chart alone in a maximised window.
#pragma once

#include <QDialog>

#include <vector>

#include "results/gantt/PedidoGantt.h"
#include "results/gantt/TareaGantt.h"

namespace vorsel {

class BarraHerramientasGantt;
class DialogosCompartidos;
class VistaGantt;

/// Caption "Gantt": the tool bar (starting with a close button, fitting on)
/// and the chart, without task grid or read-outs.
class FormGantt : public QDialog {
  Q_OBJECT

 public:
  explicit FormGantt(DialogosCompartidos& dialogos, QWidget* parent = nullptr);

  void PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos = {});
  VistaGantt* Vista() const { return vista_; }
  BarraHerramientasGantt* Barra() const { return barra_; }

  /// Shows the window maximised and waits until it is closed.
  int Ejecuta();

 private:
  VistaGantt* vista_ = nullptr;
  BarraHerramientasGantt* barra_ = nullptr;
};

}  // namespace vorsel
