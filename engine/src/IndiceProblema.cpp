// SPDX-License-Identifier: GPL-3.0-or-later
#include "IndiceProblema.h"

#include <algorithm>

namespace vorsel {

namespace {

// Each number gets a 21-bit field: for part 1, machine 2 and phase 3 the key is 2^42 + 2·2^21 + 3.
std::uint64_t ClaveTiempos(std::int32_t nPieza, std::int32_t nMaq, std::int32_t fase) {
  // Each value fits in 16 bits once the problem has passed ValidarLimites;
  // 21 bits each leave room to spare.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(nPieza)) << 42) |
         (static_cast<std::uint64_t>(static_cast<std::uint32_t>(nMaq)) << 21) |
         static_cast<std::uint64_t>(static_cast<std::uint32_t>(fase) & 0x1FFFFFu);
}

// Each code maps to its row position from 1; emplace keeps the first row with a code, and rows
// with an empty code are skipped.
template <typename Fila, typename Campo>
std::unordered_map<std::string, std::int32_t> PrimeraPorCodigo(const std::vector<Fila>& filas,
                                                               Campo campo) {
  std::unordered_map<std::string, std::int32_t> mapa;
  mapa.reserve(filas.size());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const std::optional<std::string>& cod = filas[i].*campo;
    if (cod) mapa.emplace(*cod, static_cast<std::int32_t>(i + 1));
  }
  return mapa;
}

}  // namespace

IndiceProblema::IndiceProblema(const Problema& problema)
    : problema_(problema),
      nPieza_(PrimeraPorCodigo(problema.piezas, &FilaPieza::codPieza)),
      nMaq_(PrimeraPorCodigo(problema.maquinas, &FilaMaquina::codMaquina)),
      siguiente_(problema.hojaRuta.size(), -1),
      tiemposDeFila_(problema.hojaRuta.size(), -1),
      nMaqDeFila_(problema.hojaRuta.size(), 0),
      posPedido_(std::size_t{1} << 16, 0) {
  const auto& hr = problema.hojaRuta;
  for (std::size_t i = 0; i < hr.size(); ++i) {
    // A row without a part joins no group, keeps -1 as its next phase and -1 as its times row, and
    // its machine stays 0.
    if (!hr[i].codPieza) continue;
    Grupo& g = grupos_[*hr[i].codPieza];
    g.filas.push_back(static_cast<std::int32_t>(i));
    if (hr[i].fase) g.porFase.push_back(static_cast<std::int32_t>(i));

    const std::int32_t np = NPiezaDe(hr[i].codPieza);
    const std::int32_t nm = NMaqDe(hr[i].codMaquina);
    nMaqDeFila_[i] = nm;
    // For a duplicate key emplace leaves the first row in place, and tiemposDeFila_ takes
    // it->second, so a later duplicate row points to that first row rather than to itself.
    if (np > 0 && nm > 0 && hr[i].fase) {
      const auto it =
          tiempos_.emplace(ClaveTiempos(np, nm, *hr[i].fase), static_cast<std::int32_t>(i)).first;
      tiemposDeFila_[i] = it->second;
    }
  }
  for (auto& [cod, g] : grupos_) {
    // The stable sort keeps table order within one phase, so the first row of each block is the
    // first such row in table order.
    std::stable_sort(g.porFase.begin(), g.porFase.end(), [&hr](std::int32_t a, std::int32_t b) {
      return *hr[static_cast<std::size_t>(a)].fase < *hr[static_cast<std::size_t>(b)].fase;
    });
    // Walking the sorted rows backwards, the next phase of every row is the
    // first row of the next higher phase number.
    std::int32_t siguienteFila = -1;
    std::int32_t primeraDelBloque = -1;
    // For rows a, b, c with phases 10, 10, 20: c gets -1, the phase change sets c as the next row
    // for b, and a, in the same block as b, also gets c.
    for (std::size_t k = g.porFase.size(); k-- > 0;) {
      const std::int32_t fila = g.porFase[k];
      const bool nuevoBloque =
          k + 1 == g.porFase.size() || *hr[static_cast<std::size_t>(fila)].fase !=
                                           *hr[static_cast<std::size_t>(g.porFase[k + 1])].fase;
      if (nuevoBloque) siguienteFila = primeraDelBloque;
      siguiente_[static_cast<std::size_t>(fila)] = siguienteFila;
      primeraDelBloque = fila;
    }
  }
  const auto& pedidos = problema.pedidos;
  // The walk goes backwards, so for a repeated id the earlier row writes last and wins.
  for (std::size_t i = pedidos.size(); i-- > 0;) {
    const auto id = static_cast<std::uint16_t>(pedidos[i].idPedido);
    posPedido_[id] = static_cast<std::int32_t>(i + 1);
  }
}

std::int32_t IndiceProblema::NPiezaDe(const std::optional<std::string>& codPieza) const {
  if (!codPieza) return 0;
  const auto it = nPieza_.find(*codPieza);
  return it == nPieza_.end() ? 0 : it->second;
}

std::int32_t IndiceProblema::NMaqDe(const std::optional<std::string>& codMaquina) const {
  if (!codMaquina) return 0;
  const auto it = nMaq_.find(*codMaquina);
  return it == nMaq_.end() ? 0 : it->second;
}

bool IndiceProblema::TieneHojaRuta(const std::string& codPieza) const {
  return grupos_.contains(codPieza);
}

std::int32_t IndiceProblema::PrimeraFase(const std::string& codPieza) const {
  const auto it = grupos_.find(codPieza);
  // A part can have routing rows and still get -1 here, when none of its rows has a phase.
  if (it == grupos_.end() || it->second.porFase.empty()) return -1;
  return it->second.porFase.front();
}

std::int32_t IndiceProblema::SiguienteFase(std::int32_t fila) const {
  // fila must be a valid routing row index, since there is no bounds check.
  return siguiente_[static_cast<std::size_t>(fila)];
}

std::int32_t IndiceProblema::FilaTiempos(std::int32_t nPieza, std::int32_t nMaq,
                                    std::int32_t fase) const {
  const auto it = tiempos_.find(ClaveTiempos(nPieza, nMaq, fase));
  return it == tiempos_.end() ? -1 : it->second;
}

std::int32_t IndiceProblema::PosicionPedido(std::uint16_t idPedido) const {
  return posPedido_[idPedido];
}

std::optional<IndiceProblema::CargaPedido> IndiceProblema::CargaDe(const FilaPedido& pedido) const {
  if (!pedido.codPieza) return std::nullopt;
  const auto it = grupos_.find(*pedido.codPieza);
  if (it == grupos_.end()) return std::nullopt;
  CargaPedido c;
  // If no row contributes a term, carga stays at its initial 0.0.
  bool hayTermino = false;
  for (const std::int32_t fila : it->second.filas) {
    const FilaHojaRuta& hr = problema_.hojaRuta[static_cast<std::size_t>(fila)];
    // A row with a phase is counted even when its times are empty.
    if (hr.fase) ++c.nFases;
    if (!hr.tPreparacion || !hr.tUnitario || !pedido.lote) continue;
    const double termino = *hr.tPreparacion + *hr.tUnitario * *pedido.lote;
    // A sum starts from its first term, as SQL's SUM does (so -0 stays -0).
    c.carga = hayTermino ? c.carga + termino : termino;
    hayTermino = true;
  }
  return c;
}

}  // namespace vorsel
