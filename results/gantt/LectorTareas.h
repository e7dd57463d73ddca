// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what the Gantt chart shows: the task list ProgTareas and the
// orders.
#pragma once

#include <vector>

#include "results/gantt/PedidoGantt.h"
#include "results/gantt/TareaGantt.h"

namespace vorsel {

struct ResultadoConsulta;

struct DatosGantt {
  std::vector<TareaGantt> tareas;   ///< ProgTareas in table order
  std::vector<PedidoGantt> pedidos;  ///< Pedidos in table order
};

class LectorTareas {
 public:
  /// Every row of ProgTareas of the open database, in table order, each
  /// with its phase; every order with its dates and, if it is finished, its
  /// finish, which the schedule measures work out from the problem tables
  /// and Eventos. False, with the Spanish message in *error, when a table
  /// cannot be read; *datos is then left as it was.
  static bool Leer(DatosGantt* datos, QString* error);

  /// Gives each order its finish from the schedule measures (matched by
  /// IdPedido; an order without one stays unfinished).
  static void AsignaFines(std::vector<PedidoGantt>* pedidos, const std::vector<FinPedido>& fines);

  /// The tasks of rows read from ProgTareas; null values read as 0 or empty.
  static std::vector<TareaGantt> Tareas(const ResultadoConsulta& progTareas);

  /// The orders of rows read from Pedidos; a null date is no date.
  static std::vector<PedidoGantt> Pedidos(const ResultadoConsulta& pedidos);

  /// Gives each task the phase it stands for. The phases of an order run one
  /// after the other in the order the shop takes them (ascending Fase; of
  /// two rows with the same Fase, the first entered, the other being
  /// skipped), so the k-th task of an order by start is the k-th phase of
  /// its part's routing. A task whose machine is not that phase's machine
  /// (the routing was changed since the calculation) keeps phase 0.
  static void AsignaFases(std::vector<TareaGantt>* tareas, const ResultadoConsulta& horaRuta);
};

}  // namespace vorsel
