// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaginaRejilla.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/RejillaDatos.h"

namespace vorsel {

// The panel sits at a fixed width on the left. derecha_ takes all the extra width with stretch 1
// and holds the grid in a column, so PonerEncima can add widgets above the grid.
PaginaRejilla::PaginaRejilla(const QString& nombreRejilla, QAbstractItemModel* modelo,
                             const PanelRegistros::Nombres& botones, const QString& nombreMenu,
                             QWidget* parent)
    : QWidget(parent) {
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(0, 0, 0, 0);
  fila->setSpacing(0);
  panel_ = new PanelRegistros(botones, this);
  fila->addWidget(panel_);

  derecha_ = new QWidget(this);
  auto* columna = new QVBoxLayout(derecha_);
  columna->setContentsMargins(0, 0, 0, 0);
  columna->setSpacing(0);
  rejilla_ = new RejillaDatos(nombreRejilla, derecha_);
  rejilla_->setModel(modelo);
  // With no menu name, RejillaDatos keeps exportable_ false and its context menu never opens.
  if (!nombreMenu.isEmpty()) rejilla_->PermitirExportar(nombreMenu);
  columna->addWidget(rejilla_);
  fila->addWidget(derecha_, 1);

  // The panel's first and last buttons move the grid's cursor.
  connect(panel_, &PanelRegistros::primeroPulsado, rejilla_, &RejillaDatos::IrAlPrimero);
  connect(panel_, &PanelRegistros::ultimoPulsado, rejilla_, &RejillaDatos::IrAlUltimo);
  // Ctrl+Delete in the grid is the same as its "Borrar registro" button.
  if (panel_->Borrar())
    connect(rejilla_, &RejillaDatos::borrarSolicitado, panel_, &PanelRegistros::borrarPulsado);
}

// The cast relies on derecha_'s layout being the QVBoxLayout made in the constructor. Index 0 puts
// each new widget above everything already there.
void PaginaRejilla::PonerEncima(QWidget* widget) {
  static_cast<QVBoxLayout*>(derecha_->layout())->insertWidget(0, widget);
}

}  // namespace vorsel
