// SPDX-License-Identifier: GPL-3.0-or-later
// The load analysis: the four load queries and the total machine load.
#pragma once

#include <QString>

#include "db/ResultadoConsulta.h"

namespace vorsel {

struct ResultadoCargas {
  ResultadoConsulta carga;            ///< QCarga
  ResultadoConsulta cargaPorPieza;    ///< QCargaPorPieza
  ResultadoConsulta cargaMaq;         ///< QCargaMaq
  ResultadoConsulta cargaMaqPorMaq;   ///< QCargaMaqPorMaq
  double cargaTotal = 0.0;            ///< minutes, sum over cargaMaqPorMaq
};

class Cargas {
 public:
  /// The results of QCarga, QCargaPorPieza, QCargaMaq and QCargaMaqPorMaq,
  /// and the sum of the machine loads. The rows per order and phase are
  /// joined here from the two tables (the very rows and order of the
  /// queries), the two sums are the queries' own.
  static bool Recalcular(ResultadoCargas* resultado, QString* error = nullptr);

  /// The sum of Carga over the rows of a QCargaMaqPorMaq result (null rows
  /// count 0); 0 when it has no rows.
  static double CargaTotal(const ResultadoConsulta& cargaMaqPorMaq);
};

}  // namespace vorsel
