// SPDX-License-Identifier: GPL-3.0-or-later
// The task list ProgTareas, built from the start and end events.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "db/TablaProgTareas.h"

#include <vorsel/engine/Problema.h>
#include <vorsel/engine/ResultadoCalculo.h>

namespace vorsel {

class ObservadorCalculo;

class GeneradorTareas {
 public:
  /// Walks the rows in order: a start is remembered (a later start replaces
  /// it); every end gives one task made of the remembered start and the end's
  /// time. An end before any start gives nothing. The codes keep their table.
  ///
  /// The rows come ordered by machine, part code, order, time and, at equal
  /// times, creation order (IdEvento), so every end follows its own start:
  /// also when an order's next phase runs on the same machine and starts at
  /// the very instant the previous one ends, since that start is created only
  /// when the previous end is processed.
  static ListaTareas Emparejar(ListaEventosTarea eventos);

  /// The rows QEventosProgTareas gives after a calculation stored eventos,
  /// worked out in memory: the start and end events joined with the machine
  /// and part rows their numbers name (numbered in table order, as the
  /// calculation numbers them), in the query's order. colores holds the
  /// ColorGantt of every part row in table order.
  static ListaEventosTarea FilasEventos(const Problema& problema, const std::vector<std::int32_t>& colores,
                                        const std::vector<Evento>& eventos);

  /// Rebuilds ProgTareas from the events in the database, in one
  /// transaction: on failure the previous tasks stay. The observer is told
  /// before and after.
  static bool GenerarTareas(ObservadorCalculo* observador, QString* error = nullptr);

  /// Stores a task list already built, as GenerarTareas does.
  static bool EscribirTareas(const ListaTareas& tareas, ObservadorCalculo* observador, QString* error = nullptr);
};

}  // namespace vorsel
