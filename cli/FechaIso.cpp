// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/FechaIso.h"

#include <QDateTime>

namespace vorsel::cli {

// Tries three layouts on the trimmed text, longest first. The first that parses becomes the day
// count since 1899-12-30 plus the time's milliseconds divided by kMilisegundosPorDia; 1900-01-01
// gives 2.
std::optional<FechaHora> LeerFechaIso(const QString& texto) {
  for (const char* formato : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-dd"}) {
    const QDateTime f = QDateTime::fromString(texto.trimmed(), QLatin1String(formato));
    if (f.isValid())
      return static_cast<double>(QDate(1899, 12, 30).daysTo(f.date())) +
             f.time().msecsSinceStartOfDay() / kMilisegundosPorDia;
  }
  return std::nullopt;
}

}  // namespace vorsel::cli
