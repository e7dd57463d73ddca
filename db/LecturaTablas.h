// SPDX-License-Identifier: GPL-3.0-or-later
// Whole tables and parameterless named queries, read from the open database.
#pragma once

#include <QList>
#include <QString>

#include "db/ResultadoConsulta.h"

namespace vorsel {

/// One row of ReglasSec: a dispatch rule the user can choose.
struct ReglaSec {
  int id = 0;
  QString nombre;
  QString descripcion;
};

class LecturaTablas {
 public:
  /// A table (letter case ignored): every stored column in defined order,
  /// lookups excluded, every row in table order. Otherwise a named query:
  /// its result columns in SELECT order, run now. Anything else, or a query
  /// that needs parameters, fails with a Spanish message.
  static bool Leer(const QString& nombre, ResultadoConsulta* filas, QString* error);

  /// A table only, as above.
  static bool LeerTabla(const QString& tabla, ResultadoConsulta* filas, QString* error);

  /// Every row of ReglasSec in table order.
  static bool LeerReglas(QList<ReglaSec>* reglas, QString* error);
};

}  // namespace vorsel
