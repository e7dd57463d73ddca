// SPDX-License-Identifier: GPL-3.0-or-later
// The four problem tables as the engine reads them: one row per table row, in
// table order. An empty database value is an empty optional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

/// A row of `Piezas`. Its position in `Problema::piezas` (from 1) is the
/// `NPieza` the calculation gives it.
struct FilaPieza {
  std::optional<std::string> codPieza;
};

/// A row of `Maquinas`. Its position in `Problema::maquinas` (from 1) is its
/// `NMaq`. A row without a code is refused before calculating.
struct FilaMaquina {
  std::optional<std::string> codMaquina;
  /// The machine's dispatch rule; empty reads as 0 (no rule).
  std::optional<std::int32_t> idReglaSec;
};

/// A row of `HoraRuta`: one phase of a part's routing.
struct FilaHojaRuta {
  std::int32_t idHR = 0;
  std::optional<std::string> codPieza;
  std::optional<std::string> codMaquina;
  std::optional<std::int32_t> fase;
  std::optional<double> tPreparacion;  ///< minutes
  std::optional<double> tUnitario;     ///< minutes per piece
};

/// A row of `Pedidos`. Dates come as the database keeps them, rounded to the
/// millisecond.
struct FilaPedido {
  std::int32_t idPedido = 0;
  std::optional<std::string> codPieza;
  std::optional<double> lote;
  std::optional<FechaHora> fechaPedido;   ///< empty reads as 0
  std::optional<FechaHora> fechaEntrega;  ///< empty reads as 0
};

/// A snapshot of the problem tables, each in table order.
struct Problema {
  std::vector<FilaPieza> piezas;
  std::vector<FilaMaquina> maquinas;
  std::vector<FilaHojaRuta> hojaRuta;
  std::vector<FilaPedido> pedidos;
};

}  // namespace vorsel
