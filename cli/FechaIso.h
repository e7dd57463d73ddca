// SPDX-License-Identifier: GPL-3.0-or-later
// Dates on the command line, written the same way whatever the locale.
#pragma once

#include <vorsel/engine/Tiempo.h>

#include <QString>

#include <optional>

namespace vorsel::cli {

/// A date and time written "AAAA-MM-DD hh:mm:ss" (seconds or the whole time
/// may be left out) as a day count; nothing when the text is not one.
std::optional<FechaHora> LeerFechaIso(const QString& texto);

}  // namespace vorsel::cli
