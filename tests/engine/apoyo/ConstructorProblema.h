// SPDX-License-Identifier: GPL-3.0-or-later
// Small shop problems written the way one reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vorsel/engine/Problema.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel::prueba {

/// A working day used by the tests: 1 June 2020.
inline constexpr FechaHora kDia = 43983.0;

/// h:m of the test day plus `dias`, as the database would store it.
FechaHora Hora(int h, int m, int dias = 0);

/// Rows are appended in table order; orders get ids 1, 2, 3... unless given.
class ConstructorProblema {
 public:
  ConstructorProblema& Maquina(std::optional<std::string> cod, std::optional<std::int32_t> regla);
  ConstructorProblema& Pieza(std::optional<std::string> cod);
  ConstructorProblema& Fase(std::optional<std::string> pieza, std::optional<std::string> maquina,
                            std::optional<std::int32_t> fase, std::optional<double> tPreparacion,
                            std::optional<double> tUnitario);
  ConstructorProblema& Pedido(std::optional<std::string> pieza, std::optional<double> lote,
                              std::optional<FechaHora> fechaPedido,
                              std::optional<FechaHora> fechaEntrega = 0.0);
  ConstructorProblema& PedidoConId(std::int32_t idPedido, std::optional<std::string> pieza,
                                   std::optional<double> lote, std::optional<FechaHora> fechaPedido,
                                   std::optional<FechaHora> fechaEntrega = 0.0);

  const Problema& Construir() const { return problema_; }
  operator const Problema&() const { return problema_; }

 private:
  Problema problema_;
  std::int32_t siguienteIdHR_ = 1;
};

/// The shop of the worked example: M1 and M2 with `regla`, part A (M1 10+1,
/// M2 0+2), part B (M1 5+2, M2 0+1), one order of each with lot 5 released at
/// 08:00, A's first.
ConstructorProblema EjemploDosMaquinas(std::int32_t regla = 2);

}  // namespace vorsel::prueba
