// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculation is asked to do besides reading the problem.
#pragma once

#include <cstdint>
#include <optional>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

class ObservadorDecisiones;

struct Opciones {
  /// `IdEvento` of the first event written (the table's next key value).
  std::int64_t siguienteIdEvento = 1;
  /// `IdReg` of the first buffer-register row written.
  std::int64_t siguienteIdReg = 1;
  /// Empty: simulate to the end. Otherwise process only the instants strictly
  /// before this date.
  std::optional<FechaHora> hasta;
  /// Empty: the random rule (1) re-seeds itself from the clock at every call,
  /// so runs differ. Given: it is seeded once with this value and the run can
  /// be repeated exactly.
  std::optional<std::uint64_t> semilla;
  /// The simulation clock before the calculation (the previous calculation's
  /// `TActual`, 0 at start-up). It stays so if no instant is processed.
  FechaHora tActualPrevio = 0.0;
  /// When given, receives every dispatch decision with the queue it chose
  /// from. Without it the calculation records nothing.
  ObservadorDecisiones* decisiones = nullptr;
};

}  // namespace vorsel
