// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/dialogos/DialogoGenerador.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include <limits>

namespace vorsel {

namespace {
// Wide enough for any value a user would type; a spin box needs some range.
constexpr double kLimiteDecimal = 1.0e12;
}  // namespace

// The title is also the caption that MostrarError gives its messages.
DialogoGenerador::DialogoGenerador(const QString& titulo, QWidget* parent) : QDialog(parent) {
  setWindowTitle(titulo);
  setModal(true);
}

QWidget* DialogoGenerador::CrearBotones(const QString& textoAceptar) {
  // The row and its buttons have this dialog as parent, so the dialog owns them and deletes them
  // with it.
  auto* fila = new QWidget(this);
  auto* capa = new QHBoxLayout(fila);
  capa->setContentsMargins(0, 0, 0, 0);
  BitBtn1 = new QPushButton(textoAceptar, fila);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  // As the default button it is pressed by Enter, which goes through accept like a click.
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(tr("&Cancelar"), fila);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  capa->addStretch();
  capa->addWidget(BitBtn1);
  capa->addWidget(BitBtn2);
  // accept is virtual, so a window that overrides it, such as TFormGeneradorHR, checks its values
  // first and can stay open.
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
  return fila;
}

QSpinBox* DialogoGenerador::SpinEntero(const QString& nombre, int valor) {
  // Created without a parent; it gets one when the caller adds it to a layout set on the dialog.
  auto* spin = new QSpinBox;
  spin->setObjectName(nombre);
  // The range is set before the value, otherwise the default range 0 to 99 would clamp it.
  spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  spin->setValue(valor);
  return spin;
}

QDoubleSpinBox* DialogoGenerador::SpinDecimal(const QString& nombre, double valor, double paso) {
  auto* spin = new QDoubleSpinBox;
  spin->setObjectName(nombre);
  // Two decimals and the wide range are set before the value, so it is neither clamped to the
  // default range nor rounded differently afterwards.
  spin->setDecimals(2);
  spin->setRange(-kLimiteDecimal, kLimiteDecimal);
  spin->setSingleStep(paso);
  spin->setValue(valor);
  return spin;
}

void DialogoGenerador::MostrarError(const QString& texto, QWidget* campo) {
  // When avisar_ is set it replaces the message box entirely.
  if (avisar_) avisar_(this, windowTitle(), texto);
  else QMessageBox::warning(this, windowTitle(), texto);
  if (!campo) return;
  campo->setFocus();
  // Only a line edit gets its text selected; a spin box just gets the focus.
  if (auto* linea = qobject_cast<QLineEdit*>(campo)) linea->selectAll();
}

void DialogoGenerador::showEvent(QShowEvent* evento) {
  // The base handler runs first, then the frame, title bar included, is centred on the free area
  // of the screen the window is on.
  QDialog::showEvent(evento);
  if (const QScreen* pantalla = screen()) {
    QRect marco = frameGeometry();
    marco.moveCenter(pantalla->availableGeometry().center());
    move(marco.topLeft());
  }
}

}  // namespace vorsel
