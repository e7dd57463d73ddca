// SPDX-License-Identifier: GPL-3.0-or-later
// The lookups through which the simulation reads the problem tables,
// precomputed once so that each costs a hash or an array access.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vorsel/engine/Problema.h"

namespace vorsel {

/// Every lookup gives the first matching row in table order; codes match
/// exactly, with case, and an empty code matches nothing.
class IndiceProblema {
 public:
  explicit IndiceProblema(const Problema& problema);

  /// `NPieza` of the first part with this code (its position from 1), 0 if none.
  std::int32_t NPiezaDe(const std::optional<std::string>& codPieza) const;
  /// `NMaq` of the first machine with this code, 0 if none.
  std::int32_t NMaqDe(const std::optional<std::string>& codMaquina) const;

  /// True when some routing row names this part, with or without a phase.
  bool TieneHojaRuta(const std::string& codPieza) const;
  /// The routing row of the part's smallest phase (the first such row in table
  /// order), or -1 when no routing row of the part has a phase.
  std::int32_t PrimeraFase(const std::string& codPieza) const;
  /// The routing row of the next phase after routing row `fila`: the smallest
  /// phase of the same part greater than its phase, first in table order on a
  /// tie; -1 when the order is finished.
  std::int32_t SiguienteFase(std::int32_t fila) const;
  /// The first routing row with this part, machine and phase, or -1.
  std::int32_t FilaTiempos(std::int32_t nPieza, std::int32_t nMaq, std::int32_t fase) const;
  /// `FilaTiempos` of the part, machine and phase of routing row `fila`.
  std::int32_t FilaTiemposDe(std::int32_t fila) const {
    return tiemposDeFila_[static_cast<std::size_t>(fila)];
  }
  /// `NMaqDe` of the machine of routing row `fila`.
  std::int32_t NMaqDeFila(std::int32_t fila) const {
    return nMaqDeFila_[static_cast<std::size_t>(fila)];
  }

  /// Position (from 1) of the first `Pedidos` row with this id, 0 if none.
  std::int32_t PosicionPedido(std::uint16_t idPedido) const;

  /// Work of an order over all routing rows of its part, with its own lot
  /// (rows with an empty value add nothing), and the number of those rows with
  /// a phase. Empty when the part has no routing row.
  struct CargaPedido {
    double carga = 0.0;
    std::int32_t nFases = 0;
  };
  std::optional<CargaPedido> CargaDe(const FilaPedido& pedido) const;

 private:
  struct Grupo {
    std::vector<std::int32_t> filas;    // every routing row of the part, table order
    std::vector<std::int32_t> porFase;  // rows with a phase, by phase then table order
  };

  const Problema& problema_;
  std::unordered_map<std::string, std::int32_t> nPieza_;
  std::unordered_map<std::string, std::int32_t> nMaq_;
  std::unordered_map<std::string, Grupo> grupos_;
  std::vector<std::int32_t> siguiente_;
  std::unordered_map<std::uint64_t, std::int32_t> tiempos_;
  std::vector<std::int32_t> tiemposDeFila_;
  std::vector<std::int32_t> nMaqDeFila_;
  std::vector<std::int32_t> posPedido_;
};

}  // namespace vorsel
