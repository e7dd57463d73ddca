// SPDX-License-Identifier: GPL-3.0-or-later
// A label drawn as a link (blue, underlined, pointing-hand pointer) that
// reports a press of the mouse button.
#pragma once

#include <QLabel>

namespace vorsel {

class EtiquetaEnlace : public QLabel {
  Q_OBJECT

 public:
  explicit EtiquetaEnlace(const QString& texto, QWidget* parent = nullptr);

 signals:
  /// The left mouse button was pressed on the label.
  void pulsada();

 protected:
  void mousePressEvent(QMouseEvent* evento) override;
};

}  // namespace vorsel
