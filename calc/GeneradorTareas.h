// SPDX-License-Identifier: GPL-3.0-or-later
// The task list ProgTareas, built from the start and end events.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

class ObservadorCalculo;
struct ResultadoConsulta;

/// One row of QEventosProgTareas: a start (2) or end (3) event with its
/// machine and part.
struct FilaEventoTarea {
  std::int32_t nMaq = 0;
  QString codMaquina;
  QString codPieza;
  std::int32_t evento = 0;
  FechaHora tEvento = 0.0;
  std::int32_t colorGantt = 0;  ///< 0 when the part has none
  std::int32_t idPedido = 0;
};

/// One row of ProgTareas, without its key.
struct Tarea {
  std::int32_t nMaq = 0;
  QString codMaquina;
  QString codPieza;
  FechaHora inicio = 0.0;
  FechaHora fin = 0.0;
  std::int32_t colorPieza = 0;
  std::int32_t idPedido = 0;

  friend bool operator==(const Tarea&, const Tarea&) = default;
};

class GeneradorTareas {
 public:
  /// Walks the rows in order: a start is remembered (a later start replaces
  /// it); every end gives one task made of the remembered start and the end's
  /// time. An end before any start gives nothing.
  ///
  /// The rows come ordered by machine, part code, order, time and, at equal
  /// times, creation order (IdEvento), so every end follows its own start:
  /// also when an order's next phase runs on the same machine and starts at
  /// the very instant the previous one ends, since that start is created only
  /// when the previous end is processed.
  static std::vector<Tarea> Emparejar(const std::vector<FilaEventoTarea>& filas);

  /// The rows of a QEventosProgTareas result (a null colour read as 0).
  static std::vector<FilaEventoTarea> Filas(const ResultadoConsulta& qEventosProgTareas);

  /// Rebuilds ProgTareas from the events in one transaction: on failure the
  /// previous tasks stay. The observer is told before and after.
  static bool GenerarTareas(ObservadorCalculo* observador, QString* error = nullptr);
};

}  // namespace vorsel
