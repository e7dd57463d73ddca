// SPDX-License-Identifier: GPL-3.0-or-later
// Query results written out by hand, for the statistics tests.
#pragma once

#include <QStringList>
#include <QVariant>

#include "db/ResultadoConsulta.h"

namespace vorsel::prueba {

/// A result with the given columns (their types do not matter here).
inline ResultadoConsulta Filas(const QStringList& columnas, const QList<QVariantList>& filas) {
  ResultadoConsulta r;
  for (const QString& c : columnas) r.columnas.append({c, TipoColumna::Entero, 0});
  r.filas = filas;
  return r;
}

/// A day count at hh:mm of one fixed day (15/03/2023).
inline double Hora(int hh, int mm) { return 45000.0 + (hh * 60 + mm) / 1440.0; }

}  // namespace vorsel::prueba
