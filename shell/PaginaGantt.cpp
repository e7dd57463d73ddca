// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaginaGantt.h"

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

PaginaGantt::PaginaGantt(ModelosDatos& modelos, QWidget* grafico, QWidget* parent)
    : QWidget(parent), grafico_(grafico) {
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  divisor_ = new QSplitter(Qt::Horizontal, this);
  rejilla_ = new RejillaDatos(QStringLiteral("DBGrid1"), divisor_);
  rejilla_->setModel(modelos.ProgTareas());
  rejilla_->PermitirExportar(QStringLiteral("PopupMenuTablas"));
  divisor_->addWidget(rejilla_);
  divisor_->addWidget(grafico_);
  // The task grid as wide as its columns, the chart the rest, and three
  // parts of every later change of width against the grid's two.
  const int columnas = rejilla_->verticalHeader()->sizeHint().width() + rejilla_->horizontalHeader()->length() +
                       rejilla_->verticalScrollBar()->sizeHint().width() + 2 * rejilla_->frameWidth();
  divisor_->setStretchFactor(0, 2);
  divisor_->setStretchFactor(1, 3);
  divisor_->setSizes({columnas, std::max(columnas, divisor_->width() - columnas)});
  disposicion->addWidget(divisor_);
}

void PaginaGantt::MuestraTarea(int idTarea) {
  ModeloTabla* tareas = rejilla_->Tabla();
  if (!tareas) return;
  // A row being edited is left alone: moving would store it, or show why
  // it cannot be stored, because of where the mouse went.
  const QWidget* foco = QApplication::focusWidget();
  if (tareas->FilaPendiente() >= 0 || (foco && foco != rejilla_ && rejilla_->isAncestorOf(foco))) return;
  const int fila = tareas->FilaDeRowid(idTarea);
  if (fila < 0) return;
  const QModelIndex actual = rejilla_->currentIndex();
  rejilla_->setCurrentIndex(tareas->index(fila, actual.isValid() ? actual.column() : 0));
}

}  // namespace vorsel
