// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of the machine queues as the last calculation left them.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorsel {

class Formato;
class ObservadorCalculo;
struct EstadoCalculo;

/// The lines of a listing, and why it stopped early (empty when complete).
struct ListadoBuffers {
  QStringList lineas;
  QString error;
};

class EstadoBuffers {
 public:
  /// A code by number (NMaq or NPieza), or nothing when no row has it.
  using BusquedaCodigo = std::function<std::optional<QString>(int)>;

  /// The header "Maq\tPieza\tFase\tLote\tTp\tTu\tLLegada"; then for each
  /// machine 1 to numMaquinas its code alone and, under it, one line per
  /// queue entry: tab, part code, tab, phase, tab, lot, tab, set-up time, tab,
  /// unit time, tab, arrival as date and time text. A code that cannot be
  /// found stops the listing there; the lines so far are kept.
  static ListadoBuffers Lineas(const EstadoCalculo& estado, const BusquedaCodigo& codMaquinaDe,
                               const BusquedaCodigo& codPiezaDe, const Formato& formato);

  /// The listing with the codes looked up in the current Maquinas and Piezas
  /// tables, appended to the repository (also when it stopped early).
  static bool MostrarEstadoBuffers(const EstadoCalculo& estado, ObservadorCalculo* observador,
                                   const Formato& formato, QString* error = nullptr);
};

}  // namespace vorsel
