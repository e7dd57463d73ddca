// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/ValidarLimites.h"

#include <unordered_map>
#include <unordered_set>

#include "Mensajes.h"
#include "vorsel/engine/Problema.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

namespace {

// The largest value of 16 bits, the width the simulator gives ids, phases and lots.
constexpr std::int64_t kMaximo = 65535;

// Range check for ids, phases and lots: 0 to kMaximo.
bool Dentro(std::int64_t v) { return v >= 0 && v <= kMaximo; }

std::string Demasiadas(std::size_t n, const char* que) {
  return "Hay " + std::to_string(n) + " " + que + "; el máximo es 65535.";
}

}  // namespace

// Returns the first problem found as a Spanish message, or nullopt when there is none. Machine
// codes are checked first, then the table sizes, the phases and the orders.
std::optional<std::string> ValidarLimites(const Problema& problema) {
  for (std::size_t i = 0; i < problema.maquinas.size(); ++i) {
    if (!problema.maquinas[i].codMaquina)
      return "La máquina de la fila " + std::to_string(i + 1) +
             " no tiene código; complétela o bórrela antes de calcular.";
  }
  if (problema.maquinas.size() > kMaximo) return Demasiadas(problema.maquinas.size(), "máquinas");
  if (problema.piezas.size() > kMaximo) return Demasiadas(problema.piezas.size(), "piezas");

  std::unordered_map<std::string, std::int64_t> fasesPorPieza;
  for (const FilaHojaRuta& hr : problema.hojaRuta) {
    // A phase without a value is not checked.
    if (!hr.fase) continue;
    if (!Dentro(*hr.fase))
      return "La fase " + std::to_string(*hr.fase) + " de la pieza " +
             mensajes::Codigo(hr.codPieza) + " está fuera del intervalo de 0 a 65535.";
    // Counted by part code; rows without a part are not counted.
    if (hr.codPieza && ++fasesPorPieza[*hr.codPieza] > kMaximo)
      return "La pieza " + mensajes::Codigo(hr.codPieza) +
             " tiene más de 65535 fases en su hoja de ruta.";
  }

  if (problema.pedidos.size() > kMaximo) return Demasiadas(problema.pedidos.size(), "pedidos");
  std::unordered_set<std::int32_t> ids;
  for (const FilaPedido& p : problema.pedidos) {
    if (!Dentro(p.idPedido))
      return "El número de pedido " + std::to_string(p.idPedido) +
             " está fuera del intervalo de 0 a 65535.";
    // A repeated id is rejected, since orders are looked up by id.
    if (!ids.insert(p.idPedido).second)
      return "El número de pedido " + std::to_string(p.idPedido) + " está repetido.";
    if (p.lote) {
      // The lot is checked after the same half-to-even rounding that LoteDe uses: 65535.4 passes
      // and 65535.6 does not. NaN fails the comparison.
      const double lote = RedondeoPar(*p.lote);
      if (!(lote >= 0.0 && lote <= static_cast<double>(kMaximo)))
        return "El lote " + mensajes::Numero(*p.lote) + " del pedido " +
               std::to_string(p.idPedido) + " está fuera del intervalo de 0 a 65535.";
    }
  }
  return std::nullopt;
}

}  // namespace vorsel
