// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mensajes.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vorsel::mensajes {

std::string Codigo(const std::optional<std::string>& codigo) {
  return codigo ? "\"" + *codigo + "\"" : std::string("(vacío)");
}

std::string Numero(double x) {
  std::array<char, 32> texto{};
  // Without a format, to_chars writes the shortest text that reads back exactly; on failure the
  // string is left empty.
  const auto [fin, ec] = std::to_chars(texto.data(), texto.data() + texto.size(), x);
  std::string s(texto.data(), ec == std::errc() ? fin : texto.data());
  // Only the point changes: 2.5 becomes "2,5", and any exponent part is left as it is.
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::string Operacion(std::int32_t idPedido, const std::optional<std::string>& codPieza,
                      std::optional<std::int32_t> fase) {
  std::string s = "Pedido " + std::to_string(idPedido) + ", pieza " + Codigo(codPieza);
  if (fase) s += ", fase " + std::to_string(*fase);
  return s;
}

}  // namespace vorsel::mensajes
