// SPDX-License-Identifier: GPL-3.0-or-later
// The window "¿Por qué esta?": why a rule chose the operation a start event
// began.
#pragma once

#include <QDialog>

namespace vorsel {

class PanelDecision;

class VentanaPorQueEsta : public QDialog {
  Q_OBJECT

 public:
  explicit VentanaPorQueEsta(QWidget* parent = nullptr);
  PanelDecision* Panel() const { return panel_; }

 private:
  PanelDecision* panel_ = nullptr;
};

}  // namespace vorsel
