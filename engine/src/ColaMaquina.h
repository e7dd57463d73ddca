// SPDX-License-Identifier: GPL-3.0-or-later
// The queue of one machine, built so that a long queue stays cheap: entries
// keep their order of joining, a removed entry leaves a hole that scans skip
// until the holes outnumber the entries, and the rules read only the values
// they need, column by column.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

#include "Barrido.h"
#include "vorsel/engine/Decision.h"
#include "vorsel/engine/EstadoSimulacion.h"
#include "vorsel/engine/ReglaSecuenciacion.h"

namespace vorsel {

class GeneradorAleatorio;

/// Positions are counted over the entries present, from 1 for the oldest. An
/// order has at most one entry in a queue.
class ColaMaquina {
 public:
  /// Appends an entry at position `NCola() + 1`, with the values the rules
  /// read while it waits and the routing row of its times. Throws
  /// std::logic_error if the order is already in the queue.
  void Anadir(const EntradaCola& entrada, const ValoresEntrada& valores, std::int32_t fila);

  /// Removes the entry of order `idPedido`; the others keep their order.
  /// Empty when the order is not in the queue.
  std::optional<EntradaCola> Quitar(std::uint16_t idPedido);

  std::int32_t NCola() const { return vivas_; }

  struct Elegida {
    const EntradaCola* entrada;
    std::int32_t fila;  // routing row of its times
    detalle::Eleccion eleccion;
  };
  /// The entry that rule `idReglaSec` hands over at time `ahora` (see
  /// `ElegirEntrada`), or none for an empty queue or a number that is no rule.
  std::optional<Elegida> Elegir(std::int32_t idReglaSec, FechaHora ahora,
                                GeneradorAleatorio& azar) const;

  /// Fills `d.cola`, `d.motivo` and `d.posicionElegida` with what rule
  /// `idReglaSec` saw when it made choice `elegida` at time `ahora`.
  void Anotar(std::int32_t idReglaSec, FechaHora ahora, const Elegida& elegida, Decision& d) const;

  /// The first `maximo` entries present, position 1 first.
  std::vector<EntradaCola> Entradas(std::size_t maximo = SIZE_MAX) const;

 private:
  detalle::Columnas Columnas() const;
  /// Slot of the entry at `posicion` (from 1), or entradas_.size() if none.
  std::size_t HuecoDePosicion(std::int32_t posicion) const;
  void Compactar();

  std::vector<EntradaCola> entradas_;
  std::vector<double> tLlegada_, p_, w_, r_, fechaEntrega_;  // NaN in a hole
  std::vector<std::int32_t> filas_;
  std::vector<std::uint8_t> viva_;
  std::unordered_map<std::uint16_t, std::size_t> hueco_;  // slot of each order present
  std::size_t primera_ = 0;                               // slot of position 1
  std::int32_t vivas_ = 0;
  // Whether every entry joined no earlier than the one before it, as they do
  // when they join in the order of the events that bring them.
  bool llegadasEnOrden_ = true;
  double ultimaLlegada_ = -std::numeric_limits<double>::infinity();
};

}  // namespace vorsel
