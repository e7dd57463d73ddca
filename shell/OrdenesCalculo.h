// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window that belong to the calculation and the
// result windows. The main window calls them through this one
// interface; each returns false while it is not available, and the window
// then says so in its status bar.
#pragma once

#include "db/Cargas.h"

namespace vorsel {

class OrdenesCalculo {
 public:
  OrdenesCalculo() = default;
  virtual ~OrdenesCalculo() = default;
  OrdenesCalculo(const OrdenesCalculo&) = delete;
  OrdenesCalculo& operator=(const OrdenesCalculo&) = delete;

  virtual bool Calcular() { return false; }
  virtual bool InformacionCalculo() { return false; }
  virtual bool VerRepositorio() { return false; }
  virtual bool CalcularTodasLasReglas() { return false; }
  virtual bool CompararReglas() { return false; }
  virtual bool SeleccionarRegla() { return false; }
  virtual bool HastaFecha() { return false; }
  virtual bool EstadoBuffers() { return false; }
  virtual bool Graficos() { return false; }
  /// GenerarTareas: rebuild the task list and the Gantt chart.
  virtual bool RefrescarGantt() { return false; }

  /// Whether a calculation summary exists ("&Información sobre cálculo").
  virtual bool HayInformeCalculo() const { return false; }
  /// The load queries were run again: refill the load charts.
  virtual void CargasRecalculadas(const ResultadoCargas& /*cargas*/) {}
};

}  // namespace vorsel
