// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one command of the main window: its error shown in a message box, and
// the grids resumed and the wait cursor taken away afterwards, whatever
// happened.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace vorsel {

class Dialogos;
class ModelosDatos;

class EjecutorOrdenes {
 public:
  EjecutorOrdenes(Dialogos& dialogos, ModelosDatos& modelos, QWidget* ventana);

  /// Runs orden. An ErrorOrden or any other exception it throws is shown
  /// with its text and the program goes on. Whatever happens, every
  /// suspension of the grids and every wait cursor that the command left
  /// behind is undone. True when the command ended without error.
  bool Ejecutar(const std::function<void()>& orden);

  /// Shows a failure message (the same box as a failed command).
  void MostrarError(const QString& texto);

 private:
  Dialogos& dialogos_;
  ModelosDatos& modelos_;
  QWidget* ventana_;
};

}  // namespace vorsel
