// SPDX-License-Identifier: GPL-3.0-or-later
// The page "Gantt": the task grid at the left and, at the right, the Gantt
// chart with its read-outs and tool bar.
#pragma once

#include <QWidget>

class QSplitter;

namespace vorsel {

class ModelosDatos;
class RejillaDatos;

class PaginaGantt : public QWidget {
  Q_OBJECT

 public:
  /// grafico: the chart side, which the page takes over.
  PaginaGantt(ModelosDatos& modelos, QWidget* grafico, QWidget* parent = nullptr);

  RejillaDatos* Rejilla() const { return rejilla_; }
  QWidget* Grafico() const { return grafico_; }

  /// Moves the task grid to the task with this IdTarea, unless a row of it
  /// is being edited or there is no such row.
  void MuestraTarea(int idTarea);

 private:
  QSplitter* divisor_ = nullptr;
  RejillaDatos* rejilla_ = nullptr;
  QWidget* grafico_ = nullptr;
};

}  // namespace vorsel
