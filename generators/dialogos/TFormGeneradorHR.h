// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Generador de Hojas de Ruta": phase counts and time bounds.
#pragma once

#include "generators/GeneradorHojaRuta.h"
#include "generators/LecturaCampos.h"
#include "generators/dialogos/DialogoGenerador.h"

class QLineEdit;
class QSpinBox;

namespace vorsel {

class TFormGeneradorHR : public DialogoGenerador {
  Q_OBJECT

 public:
  explicit TFormGeneradorHR(QWidget* parent = nullptr);

  /// What the boxes hold, the times as typed.
  TextosHojaRuta Textos() const;
  /// The values read when the window was confirmed.
  ParametrosHojaRuta Parametros() const { return parametros_; }

 public slots:
  /// Closes with OK only when the four times read as numbers in the user's
  /// format; otherwise says which one is wrong and stays open.
  void accept() override;

 private:
  QLineEdit* CajaTiempo(const QString& nombre, const QString& texto);

  QSpinBox* FasesMin = nullptr;
  QSpinBox* FasesMax = nullptr;
  QLineEdit* TPMin = nullptr;
  QLineEdit* TPMax = nullptr;
  QLineEdit* TUMin = nullptr;
  QLineEdit* TUMax = nullptr;
  ParametrosHojaRuta parametros_;
};

}  // namespace vorsel
