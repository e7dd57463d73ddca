// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EjecutorOrdenes.h"

#include <QApplication>
#include <QCursor>

#include "db/modelos/ModelosDatos.h"
#include "shell/Dialogos.h"
#include "shell/ErrorOrden.h"

namespace vorsel {

EjecutorOrdenes::EjecutorOrdenes(Dialogos& dialogos, ModelosDatos& modelos, QWidget* ventana)
    : dialogos_(dialogos), modelos_(modelos), ventana_(ventana) {}

bool EjecutorOrdenes::Ejecutar(const std::function<void()>& orden) {
  QString error;
  const bool habiaCursor = QApplication::overrideCursor() != nullptr;
  try {
    orden();
  } catch (const ErrorOrden& e) {
    error = e.Mensaje();
  } catch (const std::exception& e) {
    error = QString::fromLocal8Bit(e.what());
  }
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

void EjecutorOrdenes::MostrarError(const QString& texto) { dialogos_.Error(ventana_, texto); }

}  // namespace vorsel
