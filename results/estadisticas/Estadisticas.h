// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the five statistics charts, as plain series data.
#pragma once

#include <QList>
#include <QString>

namespace vorsel {

struct PuntoEstadistica {
  double x = 0;
  double valor = 0;
  QString etiqueta;

  friend bool operator==(const PuntoEstadistica&, const PuntoEstadistica&) = default;
};

/// One series of a chart with a series per machine or per part.
struct SerieEstadistica {
  int numero = 0;  ///< the machine number NMaq or the part number NPieza
  QString titulo;  ///< the machine or part code
  QList<PuntoEstadistica> puntos;  ///< in the order they were added
};

/// Why the occupation chart has no bars.
enum class EstadoOcupacion {
  Normal,
  SinPrograma,           ///< no schedule: its length is 0
  SinOperacionTerminada, ///< operations started but none ended: negative length
};

struct Estadisticas {
  /// One point per part code: X the end of its last task, Y 1, 2, 3...
  QList<PuntoEstadistica> evolucionFin;
  /// One line per machine in order of first appearance: X the register
  /// time, Y the smallest queue length registered then.
  QList<SerieEstadistica> buffers;
  /// One bar per machine: the load as a fraction of the schedule's length.
  QList<PuntoEstadistica> ocupacion;
  EstadoOcupacion estadoOcupacion = EstadoOcupacion::Normal;
  double duracionMinutos = 0;  ///< length of the schedule
  /// One bar series per part in order of first appearance; a bar per visit
  /// of an order to a machine: X the machine number, value the minutes the
  /// order waited in the machine's queue.
  QList<SerieEstadistica> tiemposEspera;
  /// One bar per finished order: due date minus end, in days.
  QList<PuntoEstadistica> margenEntrega;
  /// Rows left out because their machine or part number has no slot.
  int filasSinHueco = 0;
};

}  // namespace vorsel
