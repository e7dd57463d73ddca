// SPDX-License-Identifier: GPL-3.0-or-later
// The explanations of the decisions in the main window: "¿Por qué esta?" for
// the start event selected in "Registro de eventos" or the bar clicked in the
// Gantt chart; "&Paso a paso ..." under "Si&mulación" is wired with the
// other commands.
#pragma once

namespace vorsel {

class Decisiones;
class FormMain;
struct EstadoCalculo;

class EnlaceDecisiones {
 public:
  /// Connects the event log and the Gantt chart to a new Decisiones, owned
  /// by the window, which forgets what it read whenever the event log is
  /// replaced. `estado` is what the window's calculations leave behind.
  static Decisiones* Instalar(FormMain& ventana, const EstadoCalculo* estado);
};

}  // namespace vorsel
