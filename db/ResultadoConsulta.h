// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of one run of a named query, already converted to program values.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "db/ColumnaTabla.h"

namespace vorsel {

/// Values by column type: Texto QString, Entero and Autoinc int, Real double,
/// FechaHora double day count, Logico bool. A null value is a null QVariant
/// (readers of a date-time take it as 0).
struct ResultadoConsulta {
  QList<ColumnaTabla> columnas;
  QList<QVariantList> filas;

  /// Position of the column with this name (letter case ignored), or -1.
  int Columna(const QString& nombre) const {
    for (int i = 0; i < columnas.size(); ++i)
      if (columnas[i].nombre.compare(nombre, Qt::CaseInsensitive) == 0) return i;
    return -1;
  }

  /// The value in row fila of the named column; null if there is no such
  /// row or column.
  QVariant Valor(int fila, const QString& columna) const {
    const int c = Columna(columna);
    if (fila < 0 || fila >= filas.size() || c < 0) return {};
    return filas[fila].value(c);
  }
};

}  // namespace vorsel
