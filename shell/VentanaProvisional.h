// SPDX-License-Identifier: GPL-3.0-or-later
// A resident window kept from start-up to the end of the run, empty until
// the window that belongs in its place is built.
#pragma once

#include <QDialog>

namespace vorsel {

class VentanaProvisional : public QDialog {
  Q_OBJECT

 public:
  VentanaProvisional(const QString& nombre, const QString& titulo, QWidget* parent = nullptr);
};

}  // namespace vorsel
