// SPDX-License-Identifier: GPL-3.0-or-later
// The start, end and length of the schedule, read from the events.
#pragma once

#include <QString>

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

class Formato;
class ObservadorCalculo;
struct EstadoCalculo;

class DuracionPrograma {
 public:
  /// (fin - inicio) x 24 x 60 minutes in the general number format, without
  /// any further rounding, followed by " min": "180 min", "149,999999996508 min".
  static QString TextoDuracion(FechaHora inicio, FechaHora fin, const Formato& formato);

  /// inicioPrograma <- the earliest start event (QMinEv), finPrograma <- the
  /// latest end event (QMaxEv), each 0 when there is none; then shows both as
  /// date and time texts with the length.
  static bool MostrarDuracionPrograma(EstadoCalculo* estado, ObservadorCalculo* observador,
                                      const Formato& formato, QString* error = nullptr);

  /// The same with the start and end already known (a calculation just made
  /// them): stores and shows them.
  static void Mostrar(EstadoCalculo* estado, ObservadorCalculo* observador, const Formato& formato,
                      FechaHora inicio, FechaHora fin);
};

}  // namespace vorsel
