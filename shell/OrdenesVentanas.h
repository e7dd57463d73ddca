// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation commands of the main window, carried out by the
// calculation windows.
#pragma once

#include "shell/OrdenesCalculo.h"

namespace vorsel {

class DialogosCalculo;
class FormMain;
class VentanasCalculo;

class OrdenesVentanas : public OrdenesCalculo {
 public:
  /// Builds the calculation windows and puts them into ventana: the three
  /// resident windows in place of the empty ones, the chart side of the
  /// Gantt page and the two load charts, filled from what the grids hold;
  /// then hands the window these commands. dialogos must outlive ventana.
  static VentanasCalculo* Instalar(FormMain& ventana, DialogosCalculo& dialogos);

  explicit OrdenesVentanas(VentanasCalculo& ventanas) : ventanas_(ventanas) {}

  // Each command shows its own failure, so every one is available.
  bool Calcular() override;
  bool InformacionCalculo() override;
  bool VerRepositorio() override;
  bool CalcularTodasLasReglas() override;
  bool CompararReglas() override;
  bool SeleccionarRegla() override;
  bool HastaFecha() override;
  bool EstadoBuffers() override;
  bool RefrescarGantt() override;
  bool HayInformeCalculo() const override;
  void CargasRecalculadas(const ResultadoCargas& cargas) override;

 private:
  VentanasCalculo& ventanas_;
};

}  // namespace vorsel
