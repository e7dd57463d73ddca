// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the program as Qt's message boxes and file and colour
// dialogs.
#pragma once

#include "shell/Dialogos.h"

namespace vorsel {

class DialogosQt : public Dialogos {
 public:
  DialogosQt() = default;

  bool Confirmar(QWidget* padre, const QString& texto) override;
  void ErrorBaseDatos(QWidget* padre, const QString& detalle) override;
  void Error(QWidget* padre, const QString& texto) override;
  void Advertencia(QWidget* padre, const QString& titulo, const QString& texto) override;
  void Informacion(QWidget* padre, const QString& titulo, const QString& texto) override;
  QString FicheroAbrir(QWidget* padre, const QString& titulo, const QString& filtro) override;
  QString FicheroGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                         const QString& sufijo) override;
  std::optional<QColor> Color(QWidget* padre, const QColor& inicial) override;
};

}  // namespace vorsel
