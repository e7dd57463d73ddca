// SPDX-License-Identifier: GPL-3.0-or-later
// Recalculating the loads and the total machine load.
#pragma once

#include <QString>

namespace vorsel {

class ObservadorCalculo;
struct EstadoCalculo;

class AnalisisCargas {
 public:
  /// Re-runs QCarga, QCargaPorPieza, QCargaMaq and QCargaMaqPorMaq, in this
  /// order; on success cargaTotal becomes the sum of Carga over
  /// QCargaMaqPorMaq and the observer refills its grids and charts. On
  /// failure cargaTotal and the charts keep their previous values.
  static bool RecalculaCargas(EstadoCalculo* estado, ObservadorCalculo* observador,
                              QString* error = nullptr);
};

}  // namespace vorsel
