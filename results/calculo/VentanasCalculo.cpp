// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/VentanasCalculo.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QTimer>

#include "calc/CalculoSecuencia.h"
#include "calc/DuracionPrograma.h"
#include "calc/EstadoBuffers.h"
#include "calc/GeneradorTareas.h"
#include "calc/MaquinasSinRegla.h"
#include "db/Cargas.h"
#include "modelos/ModeloResultado.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "base/Formato.h"
#include "results/calculo/DialogosCalculo.h"
#include "results/calculo/FormHastaFecha.h"
#include "results/calculo/FormInfo.h"
#include "results/calculo/FormMemo.h"
#include "results/calculo/FormSelRegla.h"
#include "results/calculo/OrdenesComparacion.h"
#include "results/cargas/PanelCargas.h"
#include "results/gantt/PanelGantt.h"

namespace vorsel {

// Runs the main window's calculation commands and serves as the observer of the driver, which is
// built with this object. The constructor creates the resident windows, the panels and the
// comparison commands as children of the main window. It also links resets of the task table to a
// deferred Gantt refresh. Each command collects an error text and passes it to Informa, which adds
// any view failure that ActivaControles or TareasGeneradas stored in errorVistas_ during the run
// and shows one message. The observer methods handle the cursor, the views, the summaries, the
// progress, the end of a run over all rules and new load results, which fill the grids first and
// then the charts.
VentanasCalculo::VentanasCalculo(DialogosCalculo& dialogos, DialogosCompartidos& graficos, ModelosDatos* modelos,
                                 QWidget* ventana)
    : QObject(ventana),
      dialogos_(dialogos),
      graficos_(graficos),
      modelos_(modelos),
      ventana_(ventana),
      calculo_(std::make_unique<CalculoSecuencia>(&estado_, this)),
      ganttAbajo_([] { return true; }) {
  selRegla_ = new FormSelRegla(ventana_);
  info_ = new FormInfo(ventana_);
  memo_ = new FormMemo(dialogos_, ventana_);
  gantt_ = new PanelGantt(graficos_, ventana_);
  graficoPiezas_ = new PanelCargas(DefinicionPanelCargas::Piezas(), graficos_, ventana_);
  graficoMaquinas_ = new PanelCargas(DefinicionPanelCargas::Maquinas(), graficos_, ventana_);
  comparacion_ = new OrdenesComparacion(*this, dialogos_, modelos_, ventana_);

  connect(info_, &FormInfo::enviarADatos, this, &VentanasCalculo::EnviarADatos);
  connect(gantt_, &PanelGantt::errorLectura, this, [this](const QString& e) { dialogos_.Error(ventana_, e); });
  connect(graficoPiezas_, &PanelCargas::refrescoPedido, this, &VentanasCalculo::RellenaGraficoPiezas);
  connect(graficoMaquinas_, &PanelCargas::refrescoPedido, this, &VentanasCalculo::RellenaGraficoMaquinas);
  if (modelos_) {
    // The chart follows the task table whenever the grids read it again,
    // once for all the readings of one command.
    connect(modelos_->ProgTareas(), &QAbstractItemModel::modelReset, this, [this] {
      // Several resets in one command set the flag once and queue a single refresh.
      if (ganttPendiente_) return;
      ganttPendiente_ = true;
      QTimer::singleShot(0, this, [this] {
        // The flag is checked again because a direct SincronizaGantt call, such as the one in
        // TareasGeneradas, may have run in the meantime and cleared it; the queued refresh is then
        // skipped.
        if (ganttPendiente_) SincronizaGantt();
      });
    });
  }
}

VentanasCalculo::~VentanasCalculo() {
  while (cursores_ > 0) RestaurarCursor();
}

bool VentanasCalculo::Informa(bool ok, const QString& error) {
  // Resuming the views can fail on its own (the database went away); that
  // is reported too, after the command's own failure if there was one.
  QString mensaje = ok ? QString() : error;
  // If the command failed with "A" and errorVistas_ holds "B", the message is "A\nB" and the
  // result is false. If the command succeeded and a view error exists, that error alone is shown
  // and the result is false. With no error of either kind nothing is shown and ok is returned.
  if (!errorVistas_.isEmpty()) {
    mensaje = mensaje.isEmpty() ? errorVistas_ : mensaje + QStringLiteral("\n") + errorVistas_;
    errorVistas_.clear();
  }
  if (mensaje.isEmpty()) return ok;
  dialogos_.Error(ventana_, mensaje);
  return false;
}

bool VentanasCalculo::ConfirmarMaquinasSinRegla(QString* error) {
  QStringList sinRegla;
  if (!MaquinasSinRegla::Buscar(&sinRegla, error)) return false;
  // An empty list asks nothing; otherwise the user's answer to Atencion decides. A failed Buscar
  // returns false with *error filled.
  return sinRegla.isEmpty() || dialogos_.Atencion(ventana_, MaquinasSinRegla::Pregunta(sinRegla));
}

bool VentanasCalculo::Calcular() {
  QString error;
  // A cancel leaves error empty and returns true, because nothing failed; a failure to read the
  // machines is reported.
  if (!ConfirmarMaquinasSinRegla(&error)) return error.isEmpty() || Informa(false, error);
  // The Gantt button state is read right before each calculation, so a change to the button
  // applies to the next run.
  calculo_->PonerGantt(ganttAbajo_());
  const bool ok = calculo_->CalcularSecuencia({}, &error);
  return Informa(ok, error);
}

bool VentanasCalculo::CalcularTodasLasReglas() {
  if (!dialogos_.Confirmar(ventana_, tr("¿Calcular todas las reglas?"))) return true;
  QString error;
  // The comparison window takes no command while the run lasts.
  comparacion_->PonerDisponible(false);
  const bool ok = calculo_->CalcularTodasLasReglas(&error);
  // This also re-enables the window when the run returns without reaching TerminarTodasLasReglas.
  comparacion_->PonerDisponible(true);
  return Informa(ok, error);
}

bool VentanasCalculo::SeleccionarRegla() {
  QString error;
  if (!selRegla_->Recargar(&error)) return Informa(false, error);
  // Cancelling the dialog, or accepting it with nothing selected, is not a failure.
  if (dialogos_.Modal(selRegla_) != QDialog::Accepted) return true;
  const auto regla = selRegla_->Seleccion();
  if (!regla) return true;
  bool ok = calculo_->SeleccionarRegla(regla->id, regla->nombre, &error);
  // The machine grid shows the new rule.
  if (ok && modelos_) ok = modelos_->Maquinas()->Seleccionar(&error);
  return Informa(ok, error);
}

bool VentanasCalculo::HastaFecha() {
  FormHastaFecha ventana(ventana_);
  // An empty date is taken as a cancel.
  if (dialogos_.Modal(&ventana) != QDialog::Accepted || ventana.FechaVacia()) return true;
  double fecha = 0.0;
  QString error;
  if (!ventana.FechaLimite(Formato(), &fecha, &error)) return Informa(false, error);
  if (!ConfirmarMaquinasSinRegla(&error)) return error.isEmpty() || Informa(false, error);
  calculo_->PonerGantt(ganttAbajo_());
  // The steps are those of Calcular, with hastaFecha set and the parsed date passed as the limit.
  const bool ok = calculo_->CalcularSecuencia({.hastaFecha = true, .fechaLimite = fecha}, &error);
  return Informa(ok, error);
}

bool VentanasCalculo::EstadoBuffers() {
  QString error;
  const bool ok = EstadoBuffers::MostrarEstadoBuffers(estado_, this, Formato(), &error);
  return Informa(ok, error);
}

bool VentanasCalculo::InformacionCalculo() {
  dialogos_.Modal(info_);
  return true;
}

bool VentanasCalculo::VerRepositorio() {
  ModalMemo();
  return true;
}

bool VentanasCalculo::RefrescarGantt() {
  QString error;
  const bool ok = GeneradorTareas::GenerarTareas(this, &error);
  return Informa(ok, error);
}

bool VentanasCalculo::LeerDuracionPrograma(FechaHora* inicio, FechaHora* fin, QString* error) {
  // On success the start and end are copied from the state the call filled; on failure the outputs
  // are left as they were.
  if (!DuracionPrograma::MostrarDuracionPrograma(&estado_, this, Formato(), error)) return false;
  *inicio = estado_.inicioPrograma;
  *fin = estado_.finPrograma;
  return true;
}

int VentanasCalculo::Modal(QDialog* ventana) { return dialogos_.Modal(ventana); }

bool VentanasCalculo::DuracionPrograma() {
  QString error;
  const bool ok = DuracionPrograma::MostrarDuracionPrograma(&estado_, this, Formato(), &error);
  return Informa(ok, error);
}

bool VentanasCalculo::HayInformeCalculo() const { return info_->TieneLineas(); }

int VentanasCalculo::ModalMemo() { return dialogos_.Modal(memo_); }

void VentanasCalculo::EnviarADatos() {
  // The information window's lines go to the repository, which is then shown modally.
  memo_->EnviarARepositorio(info_->Lineas());
  ModalMemo();
}

void VentanasCalculo::RellenaGraficoPiezas() {
  if (!modelos_) return;
  graficoPiezas_->Rellena(modelos_->QCargaPorPieza()->Resultado());
  emit graficoPiezasRelleno();
}

void VentanasCalculo::RellenaGraficoMaquinas() {
  if (!modelos_) return;
  // The machine chart's sum of loads becomes the state's total load; the sum from the parts chart
  // is not kept.
  estado_.cargaTotal = graficoMaquinas_->Rellena(modelos_->QCargaMaqPorMaq()->Resultado());
  emit graficoMaquinasRelleno();
}

bool VentanasCalculo::SincronizaGantt(QString* error) {
  // The flag is cleared on every call, direct or deferred, so a queued refresh that follows a
  // direct one does nothing.
  ganttPendiente_ = false;
  QString mensaje;
  if (gantt_->Refrescar(&mensaje)) return true;
  // No database open: nothing to show.
  gantt_->PonerTareas({});
  // The message reaches only callers that ask for it; the deferred refresh ignores it.
  if (error) *error = mensaje;
  return false;
}

void VentanasCalculo::MostrarCursorEspera() {
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ++cursores_;
}

void VentanasCalculo::RestaurarCursor() {
  // cursores_ counts the pushes made here, so only those are popped and any extra call does
  // nothing.
  if (cursores_ == 0) return;
  QApplication::restoreOverrideCursor();
  --cursores_;
}

void VentanasCalculo::DesactivaControles() {
  if (modelos_) modelos_->DesactivaControles();
}

void VentanasCalculo::IrAlPrimerRegistro() { emit irAlPrimerRegistro(); }

void VentanasCalculo::ActivaControles() {
  QString error;
  // The failure is stored rather than shown, and Informa reports it after the command ends; a
  // later failure replaces an earlier one.
  if (modelos_ && !modelos_->ActivaControles(&error)) errorVistas_ = error;
}

void VentanasCalculo::MostrarDuracionPrograma(const QString& inicio, const QString& fin,
                                              const QString& duracion) {
  gantt_->MuestraDuracionPrograma(inicio, fin, duracion);
}

void VentanasCalculo::MostrarResumen(const QStringList& lineas, bool todasLasReglas, int indice) {
  info_->PonerLineas(lineas);
  if (!todasLasReglas) {
    // A single calculation shows its summary modally at 100%, and this call blocks until the
    // window is closed.
    info_->PonerProgreso(100);
    dialogos_.Modal(info_);
    return;
  }
  // In a run over all rules, the first rule (index 0) opens the window without blocking; later
  // rules only replace its lines.
  if (indice == 0) info_->MuestraSinBloquear();
  info_->repaint();
  // Once per rule: the window repaints and answers between calculations.
  QCoreApplication::processEvents();
}

void VentanasCalculo::EnviarARepositorio(const QStringList& lineas) { memo_->EnviarARepositorio(lineas); }

void VentanasCalculo::AnadirARepositorio(const QStringList& lineas) {
  memo_->AnadeLineas(lineas);
  ModalMemo();
}

void VentanasCalculo::ProgresoTodasLasReglas(int porcentaje) {
  info_->PonerProgreso(porcentaje);
  // A hidden window is not repainted, but it keeps the value for when it is shown.
  if (info_->isVisible()) info_->repaint();
}

void VentanasCalculo::TerminarTodasLasReglas(bool completo) {
  info_->OcultaSinBloquear();
  // The comparison comes up behind the repository, which is still shown.
  comparacion_->PonerDisponible(true);
  comparacion_->TrasCalcularTodas();
  // The repository is shown modally only when the run was complete.
  if (completo) ModalMemo();
}

void VentanasCalculo::TareasGeneradas() {
  QString error;
  // A failure to read the grid again replaces any earlier view error; a chart failure is kept only
  // when no error is stored yet.
  if (modelos_ && !modelos_->ProgTareas()->Seleccionar(&error)) errorVistas_ = error;
  if (!SincronizaGantt(&error) && errorVistas_.isEmpty()) errorVistas_ = error;
}

void VentanasCalculo::CargasRecalculadas(const ResultadoCargas& cargas) {
  // Without grid models the charts are filled straight from the results.
  if (!modelos_) {
    graficoPiezas_->Rellena(cargas.cargaPorPieza);
    estado_.cargaTotal = graficoMaquinas_->Rellena(cargas.cargaMaqPorMaq);
    return;
  }
  // The grids show the new results; the charts are filled from them.
  modelos_->QCarga()->PonerResultado(cargas.carga);
  modelos_->QCargaPorPieza()->PonerResultado(cargas.cargaPorPieza);
  modelos_->QCargaMaq()->PonerResultado(cargas.cargaMaq);
  modelos_->QCargaMaqPorMaq()->PonerResultado(cargas.cargaMaqPorMaq);
  RellenaGraficoPiezas();
  RellenaGraficoMaquinas();
}

}  // namespace vorsel
