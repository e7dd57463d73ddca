// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces of the Spanish messages the engine gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorsel::mensajes {

/// A code between double quotes, or "(vacío)" for an empty one.
std::string Codigo(const std::optional<std::string>& codigo);

/// A number with a decimal comma, the shortest text that reads back exactly.
std::string Numero(double x);

/// "Pedido 7, pieza "A", fase 10": which operation a message is about.
std::string Operacion(std::int32_t idPedido, const std::optional<std::string>& codPieza,
                      std::optional<std::int32_t> fase);

}  // namespace vorsel::mensajes
