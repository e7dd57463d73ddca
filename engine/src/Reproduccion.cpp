// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/Reproduccion.h"

#include <algorithm>

#include "vorsel/engine/ErrorCalculo.h"
#include "vorsel/engine/ValidarLimites.h"

namespace vorsel {

// Every decision the simulator reports is counted and becomes the last one seen, even when it is
// not passed on. It reaches destino only when an observer is set and the id is at least desde, and
// the observer's answer is returned; without an observer the answer is false, so the simulator
// skips filling in the decision.
bool Reproduccion::Filtro::Anotar(std::int64_t idEvento) {
  ultima = idEvento;
  ++hechas;
  return destino && idEvento >= desde && destino->Anotar(idEvento);
}

// Only reached after Anotar returned true, and that needs destino to be set.
void Reproduccion::Filtro::Decidida(const Decision& decision) { destino->Decidida(decision); }

// A negative cadaDecisiones becomes 0, which turns off periodic snapshots. If the limits check or
// the initial calls fail, simulador_ stays null, so IrA returns false and the accessors return
// empty values.
Reproduccion::Reproduccion(const Problema& problema, const Opciones& opciones,
                           std::int64_t cadaDecisiones)
    : hasta_(opciones.hasta), cada_(std::max<std::int64_t>(0, cadaDecisiones)) {
  if (auto rechazo = ValidarLimites(problema)) {
    error_ = std::move(rechazo);
    terminada_ = true;
    return;
  }
  // The simulator gets a copy of the options whose decision observer is filtro_, so every decision
  // it makes passes through the filter.
  Opciones o = opciones;
  o.decisiones = &filtro_;
  simulador_ = std::make_unique<Simulador>(problema, o);
  try {
    simulador_->CrearLlegadasIniciales();
    simulador_->IniciarPedidos();
  } catch (const ErrorCalculo& e) {
    error_ = e.what();
    terminada_ = true;
    return;
  }
  // The starting snapshot, taken before any decision is noted.
  Guardar();
}

Reproduccion::~Reproduccion() = default;

// Keeps one snapshot per decision id: a second call at the same id keeps the earlier one. It also
// stores the decision count so that VolverA can put it back.
void Reproduccion::Guardar() {
  if (!instantaneas_.count(filtro_.ultima))
    instantaneas_.emplace(filtro_.ultima, Punto{filtro_.hechas, simulador_->TomarInstantanea()});
}

// The restored state comes from before any end or error reached later, so both are cleared.
void Reproduccion::VolverA(const std::map<std::int64_t, Punto>::const_iterator& punto) {
  simulador_->Restaurar(*punto->second.estado);
  filtro_.ultima = punto->first;
  filtro_.hechas = punto->second.hechas;
  terminada_ = false;
  error_.reset();
}

// Runs forward until the decision with id idEvento has been noted, and returns true only if it is
// reached exactly. Decisions from anotarDesde on go to observador.
bool Reproduccion::IrA(std::int64_t idEvento, std::int64_t anotarDesde,
                       ObservadorDecisiones* observador) {
  if (!simulador_ || idEvento < 1) return false;
  // The latest snapshot taken before the first decision to note: from there
  // every decision asked for is made on the way.
  const std::int64_t primera = std::clamp<std::int64_t>(anotarDesde, 1, idEvento);
  // lower_bound finds the first snapshot at or after primera, and stepping back gives the latest
  // one before it. Example: snapshots at 40 and 80, current decision 50, idEvento 90, anotarDesde
  // 85. Then primera is 85 and the search ends past the map, stepping back gives 80, and 80 > 50,
  // so the run restores 80 and replays from there.
  auto punto = instantaneas_.lower_bound(primera);
  if (punto != instantaneas_.begin()) {
    --punto;
    if (filtro_.ultima >= idEvento || punto->first > filtro_.ultima) VolverA(punto);
  }
  // Still at or past the target, for example when no snapshot before primera could be restored.
  if (filtro_.ultima >= idEvento) return false;
  filtro_.desde = anotarDesde;
  filtro_.destino = observador;
  // Each step processes one event. The loop ends at the target, when the agenda runs out or
  // reaches hasta_, or on an ErrorCalculo, which is kept in error_.
  while (!terminada_ && filtro_.ultima < idEvento) {
    try {
      if (!simulador_->ProcesarSiguiente(hasta_)) terminada_ = true;
    } catch (const ErrorCalculo& e) {
      error_ = e.what();
      terminada_ = true;
    }
    // With cada_ = 100, a snapshot is saved when hechas reaches 100, 200 and so on. hechas can
    // stay at 100 over several events; Guardar keeps only the first of those.
    if (cada_ > 0 && !terminada_ && filtro_.hechas > 0 && filtro_.hechas % cada_ == 0) Guardar();
  }
  // Later calls report to no observer unless they pass one again.
  filtro_.destino = nullptr;
  // False when the run stopped before the target, for example when the simulation ended with fewer
  // decisions.
  return filtro_.ultima == idEvento;
}

// Empty when construction failed.
std::vector<MaquinaSim> Reproduccion::Maquinas(std::size_t maxCola) const {
  return simulador_ ? simulador_->MaquinasSim(maxCola) : std::vector<MaquinaSim>{};
}

std::int32_t Reproduccion::NCola(std::int32_t nMaq) const {
  return simulador_ ? simulador_->NCola(nMaq) : 0;
}

FechaHora Reproduccion::TActual() const { return simulador_ ? simulador_->TActual() : 0.0; }

}  // namespace vorsel
