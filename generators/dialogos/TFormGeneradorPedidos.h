// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Generador de Pedidos": the span of order dates, the chance of
// an order per part, the lot bounds and the due date factors.
#pragma once

#include "generators/GeneradorPedidos.h"
#include "generators/dialogos/DialogoGenerador.h"

class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;

namespace vorsel {

class TFormGeneradorPedidos : public DialogoGenerador {
  Q_OBJECT

 public:
  explicit TFormGeneradorPedidos(QWidget* parent = nullptr);

  /// The values read when the window was confirmed.
  ParametrosPedidos Parametros() const { return parametros_; }

 public slots:
  /// Closes with OK only when both time boxes hold a valid time of day;
  /// otherwise says which one is wrong and stays open.
  void accept() override;

 protected:
  /// Both date boxes show today's date every time the window is shown.
  void showEvent(QShowEvent* evento) override;

 private:
  QDateEdit* CajaFecha(const QString& nombre);
  QLineEdit* CajaHora(const QString& nombre, const QString& texto);

  QDateEdit* DesdeF = nullptr;
  QLineEdit* DesdeH = nullptr;
  QDateEdit* HastaF = nullptr;
  QLineEdit* HastaH = nullptr;
  QSpinBox* ProbPedido = nullptr;
  QSpinBox* LoteMin = nullptr;
  QSpinBox* LoteMax = nullptr;
  QDoubleSpinBox* FMinFE = nullptr;
  QDoubleSpinBox* FMaxFE = nullptr;
  ParametrosPedidos parametros_;
};

}  // namespace vorsel
