// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the four problem tables as a whole and replacing them in one go.
#pragma once

#include <QString>

#include <optional>

#include "db/DatosProblema.h"

namespace vorsel {

class ProblemaBD {
 public:
  /// Reads Maquinas, Piezas, HoraRuta and Pedidos in table order. Null
  /// fields come back as invalid QVariants, dates as day counts.
  static bool LeerDatosProblema(DatosProblema* datos, QString* error = nullptr);

  /// Whether any of Maquinas, Piezas, HoraRuta and Pedidos holds a row: a
  /// problem that loading another one would replace.
  static bool HayProblema(bool* hay, QString* error = nullptr);

  /// Empties ProgTareas, Eventos, Pedidos, HoraRuta, Maquinas and Piezas and
  /// appends every row of datos, in one transaction: on any failure nothing
  /// changes. Rows are appended in list order; NMaq and NPieza are 0; dates
  /// are stored rounded to the millisecond. Before anything is written every
  /// row is checked: a text longer than its column allows (codes 30,
  /// descriptions 200 characters) or a value that is not a number is refused
  /// with a Spanish message naming the table, the row (from 1) and the field.
  /// The best known makespan of the new problem (MakespanConocido) is
  /// stored in the same transaction, or forgotten when there is none.
  static bool ReemplazarProblema(const DatosProblema& datos, QString* error = nullptr,
                                 std::optional<qint64> mejorMakespan = std::nullopt);
};

}  // namespace vorsel
