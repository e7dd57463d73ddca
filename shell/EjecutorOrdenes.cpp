// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EjecutorOrdenes.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <new>
#include <utility>
#include <stdexcept>

#include "modelos/ModelosDatos.h"
#include "shell/Dialogos.h"
#include "shell/ErrorOrden.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

namespace {

/// Sets a flag for as long as the object lives.
class Bandera {
 public:
  explicit Bandera(bool& b) : b_(b) { b_ = true; }
  ~Bandera() { b_ = false; }
  Bandera(const Bandera&) = delete;
  Bandera& operator=(const Bandera&) = delete;

 private:
  bool& b_;
};

}  // namespace

EjecutorOrdenes::EjecutorOrdenes(Dialogos& dialogos, ModelosDatos& modelos, QWidget* ventana)
    : QObject(ventana), dialogos_(dialogos), modelos_(modelos), ventana_(ventana) {}

void EjecutorOrdenes::Conectar(QAction* accion, std::function<void()> orden) {
  connect(accion, &QAction::triggered, this, [this, orden = std::move(orden)] { Ejecutar(orden); });
}

bool EjecutorOrdenes::GuardarLoEscrito(QString* error) {
  Bandera guardando(guardando_);
  // An open editor holds text the model has not seen yet.
  for (RejillaDatos* rejilla : ventana_->findChildren<RejillaDatos*>()) rejilla->TerminarEdicion();
  return modelos_.GuardarPendientes(error);
}

bool EjecutorOrdenes::Ejecutar(const std::function<void()>& orden, LoEscrito escrito) {
  // The run over all rules lets the window answer between rules; no command
  // may start inside another.
  if (ocupada_) {
    QApplication::beep();
    return false;
  }
  Bandera ocupada(ocupada_);
  QString error;
  if (escrito == LoEscrito::Guardar && !GuardarLoEscrito(&error)) {
    // This one message says it all; a notice about the same text that is
    // still waiting to be shown goes.
    avisoPendiente_.clear();
    MostrarError(error);
    return false;
  }

  const bool habiaCursor = QApplication::overrideCursor() != nullptr;
  QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  qApp->installEventFilter(this);
  try {
    orden();
  } catch (const ErrorOrden& e) {
    error = e.Mensaje();
  } catch (const std::bad_alloc&) {
    error = tr("No hay memoria suficiente para terminar esta orden. Se ha detenido; lo que ya "
               "estaba guardado se conserva.");
  } catch (const std::logic_error& e) {
    error = tr("Error interno del programa: %1\nLa orden se ha detenido; puede seguir trabajando.")
                .arg(QString::fromUtf8(e.what()));
  } catch (const std::exception& e) {
    error = tr("La orden se ha detenido por un error: %1").arg(QString::fromUtf8(e.what()));
  } catch (...) {
    error = tr("La orden se ha detenido por un error desconocido.");
  }
  qApp->removeEventFilter(this);
  conFlecha_.clear();
  // A command that stopped half-way never leaves the grids suspended nor
  // the wait cursor on.
  while (!modelos_.ControlesActivos()) {
    QString otro;
    if (!modelos_.ActivaControles(&otro) && error.isEmpty()) error = otro;
  }
  if (!habiaCursor)
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  if (error.isEmpty()) return true;
  MostrarError(error);
  return false;
}

bool EjecutorOrdenes::eventFilter(QObject* objeto, QEvent* evento) {
  // A window that waits for the user shows the normal cursor, the work
  // around it the wait cursor.
  const QEvent::Type tipo = evento->type();
  if ((tipo == QEvent::Show || tipo == QEvent::Hide) && objeto->isWidgetType()) {
    const auto* w = static_cast<QWidget*>(objeto);
    if (tipo == QEvent::Show && w->isWindow() && w->windowModality() != Qt::NonModal &&
        !conFlecha_.contains(objeto)) {
      conFlecha_.insert(objeto);
      QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    } else if (tipo == QEvent::Hide && conFlecha_.remove(objeto)) {
      QApplication::restoreOverrideCursor();
    }
  }
  return false;
}

void EjecutorOrdenes::MostrarError(const QString& texto) { dialogos_.Error(ventana_, texto); }

void EjecutorOrdenes::AvisoEntrada(const QString& texto) {
  if (guardando_) return;
  // Never inside the model's or the view's own handling of the edit, and
  // one message for one user action: a later notice about the same edit
  // replaces one not shown yet.
  const bool programado = !avisoPendiente_.isEmpty();
  avisoPendiente_ = texto;
  if (programado) return;
  QTimer::singleShot(0, this, [this] {
    const QString aviso = std::exchange(avisoPendiente_, QString());
    if (!aviso.isEmpty()) MostrarError(aviso);
  });
}

}  // namespace vorsel
