// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColaMaquina.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Barrido.h"
#include "vorsel/engine/GeneradorAleatorio.h"

namespace vorsel {

namespace {
// Any comparison with NaN is false, so a removed slot never beats the best value and is never
// chosen by a scan.
constexpr double kHueco = std::numeric_limits<double>::quiet_NaN();
}

void ColaMaquina::Anadir(const EntradaCola& entrada, const ValoresEntrada& valores,
                         std::int32_t fila) {
  // hueco_ maps each order to its slot; a duplicate throws before any column grows, so the queue
  // is left unchanged.
  if (!hueco_.emplace(entrada.idPedido, entradas_.size()).second)
    throw std::logic_error("el pedido ya está en la cola de la máquina");
  // Written negated so that a NaN arrival also clears the flag; nothing here sets it back.
  if (!(valores.tLlegada >= ultimaLlegada_)) llegadasEnOrden_ = false;
  ultimaLlegada_ = valores.tLlegada;
  entradas_.push_back(entrada);
  tLlegada_.push_back(valores.tLlegada);
  p_.push_back(valores.p);
  w_.push_back(valores.w);
  r_.push_back(valores.r);
  fechaEntrega_.push_back(valores.fechaEntrega);
  filas_.push_back(fila);
  viva_.push_back(1);
  ++vivas_;
}

std::optional<EntradaCola> ColaMaquina::Quitar(std::uint16_t idPedido) {
  const auto it = hueco_.find(idPedido);
  if (it == hueco_.end()) return std::nullopt;
  const std::size_t i = it->second;
  hueco_.erase(it);
  viva_[i] = 0;
  tLlegada_[i] = p_[i] = w_[i] = r_[i] = fechaEntrega_[i] = kHueco;
  --vivas_;
  while (primera_ < viva_.size() && !viva_[primera_]) ++primera_;
  // Copied before Compactar, which moves entries around.
  const EntradaCola quitada = entradas_[i];
  const std::size_t huecos = entradas_.size() - primera_ - static_cast<std::size_t>(vivas_);
  // Compacts once leading or inner holes exceed 64 plus the live count: with 10 live entries, at
  // the 75th leading hole.
  if (primera_ > 64 + static_cast<std::size_t>(vivas_) ||
      huecos > 64 + static_cast<std::size_t>(vivas_))
    Compactar();
  return quitada;
}

// n includes inner holes and indices start at primera_, so a scan result is a slot relative to
// primera_.
detalle::Columnas ColaMaquina::Columnas() const {
  const std::size_t o = primera_;
  return {tLlegada_.data() + o,     p_.data() + o,       w_.data() + o, r_.data() + o,
          fechaEntrega_.data() + o, entradas_.size() - o};
}

// Positions count live slots from 1; with fewer live entries than asked, entradas_.size() comes
// back.
std::size_t ColaMaquina::HuecoDePosicion(std::int32_t posicion) const {
  for (std::size_t i = primera_; i < entradas_.size(); ++i)
    if (viva_[i] && --posicion == 0) return i;
  return entradas_.size();
}

std::optional<ColaMaquina::Elegida> ColaMaquina::Elegir(std::int32_t idReglaSec, FechaHora ahora,
                                                        GeneradorAleatorio& azar) const {
  // First come, first served over arrival times in order: the scan could only
  // keep the entry at position 1, so it is taken without one.
  if (idReglaSec == reglas::FIFO::kId && llegadasEnOrden_ && vivas_ > 0) {
    // Both cases point at slot primera_; only the reason differs, as the scan would give: a first
    // arrival beating the start value wins by value, otherwise position 1 by default.
    const detalle::Eleccion e = tLlegada_[primera_] < reglas::FIFO::kInicio
                                    ? detalle::Eleccion{detalle::Eleccion::Por::kValor, 0, 0}
                                    : detalle::Eleccion{detalle::Eleccion::Por::kInicio, 0, 1};
    return Elegida{&entradas_[primera_], filas_[primera_], e};
  }
  // vivas_ is the queue length, so rule 1 draws only among live entries.
  const auto eleccion = detalle::Elegir(idReglaSec, Columnas(), vivas_, ahora, azar);
  if (!eleccion) return std::nullopt;
  const std::size_t i = eleccion->por == detalle::Eleccion::Por::kValor
                            ? primera_ + eleccion->hueco
                            : HuecoDePosicion(eleccion->posicion);
  // A position past the live entries chooses nothing.
  if (i >= entradas_.size()) return std::nullopt;
  return Elegida{&entradas_[i], filas_[i], *eleccion};
}

void ColaMaquina::Anotar(std::int32_t idReglaSec, FechaHora ahora, const Elegida& elegida,
                         Decision& d) const {
  d.cola.clear();
  d.cola.reserve(static_cast<std::size_t>(vivas_));
  const detalle::Columnas c = Columnas();
  // The chosen slot comes from pointer arithmetic, so `elegida` must come from this queue with no
  // Anadir or Quitar in between, since either can move entradas_.
  const auto hueco = static_cast<std::size_t>(elegida.entrada - entradas_.data());
  double valorElegida = 0.0;
  std::int32_t posicion = 0;
  for (std::size_t i = primera_; i < entradas_.size(); ++i) {
    if (!viva_[i]) continue;
    const EntradaCola& e = entradas_[i];
    EntradaDecision fila;
    fila.posicion = ++posicion;
    fila.idPedido = e.idPedido;
    fila.nPieza = e.nPieza;
    fila.fase = e.fase;
    // The columns start at primera_, hence the shifted index.
    fila.valor = detalle::Valor(idReglaSec, c[i - primera_], ahora);
    fila.elegida = i == hueco;
    if (fila.elegida) {
      d.posicionElegida = posicion;
      valorElegida = fila.valor;
    }
    d.cola.push_back(fila);
  }
  switch (elegida.eleccion.por) {
    case detalle::Eleccion::Por::kAzar:
      d.motivo = MotivoDecision::kAzar;
      break;
    case detalle::Eleccion::Por::kInicio:
      d.motivo = MotivoDecision::kNingunoMejora;
      break;
    case detalle::Eleccion::Por::kValor:
      // The scan keeps the first of equal values, so an equal value can only
      // come later in the queue.
      d.motivo = MotivoDecision::kMejorValor;
      // NaN never compares equal, so entries without a value never produce a tie.
      for (const EntradaDecision& f : d.cola)
        if (!f.elegida && f.valor == valorElegida) d.motivo = MotivoDecision::kEmpate;
      break;
  }
}

std::vector<EntradaCola> ColaMaquina::Entradas(std::size_t maximo) const {
  std::vector<EntradaCola> v;
  // The reservation is capped by the live count, so a huge `maximo` reserves no more than needed.
  v.reserve(std::min(maximo, static_cast<std::size_t>(vivas_)));
  for (std::size_t i = primera_; i < entradas_.size() && v.size() < maximo; ++i)
    if (viva_[i]) v.push_back(entradas_[i]);
  return v;
}

// Live slots move to the front in their order, so positions are kept.
void ColaMaquina::Compactar() {
  std::size_t j = 0;
  for (std::size_t i = primera_; i < entradas_.size(); ++i) {
    if (!viva_[i]) continue;
    entradas_[j] = entradas_[i];
    tLlegada_[j] = tLlegada_[i];
    p_[j] = p_[i];
    w_[j] = w_[i];
    r_[j] = r_[i];
    fechaEntrega_[j] = fechaEntrega_[i];
    filas_[j] = filas_[i];
    viva_[j] = 1;
    // Slot indices change, so each order's entry in hueco_ is rewritten.
    hueco_[entradas_[j].idPedido] = j;
    ++j;
  }
  for (auto* v : {&tLlegada_, &p_, &w_, &r_, &fechaEntrega_}) v->resize(j);
  entradas_.resize(j);
  filas_.resize(j);
  viva_.resize(j);
  // The front holes are gone, so position 1 is now slot 0.
  primera_ = 0;
}

}  // namespace vorsel
