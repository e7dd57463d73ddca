// SPDX-License-Identifier: GPL-3.0-or-later
// The waiting events of a simulation, in the order they are processed.
#pragma once

#include <cstdint>
#include <optional>
#include <queue>
#include <vector>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

/// Events are known by their index in creation order, which is also the
/// order of their `IdEvento`. The next instant is the smallest waiting time.
/// Once an instant is open, its events come out by index, and an event created
/// during the instant at that same time joins it behind all older ones, as a
/// search for the smallest unprocessed `IdEvento` at that time would find it.
/// An event created at any other time waits for a later instant, even one
/// earlier than the current time.
class Agenda {
 public:
  /// `numMaquinas` bounds the machine numbers of arrivals.
  explicit Agenda(std::int32_t numMaquinas);

  /// Adds event `indice` at time `t` (already rounded to the millisecond).
  /// `nMaqLlegada` is the machine of an arrival event, 0 for other events.
  void Anadir(FechaHora t, std::uint32_t indice, std::int32_t nMaqLlegada);

  /// The smallest time among waiting events, empty when none waits. Only
  /// meaningful between instants.
  std::optional<FechaHora> ProximoInstante() const;

  /// Opens the instant at time `t`, which must be `ProximoInstante()`.
  void AbrirInstante(FechaHora t);

  /// The next event of the open instant, empty when the instant is done.
  std::optional<std::uint32_t> SiguienteDelInstante();

  /// True while an arrival at machine `nMaq` waits in the open instant.
  bool LlegadaPendiente(std::int32_t nMaq) const;

  /// The events not handed out yet: the rest of the open instant and every
  /// later one, in no particular order.
  std::vector<std::uint32_t> Pendientes() const;

 private:
  struct Cita {
    FechaHora t;
    std::uint32_t indice;
    std::int32_t nMaqLlegada;
  };
  /// The one ordering of the agenda: by time, then by creation. Total, since
  /// indices are unique; times are never NaN (they are checked on creation).
  struct Posterior {
    bool operator()(const Cita& a, const Cita& b) const {
      return a.t != b.t ? a.t > b.t : a.indice > b.indice;
    }
  };

  /// The waiting later events; its container is shown for `Pendientes`.
  struct Futuras : std::priority_queue<Cita, std::vector<Cita>, Posterior> {
    const std::vector<Cita>& Citas() const { return c; }
  };

  void Entrar(const Cita& c);

  Futuras futuras_;
  std::vector<Cita> instante_;  // the open instant's events, by index
  std::size_t siguiente_ = 0;   // first unprocessed element of instante_
  bool abierto_ = false;
  FechaHora tInstante_ = 0.0;
  std::vector<std::int32_t> llegadasPendientes_;  // per machine, in the open instant
};

}  // namespace vorsel
