// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs that answer as the calculation window tests say, beside the worked
// example and its database.
#pragma once

#include <QDialog>

#include <functional>

#include "TallerEjemplo.h"
#include "results/calculo/DialogosCalculo.h"

namespace vorsel::prueba {

/// Dialogs that never show: they write down what was asked and shown, and
/// answer as the test says.
class DialogosPrueba : public DialogosCalculo {
 public:
  bool respuesta = true;          ///< the answer to every confirmation
  QStringList preguntas;          ///< confirmation texts, in order
  QStringList avisos;             ///< "Atención" texts, in order
  QStringList errores;            ///< error messages, in order
  QStringList ventanas;           ///< object names of the windows shown modally
  QString fichero;                ///< the text file "chosen"; empty cancels
  QPrinter* impresora = nullptr;  ///< the printer "chosen"; nullptr cancels
  /// Runs in place of the user for each modal window; Accepted by default.
  std::function<int(QDialog*)> alMostrar;

  bool Confirmar(QWidget*, const QString& texto) override {
    preguntas << texto;
    return respuesta;
  }
  bool Atencion(QWidget*, const QString& texto) override {
    avisos << texto;
    return respuesta;
  }
  void Error(QWidget*, const QString& texto) override { errores << texto; }
  QString FicheroTexto(QWidget*) override { return fichero; }
  QPrinter* Impresora(QWidget*) override { return impresora; }
  int Modal(QDialog* ventana) override {
    ventanas << ventana->objectName();
    return alMostrar ? alMostrar(ventana) : int(QDialog::Accepted);
  }
};

}  // namespace vorsel::prueba
