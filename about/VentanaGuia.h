// SPDX-License-Identifier: GPL-3.0-or-later
// The window of "&Ayuda > &Guía de uso": the user's guide, read from the
// files installed with the program, without a web browser.
#pragma once

#include <QDialog>

class QTextBrowser;

namespace vorsel {

class VentanaGuia : public QDialog {
  Q_OBJECT

 public:
  explicit VentanaGuia(QWidget* parent = nullptr);

  /// The guide's page: "../share/vorsel/guia/guia.md" from the program's
  /// folder (the build folder and any install prefix), else
  /// "vorsel/guia/guia.md" in the system's data folders. Empty when there
  /// is none.
  static QString RutaGuia();

  /// Shows the guide in a window of padre, made the first time and brought
  /// to the front afterwards.
  static VentanaGuia* Mostrar(QWidget* padre);

  QTextBrowser* Navegador() const { return navegador_; }

 private:
  QTextBrowser* navegador_ = nullptr;
};

}  // namespace vorsel
