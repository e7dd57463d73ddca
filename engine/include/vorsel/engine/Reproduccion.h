// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation run again decision by decision, to explain it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vorsel/engine/Decision.h"
#include "vorsel/engine/EstadoSimulacion.h"
#include "vorsel/engine/Opciones.h"
#include "vorsel/engine/Problema.h"
#include "vorsel/engine/Simulador.h"

namespace vorsel {

/// The engine is deterministic (rule 1 too, given the seed the calculation
/// used), so the same problem and options give the same events again, and the
/// run can stop right after any decision to show the queues as they were.
/// Storing the queues of every decision of a large calculation would take
/// millions of rows; instead the replay keeps a snapshot of the simulation
/// every so many decisions, and reaches any decision by running on from the
/// nearest snapshot before it.
class Reproduccion {
 public:
  /// `problema` must outlive the replay. `opciones` as the calculation had
  /// them: seed, first `IdEvento` and cut-off date (its observer is ignored).
  /// A snapshot is kept before the first decision and, unless
  /// `cadaDecisiones` is 0, every `cadaDecisiones` decisions. A refused
  /// problem, or one whose first arrivals fail, gives a replay that has
  /// ended, with `Error()`.
  Reproduccion(const Problema& problema, const Opciones& opciones,
               std::int64_t cadaDecisiones = 0);
  ~Reproduccion();
  Reproduccion(const Reproduccion&) = delete;
  Reproduccion& operator=(const Reproduccion&) = delete;

  /// Leaves the simulation right after the event during which the decision
  /// that creates start event `idEvento` was made. It runs on from where it
  /// stands, or from the nearest snapshot before decision `anotarDesde` when
  /// that one is not ahead of it. The decisions made on the way from
  /// `anotarDesde` to `idEvento` (by `IdEvento`) go to `observador`; the
  /// others are made without reading their queues, at the speed of a
  /// calculation. False when the calculation ends or fails before making that
  /// decision, or when no decision created that event.
  bool IrA(std::int64_t idEvento, std::int64_t anotarDesde, ObservadorDecisiones* observador);

  /// `IdEvento` of the last decision made, 0 before the first.
  std::int64_t UltimaDecision() const { return filtro_.ultima; }
  /// The machine records with their queues as they stand now (index 0
  /// unused), each queue cut after its first `maxCola` entries.
  std::vector<MaquinaSim> Maquinas(std::size_t maxCola = SIZE_MAX) const;
  /// Length of machine `nMaq`'s queue now.
  std::int32_t NCola(std::int32_t nMaq) const;
  /// The simulation clock now.
  FechaHora TActual() const;
  /// Why the replay stopped early: the engine's message.
  const std::optional<std::string>& Error() const { return error_; }
  /// Snapshots kept so far.
  std::size_t Instantaneas() const { return instantaneas_.size(); }

 private:
  struct Filtro : ObservadorDecisiones {
    std::int64_t ultima = 0;      // IdEvento of the last decision
    std::int64_t hechas = 0;      // decisions made
    std::int64_t desde = 0;
    ObservadorDecisiones* destino = nullptr;
    bool Anotar(std::int64_t idEvento) override;
    void Decidida(const Decision& decision) override;
  };
  struct Punto {
    std::int64_t hechas;
    std::shared_ptr<const Simulador::Instantanea> estado;
  };

  void Guardar();
  void VolverA(const std::map<std::int64_t, Punto>::const_iterator& punto);

  Filtro filtro_;
  std::optional<FechaHora> hasta_;
  std::int64_t cada_;
  std::unique_ptr<Simulador> simulador_;
  bool terminada_ = false;
  std::optional<std::string> error_;
  /// By the last decision made before each one.
  std::map<std::int64_t, Punto> instantaneas_;
};

}  // namespace vorsel
