// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of every rule of a run over all rules, rounded once for every
// view: the table for a spreadsheet (vorsel-cli todas --tabla, "Exportar a
// texto" of the comparison window) and the comparison window itself.
#pragma once

#include <QList>
#include <QVariantList>

#include <cstdint>
#include <optional>

#include "calc/EjecucionTodas.h"
#include "db/ColumnaTabla.h"
#include "db/ResultadoConsulta.h"

namespace vorsel {

/// The figures of one calculation as they are shown and written: lengths
/// and times in minutes to 3 decimals, the margin in days to 2, the
/// occupation in % to 2, the computing time in seconds to 4. Empty where a
/// figure has no meaning (see Medidas).
struct CifrasRegla {
  double duracion = 0.0;
  std::optional<double> flujoMedio;
  std::optional<double> retrasoTotal;
  std::optional<double> retrasoMaximo;
  std::int32_t pedidosRetrasados = 0;
  std::int32_t pedidosATiempo = 0;
  std::optional<double> ocupacion;
  double margenTotal = 0.0;
  double tiempoCalculo = 0.0;
};

class ComparacionReglas {
 public:
  /// The columns of the table: rule id and name, schedule start and end,
  /// length, occupation %, orders on time and late, total margin in days,
  /// mean flow time, total and maximum tardiness in minutes. The names of
  /// the last three say how they are computed.
  static QList<ColumnaTabla> Columnas();

  static CifrasRegla Cifras(const Medidas& medidas);

  /// The row of one rule. A figure without meaning is a null value.
  static QVariantList Fila(const ReglaComparada& regla);

  /// The columns and one row per rule of the run, in the order it ran them.
  static ResultadoConsulta Tabla(const EjecucionTodas& todas);

  /// How far a schedule of duracion minutes lands above the best known
  /// makespan cota (> 0), in % of cota, rounded to 2 decimals; negative
  /// when it beats it.
  static double DistanciaMakespan(double duracion, qint64 cota);
};

}  // namespace vorsel
