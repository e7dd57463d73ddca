// SPDX-License-Identifier: GPL-3.0-or-later
// One row of figures per rule of a run over all rules, for pasting into a
// spreadsheet.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

#include "db/ColumnaTabla.h"

namespace vorsel {

struct EstadoCalculo;
struct ResultadoConsulta;

/// Flow time and tardiness of the orders of one calculation, in minutes.
/// An order counts once it has a processed end event; its finish is the
/// latest of those ends (as the delivery figures take it).
struct IndicadoresPedidos {
  std::optional<double> flujoMedio;  ///< mean of finish - order date; nothing without orders
  double retrasoTotal = 0.0;         ///< sum of max(0, finish - due date)
};

class ComparacionReglas {
 public:
  /// The columns of the table: rule id and name, schedule start and end,
  /// length, occupation %, orders on time and late, total margin in days,
  /// mean flow time and total tardiness in minutes. The names of the last
  /// two say how they are computed.
  static QList<ColumnaTabla> Columnas();

  /// From the rows of QAdelanto and the order date of each order by its id
  /// (a missing date reads as 0, as in the database).
  static IndicadoresPedidos Indicadores(const ResultadoConsulta& qAdelanto,
                                        const QHash<int, double>& fechaPedido);

  /// The row of the calculation just summarised in estado, done with rule
  /// idReglaSec. Reads QAdelanto, Pedidos and Maquinas.
  static bool Fila(const EstadoCalculo& estado, int idReglaSec, QVariantList* fila,
                   QString* error = nullptr);
};

}  // namespace vorsel
