// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/decisiones/VentanaPorQueEsta.h"

#include "results/decisiones/PanelDecision.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorsel {

// Puts the decision panel above a Close button; the panel gets stretch factor 1, so it takes all
// spare height when the window is resized.
VentanaPorQueEsta::VentanaPorQueEsta(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormPorQueEsta"));
  setWindowTitle(QStringLiteral("¿Por qué esta?"));
  auto* capa = new QVBoxLayout(this);
  panel_ = new PanelDecision(this);
  capa->addWidget(panel_, 1);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
  botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Cerrar"));
  // A Close button in a QDialogButtonBox emits rejected, not accepted, so that is the signal that
  // closes the window.
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
  capa->addWidget(botones);
  resize(560, 460);
}

}  // namespace vorsel
