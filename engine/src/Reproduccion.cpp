// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/Reproduccion.h"

#include "vorsel/engine/ErrorCalculo.h"
#include "vorsel/engine/Simulador.h"
#include "vorsel/engine/ValidarLimites.h"

namespace vorsel {

bool Reproduccion::Filtro::Anotar(std::int64_t idEvento) {
  ultima = idEvento;
  return destino && idEvento >= desde && destino->Anotar(idEvento);
}

void Reproduccion::Filtro::Decidida(const Decision& decision) { destino->Decidida(decision); }

Reproduccion::Reproduccion(const Problema& problema, const Opciones& opciones)
    : hasta_(opciones.hasta) {
  if (auto rechazo = ValidarLimites(problema)) {
    error_ = std::move(rechazo);
    terminada_ = true;
    return;
  }
  Opciones o = opciones;
  o.decisiones = &filtro_;
  simulador_ = std::make_unique<Simulador>(problema, o);
  try {
    simulador_->CrearLlegadasIniciales();
    simulador_->IniciarPedidos();
  } catch (const ErrorCalculo& e) {
    error_ = e.what();
    terminada_ = true;
  }
}

Reproduccion::~Reproduccion() = default;

bool Reproduccion::AvanzarHasta(std::int64_t idEvento, std::int64_t anotarDesde,
                                ObservadorDecisiones* observador) {
  if (filtro_.ultima >= idEvento) return false;
  filtro_.desde = anotarDesde;
  filtro_.destino = observador;
  while (!terminada_ && filtro_.ultima < idEvento) {
    try {
      if (!simulador_->ProcesarSiguiente(hasta_)) terminada_ = true;
    } catch (const ErrorCalculo& e) {
      error_ = e.what();
      terminada_ = true;
    }
  }
  filtro_.destino = nullptr;
  return filtro_.ultima == idEvento;
}

std::vector<MaquinaSim> Reproduccion::Maquinas() const {
  return simulador_ ? simulador_->MaquinasSim() : std::vector<MaquinaSim>{};
}

FechaHora Reproduccion::TActual() const { return simulador_ ? simulador_->TActual() : 0.0; }

}  // namespace vorsel
