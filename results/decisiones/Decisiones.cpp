// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/decisiones/Decisiones.h"

#include "results/decisiones/PanelDecision.h"
#include "results/decisiones/VentanaPasoAPaso.h"
#include "results/decisiones/VentanaPorQueEsta.h"
#include "db/LecturaTablas.h"
#include "results/gantt/LectorTareas.h"

#include <QWidget>

namespace vorsel {

// The window is the QObject parent, so this object is destroyed with it; `estado_` is only kept
// here and read later by Preparar().
Decisiones::Decisiones(const EstadoCalculo* estado, QWidget* ventana, const Formato& formato)
    : QObject(ventana), estado_(estado), ventana_(ventana), formato_(formato) {}

Decisiones::~Decisiones() = default;

// Only the flag is cleared, so the next Preparar() reads everything again. The "¿Por qué esta?"
// window is kept because AbrirPorQueEsta() hands it the rules again on every opening.
void Decisiones::Invalidar() {
  preparada_ = false;
  // A step window of the previous calculation would show stale decisions.
  if (pasoAPaso_) pasoAPaso_->deleteLater();
}

// Once it has succeeded it returns at once until Invalidar(). If either read fails, `preparada_`
// stays false, so the next call tries again. Resetting `tareas_` makes Tareas() read the task list
// again for the new calculation.
bool Decisiones::Preparar(QString* error) {
  if (preparada_) return true;
  if (!explicacion_.Preparar(estado_, error) || !EventosInicio::LeerReglas(&reglas_, error))
    return false;
  tareas_.reset();
  preparada_ = true;
  return true;
}

// A failed read leaves an empty list in `tareas_` and drops its error, so the chart stays empty
// until the next successful Preparar() resets it.
const std::vector<TareaGantt>& Decisiones::Tareas() {
  // Only the step-by-step window draws them, and only the task list itself:
  // the orders and phases the main Gantt chart reads as well would double
  // the time it takes to open.
  if (!tareas_) {
    ResultadoConsulta filas;
    QString error;
    tareas_ = LecturaTablas::LeerTabla(QStringLiteral("ProgTareas"), &filas, &error)
                  ? LectorTareas::Tareas(filas)
                  : std::vector<TareaGantt>{};
  }
  return *tareas_;
}

// `porQueEsta_` is a QPointer, so if that window has been destroyed it becomes null and a new
// window is built here.
VentanaPorQueEsta* Decisiones::AbrirPorQueEsta() {
  if (!porQueEsta_) porQueEsta_ = new VentanaPorQueEsta(ventana_);
  porQueEsta_->Panel()->PonerReglas(reglas_, formato_);
  porQueEsta_->show();
  porQueEsta_->raise();
  porQueEsta_->activateWindow();
  return porQueEsta_;
}

// A negative index means no start event matched, and `aviso` explains why. Preparar() is called
// again, and after a success it returns at once. After a failure its own error is shown instead of
// `aviso`.
void Decisiones::ExplicarIndice(int indice, const QString& aviso) {
  QString error;
  if (!Preparar(&error)) {
    AbrirPorQueEsta()->Panel()->MostrarAviso(error);
    return;
  }
  if (indice < 0) {
    AbrirPorQueEsta()->Panel()->MostrarAviso(aviso);
    return;
  }
  const auto e = explicacion_.Explicar(indice, &error);
  VentanaPorQueEsta* v = AbrirPorQueEsta();
  if (e)
    v->Panel()->Mostrar(*e);
  else
    v->Panel()->MostrarAviso(error);
}

// If Preparar() fails, the index is -1 and ExplicarIndice() fails again in Preparar(), showing
// that error rather than the message about event types.
void Decisiones::ExplicarEvento(qint64 idEvento) {
  QString error;
  const int indice = Preparar(&error) ? explicacion_.Indice(idEvento) : -1;
  ExplicarIndice(indice, QStringLiteral("El evento %1 no es el inicio de una operación: elija un "
                                        "evento de inicio (Evento = 2).")
                             .arg(idEvento));
}

void Decisiones::ExplicarTarea(int nMaq, int idPedido, double inicio) {
  QString error;
  const int indice = Preparar(&error) ? explicacion_.IndiceDeTarea(nMaq, idPedido, inicio) : -1;
  ExplicarIndice(indice, QStringLiteral("Esa tarea no tiene evento de inicio en el registro de "
                                        "eventos: vuelva a calcular."));
}

// WA_DeleteOnClose destroys the window when it is closed, and the QPointer then drops to null, so
// the next call builds a fresh one. An existing window keeps its current decision; only one that
// has shown none (Actual() < 0) is sent to the first.
void Decisiones::AbrirPasoAPaso() {
  QString error;
  if (!Preparar(&error)) {
    if (aviso_) aviso_(error);
    return;
  }
  if (!pasoAPaso_) {
    pasoAPaso_ = new VentanaPasoAPaso(*this, ventana_);
    pasoAPaso_->setAttribute(Qt::WA_DeleteOnClose);
  }
  pasoAPaso_->show();
  pasoAPaso_->raise();
  pasoAPaso_->activateWindow();
  if (pasoAPaso_->Actual() < 0) pasoAPaso_->IrA(0);
}

}  // namespace vorsel
