// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of the decisions in the main window: "¿Por qué esta?" for
// the start event selected in "Registro de eventos" or the bar clicked in the
// Gantt chart, and "&Paso a paso ..." under "Si&mulación".
#pragma once

namespace vorsel {

class Decisiones;
class FormMain;
struct EstadoCalculo;

class EnlaceDecisiones {
 public:
  /// Connects the event log, the Gantt chart (once the calculation windows
  /// have put it in place) and the menu item to a new Decisiones, owned by
  /// the window. `estado` is what the window's calculations leave behind.
  static Decisiones* Instalar(FormMain& ventana, const EstadoCalculo* estado);
};

}  // namespace vorsel
