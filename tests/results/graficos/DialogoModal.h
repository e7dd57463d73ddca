// SPDX-License-Identifier: GPL-3.0-or-later
// Answering a modal dialog from a test: the answer runs once the dialog is
// showing, from the dialog's own event loop.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

namespace vorsel::prueba {

/// When the next modal dialog of type D opens, runs respuesta on it. The
/// answer should accept or reject the dialog. Gives up after two seconds.
template <typename D>
void AlAbrirse(std::function<void(D*)> respuesta) {
  auto intentos = std::make_shared<int>(0);
  auto comprobar = std::make_shared<std::function<void()>>();
  *comprobar = [respuesta, intentos, comprobar] {
    if (auto* d = qobject_cast<D*>(QApplication::activeModalWidget())) {
      respuesta(d);
      *comprobar = nullptr;  // breaks the cycle
      return;
    }
    if (++*intentos < 200) QTimer::singleShot(10, *comprobar);
    else *comprobar = nullptr;
  };
  QTimer::singleShot(0, *comprobar);
}

}  // namespace vorsel::prueba
