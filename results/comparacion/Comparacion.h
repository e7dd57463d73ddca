// SPDX-License-Identifier: GPL-3.0-or-later
// What the comparison window shows: one row of figures per rule of a run
// over all rules.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

#include "db/ResultadoConsulta.h"
#include "results/comparacion/MedidaComparada.h"

namespace vorsel {

struct FilaComparacion {
  std::int32_t idReglaSec = 0;
  QString nombre;  ///< the rule's short name (ReglaSec)
  /// The seed the random rule drew with; empty for every other rule.
  std::optional<std::uint64_t> semilla;
  ValoresMedidas valores;
};

struct Comparacion {
  QString problema;   ///< the problem file, or the database when there is none
  QDateTime momento;  ///< when the run ended
  QList<FilaComparacion> filas;
  /// The same rows as the table of the command line (vorsel-cli todas
  /// --tabla), for "Exportar a texto".
  ResultadoConsulta tabla;
};

}  // namespace vorsel
