// SPDX-License-Identifier: GPL-3.0-or-later
// The type of a stored column, as the text export and the grids see it.
#pragma once

#include <QString>

namespace vorsel {

/// What a column holds. FechaHora columns are stored as whole milliseconds
/// since 30 December 1899 and handed out as day counts (FechaHora).
// GCC's -Wshadow takes the scoped enumerator FechaHora for a redeclaration of
// the type vorsel::FechaHora when that type was declared first, although the
// two never meet; the warning is silenced here so include order never matters.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class TipoColumna {
  Texto,      ///< text(n)
  Entero,     ///< int32
  Real,       ///< float (double)
  FechaHora,  ///< date-time, day count with fraction
  Logico,     ///< bool, stored 0 / 1
  Autoinc,    ///< int32 key assigned by the database, never reused
};
#pragma GCC diagnostic pop

struct ColumnaTabla {
  QString nombre;
  TipoColumna tipo = TipoColumna::Entero;
  int longitud = 0;  ///< maximum characters of a Texto column, 0 otherwise
};

}  // namespace vorsel
