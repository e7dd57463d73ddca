// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation commands' dialogs as the user sees them.
#pragma once

#include "results/calculo/DialogosCalculo.h"

namespace vorsel {

class DialogosCalculoQt : public DialogosCalculo {
 public:
  bool Confirmar(QWidget* padre, const QString& texto) override;
  bool Atencion(QWidget* padre, const QString& texto) override;
  void Error(QWidget* padre, const QString& texto) override;
  QString FicheroTexto(QWidget* padre) override;
  QPrinter* Impresora(QWidget* padre) override;
  int Modal(QDialog* ventana) override;
  void Informacion(QWidget* padre, const QString& titulo, const QString& texto) override;
  QString FicheroExportar(QWidget* padre) override;
};

}  // namespace vorsel
