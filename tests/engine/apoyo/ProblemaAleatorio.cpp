// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProblemaAleatorio.h"

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "ConstructorProblema.h"

namespace vorsel::prueba {

namespace {

// One seeded mt19937_64 feeds every draw, so a seed always yields the same problem. Adding,
// removing or reordering any draw below changes every later value.
class Dado {
 public:
  explicit Dado(std::uint64_t semilla) : g_(semilla) {}
  int Entre(int a, int b) {
    // The result lies in [a, b], both ends included. For example, Entre(1, 4) is 1 + g % 4.
    return a + static_cast<int>(g_() % static_cast<std::uint64_t>(b - a + 1));
  }
  // True with a chance of one in `enCuantas`.
  bool Una(int enCuantas) { return Entre(1, enCuantas) == 1; }
  template <typename T>
  T De(std::initializer_list<T> valores) {
    // Picks one listed value with even odds, so a value listed twice is drawn twice as often, like
    // phases 10 and 30 below.
    return *(valores.begin() + Entre(0, static_cast<int>(valores.size()) - 1));
  }
  // Exposed so that std::shuffle draws from the same stream and stays repeatable under the seed.
  std::mt19937_64& Motor() { return g_; }

 private:
  std::mt19937_64 g_;
};

}  // namespace

Problema ProblemaAleatorio(std::uint64_t semilla, bool conErrores, int maxPedidos,
                           int maxMaquinas) {
  Dado d(semilla);
  Problema p;
  const int nMaq = d.Entre(1, maxMaquinas);
  for (int k = 1; k <= nMaq; ++k) {
    std::optional<std::int32_t> regla = d.Entre(1, 16);
    // One machine in twelve gets 0, 17 or no rule, all of which lie outside 1 to 16.
    if (d.Una(12)) regla = d.De<std::optional<std::int32_t>>({0, 17, std::nullopt});
    p.maquinas.push_back({"M" + std::to_string(k), regla});
  }
  // The extra row repeats the code M1, so a lookup by code must choose between two rows.
  if (d.Una(5)) p.maquinas.push_back({"M1", d.Entre(1, 16)});  // repeated code

  const int nPiezas = d.Entre(1, 4);
  for (int k = 1; k <= nPiezas; ++k) p.piezas.push_back({"P" + std::to_string(k)});
  if (d.Una(5)) p.piezas.push_back({"P1"});

  std::int32_t idHR = 1;
  for (int k = 1; k <= nPiezas; ++k) {
    // A part may get no phases at all, which leaves it without routing.
    const int fases = d.Entre(0, 4);
    for (int f = 0; f < fases; ++f) {
      FilaHojaRuta h;
      h.idHR = idHR++;
      h.codPieza = "P" + std::to_string(k);
      h.codMaquina = "M" + std::to_string(d.Entre(1, nMaq));
      h.fase = d.De({5, 10, 10, 20, 30, 30, 40});
      // Phases are drawn independently, so a part can repeat a phase number or skip some, and now
      // and then has no phase.
      if (d.Una(15)) h.fase = std::nullopt;
      h.tPreparacion = d.De({0.0, 0.0, 1.0, 2.5, 10.0});
      h.tUnitario = d.De({0.0, 0.0, 0.5, 1.0, 2.0});
      if (conErrores && d.Una(12)) h.tPreparacion = std::nullopt;
      if (conErrores && d.Una(12)) h.tUnitario = std::nullopt;
      if (conErrores && d.Una(12))
        h.codMaquina = d.De<std::optional<std::string>>({"MX", std::nullopt});
      p.hojaRuta.push_back(h);
    }
  }
  // This routing row names the part PX, which is not in the parts table.
  if (conErrores && d.Una(3)) p.hojaRuta.push_back({idHR++, "PX", "M1", 10, 1.0, 1.0});

  const int nPedidos = d.Entre(0, maxPedidos);
  std::vector<std::int32_t> ids(static_cast<std::size_t>(nPedidos));
  // The ids are 2, 5, 8…, never consecutive. The shuffle separates their order from the row order.
  for (int i = 0; i < nPedidos; ++i) ids[static_cast<std::size_t>(i)] = 3 * i + 2;
  std::shuffle(ids.begin(), ids.end(), d.Motor());
  for (int i = 0; i < nPedidos; ++i) {
    FilaPedido f;
    f.idPedido = ids[static_cast<std::size_t>(i)];
    f.codPieza = "P" + std::to_string(d.Entre(1, nPiezas + 1));  // the last has no routing
    if (conErrores && d.Una(6)) f.codPieza = "PX";
    f.lote = d.De({0.0, 1.0, 2.5, 3.5, 5.0, 10.0});
    if (conErrores && d.Una(10)) f.lote = std::nullopt;
    // The release time is 08:00 in three draws out of six, which gives many simultaneous releases.
    f.fechaPedido = Hora(8, d.De({0, 0, 0, 15, 30, 60}));
    // The due date is a whole hour from 08:00 to 16:00, on the test day or up to two days after
    // it.
    f.fechaEntrega = Hora(d.Entre(8, 16), 0, d.Entre(0, 2));
    if (d.Una(10)) f.fechaEntrega = std::nullopt;
    p.pedidos.push_back(f);
  }
  // Now and then one order without a date, which stops the calculation at once.
  if (nPedidos > 0 && d.Una(25))
    p.pedidos[static_cast<std::size_t>(d.Entre(0, nPedidos - 1))].fechaPedido = std::nullopt;
  return p;
}

}  // namespace vorsel::prueba
