// SPDX-License-Identifier: GPL-3.0-or-later
#include "Agenda.h"

namespace vorsel {

// Indexed directly by machine number, so element 0 stays unused; only arrivals with a machine
// above 0 are counted.
Agenda::Agenda(std::int32_t numMaquinas)
    : llegadasPendientes_(static_cast<std::size_t>(numMaquinas) + 1, 0) {}

void Agenda::Anadir(FechaHora t, std::uint32_t indice, std::int32_t nMaqLlegada) {
  const Cita c{t, indice, nMaqLlegada};
  // An event created at the open instant's own time is appended behind the older ones, since its
  // index is larger; at any other time it goes to the heap, even a time already past.
  if (abierto_ && t == tInstante_)
    Entrar(c);
  else
    futuras_.push(c);
}

std::optional<FechaHora> Agenda::ProximoInstante() const {
  if (futuras_.empty()) return std::nullopt;
  return futuras_.top().t;
}

void Agenda::AbrirInstante(FechaHora t) {
  instante_.clear();
  siguiente_ = 0;
  abierto_ = true;
  tInstante_ = t;
  // The heap yields equal times in index order, so instante_ ends up ordered by index.
  while (!futuras_.empty() && futuras_.top().t == t) {
    Entrar(futuras_.top());
    futuras_.pop();
  }
}

std::optional<std::uint32_t> Agenda::SiguienteDelInstante() {
  // Closing here makes later events at this same time wait in the heap for a new instant.
  if (siguiente_ == instante_.size()) {
    abierto_ = false;
    return std::nullopt;
  }
  const Cita& c = instante_[siguiente_++];
  // Counted down as it is handed out, so LlegadaPendiente sees only arrivals still ahead in the
  // instant.
  if (c.nMaqLlegada > 0) --llegadasPendientes_[static_cast<std::size_t>(c.nMaqLlegada)];
  return c.indice;
}

bool Agenda::LlegadaPendiente(std::int32_t nMaq) const {
  return llegadasPendientes_[static_cast<std::size_t>(nMaq)] > 0;
}

std::vector<std::uint32_t> Agenda::Pendientes() const {
  std::vector<std::uint32_t> v;
  v.reserve(futuras_.size() + instante_.size() - siguiente_);
  for (std::size_t i = siguiente_; i < instante_.size(); ++i) v.push_back(instante_[i].indice);
  for (const Cita& c : futuras_.Citas()) v.push_back(c.indice);
  return v;
}

void Agenda::Entrar(const Cita& c) {
  instante_.push_back(c);
  if (c.nMaqLlegada > 0) ++llegadasPendientes_[static_cast<std::size_t>(c.nMaqLlegada)];
}

}  // namespace vorsel
