// SPDX-License-Identifier: GPL-3.0-or-later
// How many orders were finished on time and late, and the total margin.
#pragma once

#include <QString>

#include <cstdint>

namespace vorsel {

struct EstadoCalculo;
struct ResultadoConsulta;

/// The lateness figures of one calculation.
struct CifrasEntregas {
  std::int32_t aTiempo = 0;
  std::int32_t retrasados = 0;
  double margenTotal = 0.0;  ///< days
};

class Entregas {
 public:
  /// Walks the rows of QAdelanto (one per order with at least one processed
  /// end event): margin m = FechaEntrega - FechaFin in days, a missing date
  /// read as 0; m < 0 counts late, otherwise on time; every m adds to the
  /// total.
  static CifrasEntregas Contar(const ResultadoConsulta& qAdelanto);

  /// Runs QAdelanto and stores the figures in estado.
  static bool ContarEntregas(EstadoCalculo* estado, QString* error = nullptr);
};

}  // namespace vorsel
