// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SelectorColor.h"

#include "shell/Dialogos.h"

namespace vorsel {

// Only an accepted choice updates ultimo_, so after a cancel the next dialog reopens on the
// previous colour.
std::optional<QColor> SelectorColor::Elegir(QWidget* padre) {
  const auto elegido = dialogos_.Color(padre, ultimo_);
  if (elegido) ultimo_ = *elegido;
  return elegido;
}

}  // namespace vorsel
