// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConstructorProblema.h"

namespace vorsel::prueba {

// The date is counted in days, so minutes from midnight become a fraction of a day. For example,
// 9:00 is 540 minutes, which gives kDia + 0.375; the decision tests check that this equals
// 43983.375. The result is rounded to the millisecond so that it compares equal to event times,
// which are rounded the same way.
FechaHora Hora(int h, int m, int dias) {
  return RedondeaAlMilisegundo(kDia + dias + (h * 60 + m) / kMinutosPorDia);
}

ConstructorProblema& ConstructorProblema::Maquina(std::optional<std::string> cod,
                                                  std::optional<std::int32_t> regla) {
  // Machines are numbered by the order in which they are added. The code and the rule stay
  // optional, so a test can build a row that lacks either one, such as the machine without a code
  // that a replay test expects to be refused.
  problema_.maquinas.push_back({std::move(cod), regla});
  return *this;
}

ConstructorProblema& ConstructorProblema::Pieza(std::optional<std::string> cod) {
  problema_.piezas.push_back({std::move(cod)});
  return *this;
}

ConstructorProblema& ConstructorProblema::Fase(std::optional<std::string> pieza,
                                               std::optional<std::string> maquina,
                                               std::optional<std::int32_t> fase,
                                               std::optional<double> tPreparacion,
                                               std::optional<double> tUnitario) {
  // The post-increment gives routing rows the ids 1, 2, 3… in the order they are added, whatever
  // their part or phase.
  problema_.hojaRuta.push_back(
      {siguienteIdHR_++, std::move(pieza), std::move(maquina), fase, tPreparacion, tUnitario});
  return *this;
}

ConstructorProblema& ConstructorProblema::Pedido(std::optional<std::string> pieza,
                                                 std::optional<double> lote,
                                                 std::optional<FechaHora> fechaPedido,
                                                 std::optional<FechaHora> fechaEntrega) {
  // The default id is the row count plus one, read before the push, so the first order gets 1. It
  // counts rows, not ids, so it can repeat an id that was given earlier through PedidoConId.
  return PedidoConId(static_cast<std::int32_t>(problema_.pedidos.size() + 1), std::move(pieza),
                     lote, fechaPedido, fechaEntrega);
}

ConstructorProblema& ConstructorProblema::PedidoConId(std::int32_t idPedido,
                                                      std::optional<std::string> pieza,
                                                      std::optional<double> lote,
                                                      std::optional<FechaHora> fechaPedido,
                                                      std::optional<FechaHora> fechaEntrega) {
  problema_.pedidos.push_back({idPedido, std::move(pieza), lote, fechaPedido, fechaEntrega});
  return *this;
}

ConstructorProblema EjemploDosMaquinas(std::int32_t regla) {
  ConstructorProblema c;
  c.Maquina("M1", regla).Maquina("M2", regla).Pieza("A").Pieza("B");
  // A takes 10 + 1·5 = 15 minutes on M1 and 0 + 2·5 = 10 minutes on M2. B takes 5 + 2·5 = 15
  // minutes on M1 and 0 + 1·5 = 5 minutes on M2.
  c.Fase("A", "M1", 1, 10, 1).Fase("A", "M2", 2, 0, 2);
  c.Fase("B", "M1", 1, 5, 2).Fase("B", "M2", 2, 0, 1);
  // Both orders are released at 08:00. Under FIFO, A runs on M1 from 08:00 to 08:15 and then on M2
  // until 08:25, while B runs on M1 from 08:15 to 08:30; the checker tests rely on these times.
  c.Pedido("A", 5, Hora(8, 0), Hora(12, 0)).Pedido("B", 5, Hora(8, 0), Hora(12, 0));
  return c;
}

}  // namespace vorsel::prueba
