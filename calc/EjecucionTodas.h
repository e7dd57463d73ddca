// SPDX-License-Identifier: GPL-3.0-or-later
// What a run over all rules leaves behind: the figures of every rule it
// calculated, in the order it ran them.
#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/MedidasPrograma.h"

namespace vorsel {

/// One rule of the run and the figures of its calculation.
struct ReglaComparada {
  std::int32_t idReglaSec = 0;
  QString nombre;  ///< the rule's short name (ReglaSec)
  /// The seed the random rule drew with; empty for every other rule.
  std::optional<std::uint64_t> semilla;
  Medidas medidas;
};

/// The last run over all rules. A run that stopped on an error keeps the
/// rules it calculated before.
struct EjecucionTodas {
  QDateTime momento;  ///< when the run ended; invalid before any run
  std::vector<ReglaComparada> reglas;

  bool Hecha() const { return momento.isValid(); }
};

}  // namespace vorsel
