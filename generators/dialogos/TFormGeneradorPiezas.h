// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Generar piezas": how many parts to add.
#pragma once

#include "generators/GeneradorPiezas.h"
#include "generators/dialogos/DialogoGenerador.h"

class QSpinBox;

namespace vorsel {

class TFormGeneradorPiezas : public DialogoGenerador {
  Q_OBJECT

 public:
  explicit TFormGeneradorPiezas(QWidget* parent = nullptr);

  ParametrosPiezas Parametros() const;

 public slots:
  /// Closes with OK only with a number this computer can hold.
  void accept() override;

 private:
  QSpinBox* RxSpinEdit1 = nullptr;
};

}  // namespace vorsel
