// SPDX-License-Identifier: GPL-3.0-or-later
// Every question and notice the main window puts to the user goes through
// this interface, so that tests can answer them.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

class QWidget;

namespace vorsel {

class Dialogos {
 public:
  virtual ~Dialogos() = default;

  /// Caption "Atención", warning icon, buttons OK and Cancel. True on OK.
  virtual bool Confirmar(QWidget* padre, const QString& texto) = 0;
  /// The dialog "No ha sido posible abrir la base de datos": error icon, OK;
  /// detalle says why, below the fixed text.
  virtual void ErrorBaseDatos(QWidget* padre, const QString& detalle) = 0;
  /// A command failed: its message with an error icon and OK.
  virtual void Error(QWidget* padre, const QString& texto) = 0;
  /// Something did not work out and nothing was changed: caption titulo,
  /// warning icon and OK.
  virtual void Advertencia(QWidget* padre, const QString& titulo, const QString& texto) = 0;
  /// A success notice: information icon and OK.
  virtual void Informacion(QWidget* padre, const QString& titulo, const QString& texto) = 0;
  /// An open dialog; an empty text when the user cancels.
  virtual QString FicheroAbrir(QWidget* padre, const QString& titulo, const QString& filtro) = 0;
  /// A save dialog that adds sufijo to a name without one and never asks
  /// about replacing a file (the callers ask when they must). Empty on cancel.
  virtual QString FicheroGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                                 const QString& sufijo) = 0;
  /// The colour dialog opened on inicial; nothing when the user cancels.
  virtual std::optional<QColor> Color(QWidget* padre, const QColor& inicial) = 0;

 protected:
  Dialogos() = default;
  Dialogos(const Dialogos&) = default;
  Dialogos& operator=(const Dialogos&) = default;
};

}  // namespace vorsel
