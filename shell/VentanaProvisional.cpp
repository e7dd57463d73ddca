// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VentanaProvisional.h"

namespace vorsel {

// Only names and titles the dialog; it gets no children or layout, so it shows empty.
VentanaProvisional::VentanaProvisional(const QString& nombre, const QString& titulo, QWidget* parent)
    : QDialog(parent) {
  setObjectName(nombre);
  setWindowTitle(titulo);
}

}  // namespace vorsel
