// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a table or named query, read afresh for an export.
#pragma once

#include "db/ResultadoConsulta.h"
#include "files/Resultado.h"

#include <QString>

namespace vorsel {

/// Reads what an export by name writes, from the open database.
class DatosExportables {
 public:
  /// A table (letter case ignored): every stored column in defined order,
  /// lookups excluded, every row in table order. Otherwise a named query:
  /// its result columns in SELECT order, run now. Anything else, or a query
  /// that needs parameters, fails with a Spanish message.
  static Resultado<ResultadoConsulta> Leer(const QString& nombre);

  /// A table only, as above.
  static Resultado<ResultadoConsulta> LeerTabla(const QString& tabla);
};

}  // namespace vorsel
