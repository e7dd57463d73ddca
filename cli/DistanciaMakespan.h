// SPDX-License-Identifier: GPL-3.0-or-later
// How far a calculated schedule lands from the best makespan known for the
// problem, as the commands print it after a summary.
#pragma once

#include "base/Formato.h"

#include <QString>

namespace vorsel::cli {

/// "Mejor makespan conocido: 930; distancia: +27,31 %" for a schedule of
/// duracion minutes, when the open database keeps a best known makespan;
/// an empty text otherwise (a failed read only hides the line).
QString LineaDistanciaMakespan(double duracion, const Formato& formato);

}  // namespace vorsel::cli
