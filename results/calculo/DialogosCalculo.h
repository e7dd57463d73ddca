// SPDX-License-Identifier: GPL-3.0-or-later
// Every question, notice and modal window of the calculation commands goes
// through this interface, so that tests can answer them.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace vorsel {

class DialogosCalculo {
 public:
  virtual ~DialogosCalculo() = default;

  /// Caption "Confirmación", question icon, buttons OK and Cancel; true on OK.
  virtual bool Confirmar(QWidget* padre, const QString& texto) = 0;
  /// Caption "Atención", warning icon, buttons OK and Cancel; true on OK.
  virtual bool Atencion(QWidget* padre, const QString& texto) = 0;
  /// A command failed: its message with an error icon and OK.
  virtual void Error(QWidget* padre, const QString& texto) = 0;
  /// The program's text-file save dialog, filter "Fichero de texto
  /// (*.txt)", without asking about replacing a file; empty on cancel.
  virtual QString FicheroTexto(QWidget* padre) = 0;
  /// The shared print dialog; the printer chosen, or nullptr on cancel.
  virtual QPrinter* Impresora(QWidget* padre) = 0;
  /// Shows a window modally and returns its result when it is closed.
  virtual int Modal(QDialog* ventana) = 0;

  // The two below belong to the comparison window alone; dialogs made for
  // other windows need not answer them (nothing shown, the export cancelled).

  /// A notice that needs no decision: caption titulo, information icon, OK.
  virtual void Informacion(QWidget* /*padre*/, const QString& /*titulo*/, const QString& /*texto*/) {}
  /// The save dialog of "Exportar a texto", as the grids' export has it:
  /// caption "Exportar a texto", filter "Fichero de texto (*.txt)", without
  /// asking about replacing a file; empty on cancel.
  virtual QString FicheroExportar(QWidget* /*padre*/) { return {}; }

 protected:
  DialogosCalculo() = default;
  DialogosCalculo(const DialogosCalculo&) = default;
  DialogosCalculo& operator=(const DialogosCalculo&) = default;
};

}  // namespace vorsel
