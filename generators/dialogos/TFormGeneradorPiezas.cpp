// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/dialogos/TFormGeneradorPiezas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "generators/LimitesGenerador.h"

namespace vorsel {

// A single count box that starts at 0. Its label is a buddy, so the label's mnemonic focuses the
// box.
TFormGeneradorPiezas::TFormGeneradorPiezas(QWidget* parent)
    : DialogoGenerador(tr("Generar piezas"), parent) {
  RxSpinEdit1 = SpinEntero(QStringLiteral("RxSpinEdit1"), 0);
  auto* etiqueta = new QLabel(tr("Nº de piezas a añadir:"));
  etiqueta->setBuddy(RxSpinEdit1);
  auto* capa = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  fila->addWidget(etiqueta);
  fila->addWidget(RxSpinEdit1);
  capa->addLayout(fila);
  capa->addWidget(CrearBotones(tr("&Generar")));
}

ParametrosPiezas TFormGeneradorPiezas::Parametros() const {
  // Reads the box directly, so the result is the current value even before the window is
  // confirmed.
  return ParametrosPiezas{RxSpinEdit1->value()};
}

void TFormGeneradorPiezas::accept() {
  // Comprobar returns an empty text when the count is within the limits. Otherwise it returns the
  // message shown here, with focus on the box.
  const QString demasiadas =
      LimitesGenerador::Comprobar(tr("Nº de piezas a añadir"), RxSpinEdit1->value(), tr("piezas"));
  if (!demasiadas.isEmpty()) {
    MostrarError(demasiadas, RxSpinEdit1);
    return;
  }
  DialogoGenerador::accept();
}

}  // namespace vorsel
