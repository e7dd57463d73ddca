// SPDX-License-Identifier: GPL-3.0-or-later
// One row of figures per rule of a run over all rules, for pasting into a
// spreadsheet.
#pragma once

#include <QList>
#include <QVariantList>

#include "db/ColumnaTabla.h"

namespace vorsel {

struct EstadoCalculo;

class ComparacionReglas {
 public:
  /// The columns of the table: rule id and name, schedule start and end,
  /// length, occupation %, orders on time and late, total margin in days,
  /// mean flow time, total and maximum tardiness in minutes. The names of
  /// the last three say how they are computed.
  static QList<ColumnaTabla> Columnas();

  /// The row of the calculation just summarised in estado, done with rule
  /// idReglaSec, from its figures (estado.medidas). A figure without
  /// meaning is a null value.
  static QVariantList Fila(const EstadoCalculo& estado, int idReglaSec);
};

}  // namespace vorsel
