// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation commands' dialogs as the user sees them.
#pragma once

#include "results/calculo/DialogosCalculo.h"

namespace vorsel {

class DialogosCompartidos;

class DialogosCalculoQt : public DialogosCalculo {
 public:
  /// The print dialog is the charts' one, which the main window owns; until
  /// it is given, printing is cancelled.
  void PonerDialogosGraficos(DialogosCompartidos* graficos) { graficos_ = graficos; }

  bool Confirmar(QWidget* padre, const QString& texto) override;
  bool Atencion(QWidget* padre, const QString& texto) override;
  void Error(QWidget* padre, const QString& texto) override;
  QString FicheroTexto(QWidget* padre) override;
  QPrinter* Impresora(QWidget* padre) override;
  int Modal(QDialog* ventana) override;
  void Informacion(QWidget* padre, const QString& titulo, const QString& texto) override;
  QString FicheroExportar(QWidget* padre) override;

 private:
  DialogosCompartidos* graficos_ = nullptr;
};

}  // namespace vorsel
