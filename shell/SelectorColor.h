// SPDX-License-Identifier: GPL-3.0-or-later
// The colour dialog shared by every window: it opens on the colour last
// chosen in it (black before any choice).
#pragma once

#include <QColor>
#include <optional>

class QWidget;

namespace vorsel {

class Dialogos;

class SelectorColor {
 public:
  explicit SelectorColor(Dialogos& dialogos) : dialogos_(dialogos) {}

  /// Shows the dialog on the last colour; the chosen colour becomes the
  /// last one. Nothing when the user cancels.
  std::optional<QColor> Elegir(QWidget* padre);

 private:
  Dialogos& dialogos_;
  QColor ultimo_ = Qt::black;
};

}  // namespace vorsel
