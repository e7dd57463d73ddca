// SPDX-License-Identifier: GPL-3.0-or-later
// What the four generator windows share: the confirm and cancel buttons,
// spin boxes without practical bounds, opening centred on the screen and
// showing a wrong value without closing.
#pragma once

#include <QDialog>
#include <functional>

class QDoubleSpinBox;
class QPushButton;
class QSpinBox;

namespace vorsel {

class DialogoGenerador : public QDialog {
  Q_OBJECT

 public:
  explicit DialogoGenerador(const QString& titulo, QWidget* parent = nullptr);

  /// Shows a wrong value to the user: the window, its caption and the text.
  /// The main window passes its own notices; without them a message box.
  using Avisar = std::function<void(QWidget* padre, const QString& titulo, const QString& texto)>;
  void PonerAvisar(Avisar avisar) { avisar_ = std::move(avisar); }

 protected:
  /// The button row: BitBtn1 with textoAceptar closes with OK, BitBtn2
  /// "&Cancelar" closes with Cancel.
  QWidget* CrearBotones(const QString& textoAceptar);

  /// An integer spin box over the whole int range.
  static QSpinBox* SpinEntero(const QString& nombre, int valor);
  /// A decimal spin box with two decimals and the given step.
  static QDoubleSpinBox* SpinDecimal(const QString& nombre, double valor, double paso);

  /// Shows texto (see PonerAvisar), then puts the focus on campo with its
  /// text selected, so that the user can correct it; the window stays open.
  void MostrarError(const QString& texto, QWidget* campo);

  void showEvent(QShowEvent* evento) override;

  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

 private:
  Avisar avisar_;
};

}  // namespace vorsel
