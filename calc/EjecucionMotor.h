// SPDX-License-Identifier: GPL-3.0-or-later
// Running the engine on the problem in the open database and storing what it
// produces.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include <vorsel/engine/Problema.h>
#include <vorsel/engine/ResultadoCalculo.h>

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

struct EstadoCalculo;

/// What a calculation keeps in memory after storing its rows, for the
/// figures and the task list: the problem as the engine read it and the
/// events. Nothing else of the engine's rows is kept.
struct CalculoEnMemoria {
  Problema problema;
  std::vector<Evento> eventos;
};

class EjecucionMotor {
 public:
  /// Reads the problem tables, simulates to the end (or up to hasta) and, in
  /// one transaction, numbers parts and machines and replaces Eventos and
  /// RegPedBuf. The engine's final state goes to estado.
  ///
  /// A problem the engine refuses (values beyond its limits) changes neither
  /// the tables nor estado. A calculation that stops on a missing value
  /// stores the rows and state up to that point, then fails with the
  /// engine's message. On success, calculo (when given) receives the
  /// problem and the events.
  static bool Simular(EstadoCalculo* estado, std::optional<FechaHora> hasta,
                      std::optional<std::uint64_t> semilla, CalculoEnMemoria* calculo = nullptr,
                      QString* error = nullptr);
};

}  // namespace vorsel
