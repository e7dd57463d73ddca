// SPDX-License-Identifier: GPL-3.0-or-later
// Running the engine on the problem in the open database and storing what it
// produces.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

struct EstadoCalculo;

class EjecucionMotor {
 public:
  /// Reads the problem tables, simulates to the end (or up to hasta) and, in
  /// one transaction, numbers parts and machines and replaces Eventos and
  /// RegPedBuf. The engine's final state goes to estado.
  ///
  /// A problem the engine refuses (values beyond its limits) changes neither
  /// the tables nor estado. A calculation that stops on a missing value
  /// stores the rows and state up to that point, then fails with the
  /// engine's message.
  static bool Simular(EstadoCalculo* estado, std::optional<FechaHora> hasta,
                      std::optional<std::uint64_t> semilla, QString* error = nullptr);
};

}  // namespace vorsel
