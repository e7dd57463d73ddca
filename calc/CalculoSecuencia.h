// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation driver: one calculation, the run over all rules, and giving
// one rule to every machine.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "base/Formato.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

class ObservadorCalculo;
struct CalculoEnMemoria;
struct EstadoCalculo;

/// What one calculation is asked for. The defaults are "&Calcular": to the
/// end, a single calculation.
struct OpcionesCalculo {
  bool hastaFecha = false;       ///< stop before fechaLimite instead of at the end
  FechaHora fechaLimite = 0.0;   ///< the date a simulation up to a date stops at
  bool todasLasReglas = false;   ///< part of the run over all rules
  int indice = 0;                ///< position of the rule in that run, from 0
};

/// Runs calculations on the open shop database. The state and the observer
/// belong to the caller and must outlive the driver; the state keeps the
/// figures of the last calculation between uses.
class CalculoSecuencia {
 public:
  /// A clock in seconds that only moves forward.
  using Reloj = std::function<double()>;

  CalculoSecuencia(EstadoCalculo* estado, ObservadorCalculo* observador,
                   const Formato& formato = Formato());

  /// The Gantt toggle: when down (the default) a single calculation also
  /// rebuilds the task list, recalculates the loads and re-reads the events.
  void PonerGantt(bool abajo) { gantt_ = abajo; }
  bool Gantt() const { return gantt_; }
  /// Seed of the random rule; empty (the default) re-seeds it from the clock.
  void PonerSemilla(std::optional<std::uint64_t> semilla) { semilla_ = semilla; }
  std::optional<std::uint64_t> Semilla() const { return semilla_; }
  /// The clock that measures the computing time.
  void PonerReloj(Reloj reloj) { reloj_ = std::move(reloj); }

  /// One calculation, in this order: wait cursor, views suspended; parts and
  /// machines numbered, engine state built, events and buffer register
  /// replaced, simulated to the end (or, with hastaFecha, up to fechaLimite);
  /// schedule start and end read; views on their first rows and resumed;
  /// cursor restored; computing time rounded to 4 decimals; summary written.
  /// Then, unless todasLasReglas or with the Gantt toggle up: task list, loads
  /// and event log refreshed.
  ///
  /// A problem the engine refuses changes no table. A calculation that stops
  /// on a missing value keeps the rows written up to that point. In both
  /// cases the views and the cursor are restored and *error says why.
  bool CalcularSecuencia(const OpcionesCalculo& opciones, QString* error = nullptr);

  /// The run over all rules: for each row of ReglasSec in table order, its
  /// name becomes the rule name, its id is given to every machine and the
  /// problem is calculated, the summary going to the repository; the progress
  /// after rule i (from 0) is round((i + 1) / 16 x 100), ties to even. An
  /// error ends the whole run. Afterwards every machine keeps the last rule.
  ///
  /// The figures of every rule go to estado.todas. The random rule draws
  /// from the seed given with PonerSemilla or, without one, from a seed
  /// taken from the clock for this run (SemillaDelReloj); its row keeps it.
  bool CalcularTodasLasReglas(QString* error = nullptr);

  /// A seed from the clock, from 1 to 999999.
  static std::uint64_t SemillaDelReloj();

  /// Stores idReglaSec as the rule of every machine. Does not calculate.
  static bool AsignarReglaATodas(int idReglaSec, QString* error = nullptr);

  /// A rule chosen for every machine: it becomes the rule name of the
  /// summaries and is given to every machine.
  bool SeleccionarRegla(int idReglaSec, const QString& nombreRegla, QString* error = nullptr);

  /// Progress of the run over all rules after the rule at indice (from 0).
  static int ProgresoTrasRegla(int indice);

 private:
  bool Publicar(bool todasLasReglas, int indice, CalculoEnMemoria calculo, QString* error);

  EstadoCalculo* estado_;
  ObservadorCalculo* observador_;
  Formato formato_;
  bool gantt_ = true;
  std::optional<std::uint64_t> semilla_;
  Reloj reloj_;
};

}  // namespace vorsel
