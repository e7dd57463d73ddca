// SPDX-License-Identifier: GPL-3.0-or-later
// One order as the Gantt chart by order shows it.
#pragma once

#include <QString>

#include <optional>

#include "calc/MedidasPrograma.h"

namespace vorsel {

struct PedidoGantt {
  int idPedido = 0;
  QString codPieza;
  std::optional<double> fechaPedido;   ///< day count; none when not stored
  std::optional<double> fechaEntrega;  ///< day count; none when not stored
  /// When the order was finished, as the schedule measures define it (the
  /// end of the last phase of its routing processed); none for an order
  /// still in the shop.
  std::optional<double> fin;

  /// The order as the schedule measures see it: whether it is finished and
  /// how late are theirs, so that the chart, the summary and the comparison
  /// of the rules always agree.
  FinPedido Medida() const { return {idPedido, fechaPedido.value_or(0.0), fechaEntrega.value_or(0.0), fin}; }

  bool Terminado() const { return fin.has_value(); }
  /// Finished after its due date (an order without a due date is read with
  /// due date 0, so a finished one is late).
  bool Retrasado() const { return Terminado() && Medida().Retrasado(); }
  /// Finish minus due date in minutes (positive: late); none while not
  /// finished.
  std::optional<double> RetrasoMinutos() const {
    if (!Terminado()) return std::nullopt;
    return Medida().RetrasoMinutos();
  }
};

}  // namespace vorsel
