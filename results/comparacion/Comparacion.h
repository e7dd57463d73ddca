// SPDX-License-Identifier: GPL-3.0-or-later
// What the comparison window shows: the last run over all rules, on which
// problem and against which best known makespan.
#pragma once

#include <QString>

#include <optional>

#include "calc/EjecucionTodas.h"

namespace vorsel {

struct Comparacion {
  QString problema;  ///< the problem file, or the database when there is none
  EjecucionTodas todas;
  /// The best makespan known for the problem (minutes), when the database
  /// keeps one.
  std::optional<qint64> mejorMakespan;
};

}  // namespace vorsel
