// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PanelRegistros.h"

#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorsel {

// Only the delete button depends on its name being non-empty. The stretch added after the buttons
// keeps them at the top. The fixed width of 32 leaves room for the 26-pixel buttons and the
// 2-pixel margins.
PanelRegistros::PanelRegistros(const Nombres& nombres, QWidget* parent) : QWidget(parent) {
  disposicion_ = new QVBoxLayout(this);
  disposicion_->setContentsMargins(2, 2, 2, 2);
  disposicion_->setSpacing(2);
  primero_ = Boton(nombres.primero, tr("Primer registro"), style()->standardIcon(QStyle::SP_ArrowUp));
  ultimo_ = Boton(nombres.ultimo, tr("Último registro"), style()->standardIcon(QStyle::SP_ArrowDown));
  connect(primero_, &QToolButton::clicked, this, &PanelRegistros::primeroPulsado);
  connect(ultimo_, &QToolButton::clicked, this, &PanelRegistros::ultimoPulsado);
  if (!nombres.borrar.isEmpty()) {
    borrar_ = Boton(nombres.borrar, tr("Borrar registro"), style()->standardIcon(QStyle::SP_TrashIcon));
    connect(borrar_, &QToolButton::clicked, this, &PanelRegistros::borrarPulsado);
  }
  disposicion_->addStretch(1);
  setFixedWidth(32);
}

// Each button is appended to the layout in call order, with the same text as both tooltip and
// status tip.
QToolButton* PanelRegistros::Boton(const QString& nombre, const QString& pista, const QIcon& icono) {
  auto* boton = new QToolButton(this);
  boton->setObjectName(nombre);
  boton->setToolTip(pista);
  boton->setStatusTip(pista);
  boton->setIcon(icono);
  boton->setAutoRaise(true);
  boton->setFixedSize(26, 26);
  disposicion_->addWidget(boton);
  return boton;
}

// Boton appends the button after the stretch. It is then taken out and put back before the
// stretch. For example, with first, last and stretch, count() is 3 after the removal, so the
// button goes in at index 2 and the stretch moves to 3.
QToolButton* PanelRegistros::AnadirBoton(const QString& nombre, const QString& pista,
                                         const QIcon& icono) {
  QToolButton* boton = Boton(nombre, pista, icono);
  // Keep the stretch last.
  disposicion_->removeWidget(boton);
  disposicion_->insertWidget(disposicion_->count() - 1, boton);
  return boton;
}

}  // namespace vorsel
