// SPDX-License-Identifier: GPL-3.0-or-later
// A calculation run again decision by decision, to explain it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vorsel/engine/Decision.h"
#include "vorsel/engine/EstadoSimulacion.h"
#include "vorsel/engine/Opciones.h"
#include "vorsel/engine/Problema.h"

namespace vorsel {

class Simulador;

/// The engine is deterministic (rule 1 too, given the seed the calculation
/// used), so the same problem and options give the same events again, and the
/// run can stop right after any decision to show the queues as they were.
/// Storing the queues of every decision of a large calculation would take
/// millions of rows; running again up to one decision takes at most the time
/// of the calculation itself.
class Reproduccion {
 public:
  /// `problema` must outlive the replay. `opciones` as the calculation had
  /// them: seed, first `IdEvento` and cut-off date (its observer is ignored).
  /// A refused problem, or one whose first arrivals fail, gives a replay that
  /// has ended, with `Error()`.
  Reproduccion(const Problema& problema, const Opciones& opciones);
  ~Reproduccion();
  Reproduccion(const Reproduccion&) = delete;
  Reproduccion& operator=(const Reproduccion&) = delete;

  /// Simulates until the decision that creates start event `idEvento` has
  /// been made, and stops right after the event during which it was made.
  /// Decisions from `anotarDesde` to `idEvento` (by `IdEvento`) go to
  /// `observador` on the way; the others are made without reading their
  /// queues, at the speed of a calculation. False when the calculation ends
  /// or fails before making that decision, or when no decision created that
  /// event; a replay only goes forward.
  bool AvanzarHasta(std::int64_t idEvento, std::int64_t anotarDesde,
                    ObservadorDecisiones* observador);

  /// `IdEvento` of the last decision made, 0 before the first.
  std::int64_t UltimaDecision() const { return filtro_.ultima; }
  /// The machine records with their queues as they stand now (index 0 unused).
  std::vector<MaquinaSim> Maquinas() const;
  /// The simulation clock now.
  FechaHora TActual() const;
  /// Why the replay stopped early: the engine's message.
  const std::optional<std::string>& Error() const { return error_; }

 private:
  struct Filtro : ObservadorDecisiones {
    std::int64_t ultima = 0;
    std::int64_t desde = 0;
    ObservadorDecisiones* destino = nullptr;
    bool Anotar(std::int64_t idEvento) override;
    void Decidida(const Decision& decision) override;
  };

  Filtro filtro_;
  std::optional<FechaHora> hasta_;
  std::unique_ptr<Simulador> simulador_;
  bool terminada_ = false;
  std::optional<std::string> error_;
};

}  // namespace vorsel
