// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/GeneradorTareas.h"

#include "calc/ObservadorCalculo.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

namespace vorsel {

ListaTareas GeneradorTareas::Emparejar(ListaEventosTarea eventos) {
  ListaTareas tareas;
  tareas.codigos = std::move(eventos.codigos);
  tareas.filas.reserve(eventos.filas.size() / 2);
  std::optional<Tarea> inicio;
  for (const auto& f : eventos.filas) {
    if (f.evento == kInicio) {
      inicio = Tarea{f.nMaq, f.codMaquina, f.codPieza, f.tEvento, 0.0, f.colorGantt, f.idPedido};
    } else if (inicio) {
      Tarea t = *inicio;
      t.fin = f.tEvento;
      tareas.filas.push_back(t);
    }
  }
  return tareas;
}

ListaEventosTarea GeneradorTareas::FilasEventos(const Problema& problema, const std::vector<std::int32_t>& colores,
                                                const std::vector<Evento>& eventos) {
  ListaEventosTarea r;
  // The code table: every machine code, then every part code, by row.
  const auto maquinas = static_cast<std::int32_t>(problema.maquinas.size());
  const auto piezas = static_cast<std::int32_t>(problema.piezas.size());
  std::vector<std::int32_t> codMaquina(problema.maquinas.size(), kSinCodigo);
  std::vector<std::int32_t> codPieza(problema.piezas.size(), kSinCodigo);
  for (std::size_t i = 0; i < problema.maquinas.size(); ++i)
    if (const auto& c = problema.maquinas[i].codMaquina) {
      codMaquina[i] = static_cast<std::int32_t>(r.codigos.size());
      r.codigos.push_back(*c);
    }
  for (std::size_t i = 0; i < problema.piezas.size(); ++i)
    if (const auto& c = problema.piezas[i].codPieza) {
      codPieza[i] = static_cast<std::int32_t>(r.codigos.size());
      r.codigos.push_back(*c);
    }
  // Rank of each part row by its code in the database's order of texts
  // (bytes, an empty code first), so that sorting compares integers.
  std::vector<std::int32_t> porCodigo(problema.piezas.size());
  std::iota(porCodigo.begin(), porCodigo.end(), 0);
  const auto codigo = [&](std::int32_t i) -> const auto& { return problema.piezas[static_cast<std::size_t>(i)].codPieza; };
  const auto menor = [&](std::int32_t a, std::int32_t b) { return codigo(a) < codigo(b); };
  std::stable_sort(porCodigo.begin(), porCodigo.end(), menor);
  std::vector<std::int32_t> rango(problema.piezas.size());
  for (std::size_t k = 0; k < porCodigo.size(); ++k) {
    const bool igual = k > 0 && !menor(porCodigo[k - 1], porCodigo[k]);
    rango[static_cast<std::size_t>(porCodigo[k])] =
        igual ? rango[static_cast<std::size_t>(porCodigo[k - 1])] : static_cast<std::int32_t>(k);
  }

  // The start and end events whose machine and part rows exist, with their
  // sort key: ORDER BY NMaq, CodPieza, IdPedido, TEvento, IdEvento. Machine,
  // part rank and order id each fit in 21 bits (a problem has at most 65,535
  // of each), so the first three go in one integer; events are kept in
  // creation order, which is IdEvento order.
  struct Clave {
    std::uint64_t grupo;
    FechaHora t;
    std::uint32_t indice;
  };
  std::vector<Clave> claves;
  claves.reserve(eventos.size() * 2 / 3 + 1);
  const auto campo = [](std::int64_t v) { return static_cast<std::uint64_t>(v) & 0x1FFFFFu; };
  for (std::size_t i = 0; i < eventos.size(); ++i) {
    const Evento& e = eventos[i];
    if ((e.evento != kInicio && e.evento != kFin) || e.nMaq < 1 || e.nMaq > maquinas || e.nPieza < 1 ||
        e.nPieza > piezas)
      continue;
    const std::uint64_t grupo = campo(e.nMaq) << 42 | campo(rango[static_cast<std::size_t>(e.nPieza - 1)]) << 21 |
                                campo(std::int64_t{e.idPedido} + 0x100000);
    claves.push_back({grupo, e.tEvento, static_cast<std::uint32_t>(i)});
  }
  std::sort(claves.begin(), claves.end(), [](const Clave& x, const Clave& y) {
    if (x.grupo != y.grupo) return x.grupo < y.grupo;
    if (x.t != y.t) return x.t < y.t;
    return x.indice < y.indice;
  });
  std::vector<std::uint32_t> indices;
  indices.reserve(claves.size());
  for (const Clave& k : claves) indices.push_back(k.indice);
  claves = {};
  r.filas.reserve(indices.size());
  for (const std::uint32_t i : indices) {
    const Evento& e = eventos[i];
    const auto pieza = static_cast<std::size_t>(e.nPieza - 1);
    r.filas.push_back({e.nMaq, codMaquina[static_cast<std::size_t>(e.nMaq - 1)], codPieza[pieza], e.evento,
                       e.tEvento, pieza < colores.size() ? colores[pieza] : 0, e.idPedido});
  }
  return r;
}

bool GeneradorTareas::GenerarTareas(ObservadorCalculo* observador, QString* error) {
  ListaEventosTarea eventos;
  if (!TablaProgTareas::LeerEventos(&eventos, error)) return false;
  return EscribirTareas(Emparejar(std::move(eventos)), observador, error);
}

bool GeneradorTareas::EscribirTareas(const ListaTareas& tareas, ObservadorCalculo* observador, QString* error) {
  const bool ok = TablaProgTareas::Reemplazar(tareas, error);
  observador->TareasGeneradas();
  return ok;
}

}  // namespace vorsel
