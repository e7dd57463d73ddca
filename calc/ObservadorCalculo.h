// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculation asks of the window that runs it. The command line leaves
// every hook empty; the main window fills them with its cursor, its views and
// its result windows.
#pragma once

#include <QString>
#include <QStringList>

namespace vorsel {

struct ResultadoCargas;

/// Hooks called by the calculation driver and the result operations, in the
/// order the steps run. Every hook does nothing by default.
///
/// The pairs MostrarCursorEspera / RestaurarCursor and DesactivaControles /
/// ActivaControles are always balanced, also when a calculation fails.
class ObservadorCalculo {
 public:
  virtual ~ObservadorCalculo() = default;

  /// Wait cursor for the whole application, and back.
  virtual void MostrarCursorEspera() {}
  virtual void RestaurarCursor() {}

  /// Suspends the data views during bulk work, puts every dataset on its first
  /// row, and resumes the views, which read their tables again (the event
  /// log among them).
  virtual void DesactivaControles() {}
  virtual void IrAlPrimerRegistro() {}
  virtual void ActivaControles() {}

  /// The schedule's start, end and length as texts ("180 min").
  virtual void MostrarDuracionPrograma(const QString& inicio, const QString& fin,
                                       const QString& duracion) {
    Q_UNUSED(inicio) Q_UNUSED(fin) Q_UNUSED(duracion)
  }

  /// A new summary: lineas are the ten lines of the information window. For a
  /// single calculation the window sets its progress bar to 100 and is shown
  /// modally; in the run over all rules it is shown without blocking when
  /// indice is 0, and repainted at once.
  virtual void MostrarResumen(const QStringList& lineas, bool todasLasReglas, int indice) {
    Q_UNUSED(lineas) Q_UNUSED(todasLasReglas) Q_UNUSED(indice)
  }

  /// Appends the lines, then one empty line, to the information repository.
  virtual void EnviarARepositorio(const QStringList& lineas) { Q_UNUSED(lineas) }

  /// Appends the lines to the information repository as they are (the buffer
  /// listing) and shows it.
  virtual void AnadirARepositorio(const QStringList& lineas) { Q_UNUSED(lineas) }

  /// The progress bar of the run over all rules, 0 to 100.
  virtual void ProgresoTodasLasReglas(int porcentaje) { Q_UNUSED(porcentaje) }

  /// The run over all rules has ended: hide the information window and, when
  /// completo, show the repository. completo is false after an error.
  virtual void TerminarTodasLasReglas(bool completo) { Q_UNUSED(completo) }

  /// The task list has been rebuilt: move to its first row, redraw it,
  /// re-read the Gantt chart.
  virtual void TareasGeneradas() {}

  /// Whether the load queries are shown: only then does a calculation re-run
  /// them after its task list (their rows depend on the problem alone).
  virtual bool MuestraCargas() const { return false; }
  /// The four load queries have been re-run: refill their grids and charts.
  virtual void CargasRecalculadas(const ResultadoCargas& cargas) { Q_UNUSED(cargas) }
};

}  // namespace vorsel
