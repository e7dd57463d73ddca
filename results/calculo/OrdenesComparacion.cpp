// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/OrdenesComparacion.h"

#include <QEvent>
#include <QFileInfo>
#include <QTimer>

#include "calc/CalculoSecuencia.h"
#include "calc/ComparacionReglas.h"
#include "calc/HuellaProblema.h"
#include "db/BaseDatos.h"
#include "db/MakespanConocido.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "files/ExportarTexto.h"
#include "results/calculo/DialogosCalculo.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/comparacion/FormComparacion.h"

namespace vorsel {

// Drives the comparison window. The constructor builds a FormComparacion with no parent and
// watches that window, the main window and every table model. TrasCalcularTodas loads a finished
// run into the window, with the problem name, the best known makespan and the fingerprint of the
// problem. Revisar later reads the fingerprint again and marks the window outdated when it
// differs. Table changes and window activations go through RevisarLuego, which folds many of them
// into one queued Revisar. CalcularConRegla runs one rule of the table on the shared driver with
// that rule's seed and then puts the old seed back.
OrdenesComparacion::OrdenesComparacion(VentanasCalculo& calculo, DialogosCalculo& dialogos, ModelosDatos* modelos,
                                       QWidget* ventana)
    : QObject(&calculo), calculo_(calculo), dialogos_(dialogos), principal_(ventana) {
  // A window of its own, not one kept above the main window: the schedule
  // of a rule calculated from it comes to the front in the main window.
  ventana_ = new FormComparacion(calculo.DialogosGraficos(), nullptr);
  // Without a parent the window takes no icon from the main window, so the icon is copied here.
  if (principal_) ventana_->setWindowIcon(principal_->windowIcon());
  ventana_->installEventFilter(this);
  // It goes with the main window (and so does not keep the program running).
  if (principal_) principal_->installEventFilter(this);
  // Without models only showing or activating the window triggers a check; edits to the tables do
  // not.
  if (!modelos) return;
  // Any change to the tables may change the problem; it is looked at once
  // the change is over, and only while the window is shown.
  for (ModeloTabla* tabla : modelos->Tablas()) {
    connect(tabla, &QAbstractItemModel::dataChanged, this, &OrdenesComparacion::RevisarLuego);
    connect(tabla, &QAbstractItemModel::rowsInserted, this, &OrdenesComparacion::RevisarLuego);
    connect(tabla, &QAbstractItemModel::rowsRemoved, this, &OrdenesComparacion::RevisarLuego);
    connect(tabla, &QAbstractItemModel::modelReset, this, &OrdenesComparacion::RevisarLuego);
  }
}

QString OrdenesComparacion::NombreProblema() const {
  const QString fichero = nombreProblema_ ? nombreProblema_() : QString();
  // If no callback is set or it gives an empty text, the database's file name is used instead; a
  // callback giving a path ending in p1.txt gives "p1.txt".
  if (!fichero.isEmpty()) return QFileInfo(fichero).fileName();
  return tr("base de datos %1").arg(QFileInfo(BaseDatos::Ruta()).fileName());
}

bool OrdenesComparacion::CompararReglas() {
  // Before any finished run the command only informs the user and still returns true, so the
  // caller sees no failure.
  if (!calculo_.Estado().todas.Hecha()) {
    dialogos_.Informacion(principal_, tr("Comparar reglas"),
                          tr("Todavía no se han calculado todas las reglas. Use «Calcular todas las reglas» "
                             "del menú «Secuenciación»: al terminar, esta ventana compara sus resultados."));
    return true;
  }
  // The check runs before show, so the outdated mark is already right when the window appears.
  Revisar();
  ventana_->show();
  ventana_->raise();
  ventana_->activateWindow();
  return true;
}

void OrdenesComparacion::TrasCalcularTodas() {
  const EjecucionTodas& todas = calculo_.Estado().todas;
  // A run that is not finished, or that calculated no rule, leaves the window with the figures it
  // already had.
  if (!todas.Hecha() || todas.reglas.empty()) return;
  Comparacion c;
  c.problema = NombreProblema();
  c.todas = todas;
  std::optional<qint64> cota;
  // The makespan is kept only when it is read, present and above zero; zero or negative values are
  // left out.
  if (MakespanConocido::Leer(&cota) && cota && *cota > 0) c.mejorMakespan = cota;
  // The fingerprint read now is what Revisar compares against later; if it cannot be read it is
  // cleared, and every later check then marks the window outdated.
  if (!HuellaProblema::Leer(&huella_)) huella_.clear();
  ventana_->Establecer(c);
  ventana_->show();
  ventana_->raise();
}

void OrdenesComparacion::PonerDisponible(bool disponible) { ventana_->setEnabled(disponible); }

bool OrdenesComparacion::CalcularConRegla(const ReglaComparada& regla) {
  QString error;
  // The rule selected here stays selected on the driver after the calculation; only the seed is
  // restored.
  if (!calculo_.Calculo().SeleccionarRegla(regla.idReglaSec, regla.nombre, &error)) {
    dialogos_.Error(principal_, error);
    return false;
  }
  CalculoSecuencia& calculo = calculo_.Calculo();
  const auto semilla = calculo.Semilla();
  // When the rule's seed tests false, the driver's current seed is used; in both cases the
  // previous seed is put back after the run, whether it succeeded or not.
  if (regla.semilla) calculo.PonerSemilla(regla.semilla);
  const bool ok = calculo_.Calcular();
  calculo.PonerSemilla(semilla);
  if (ok) emit reglaCalculada();
  return ok;
}

bool OrdenesComparacion::Exportar() {
  const EjecucionTodas& todas = ventana_->DatosComparacion().todas;
  const QString ruta = dialogos_.FicheroExportar(ventana_);
  // An empty path means the user cancelled, which counts as success.
  if (ruta.isEmpty()) return true;
  const auto escrito = ExportarTexto::Escribir(ComparacionReglas::Tabla(todas), ruta);
  if (!escrito) {
    dialogos_.Error(ventana_, escrito.error());
    return false;
  }
  dialogos_.Informacion(ventana_, tr("Exportar a texto"), tr("Fichero guardado con éxito."));
  return true;
}

void OrdenesComparacion::Revisar() {
  // The flag is cleared first, so changes that arrive from here on queue a new check.
  revisionPendiente_ = false;
  // With no finished run shown there is nothing to compare, and the mark is left as it is.
  if (!ventana_->DatosComparacion().todas.Hecha()) return;
  QByteArray ahora;
  const bool leida = BaseDatos::EstaAbierta() && HuellaProblema::Leer(&ahora);
  // A closed database, an unreadable fingerprint, an empty reference or a different value all mark
  // the window outdated.
  ventana_->PonerDesactualizada(!leida || huella_.isEmpty() || ahora != huella_);
}

void OrdenesComparacion::RevisarLuego() {
  // During a run over all rules the window waits for the run's own figures.
  if (revisionPendiente_ || !ventana_->isVisible() || !ventana_->isEnabled()) return;
  revisionPendiente_ = true;
  // A zero-delay timer runs the check after the current event, so the several signals of one edit
  // lead to a single Revisar.
  QTimer::singleShot(0, this, &OrdenesComparacion::Revisar);
}

// The window has no parent, so it is not deleted with this object and has to be deleted here.
OrdenesComparacion::~OrdenesComparacion() { delete ventana_; }

bool OrdenesComparacion::eventFilter(QObject* objeto, QEvent* evento) {
  // Hiding the main window closes the comparison window too.
  if (objeto == principal_ && evento->type() == QEvent::Hide && !principal_->isVisible()) ventana_->close();
  if (objeto == ventana_ && (evento->type() == QEvent::WindowActivate || evento->type() == QEvent::Show))
    RevisarLuego();
  // Events are only observed and are always passed on.
  return QObject::eventFilter(objeto, evento);
}

}  // namespace vorsel
