// SPDX-License-Identifier: GPL-3.0-or-later
// The application object of the program: its names, Qt's own texts in
// Spanish, and a last guard for an exception that escapes an event handler.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <functional>

namespace vorsel {

class AplicacionVorsel : public QApplication {
  Q_OBJECT

 public:
  AplicacionVorsel(int& argc, char** argv);

  /// Every command catches its own failures (EjecutorOrdenes); whatever
  /// still escapes an event handler (a button of a modal window, a timer)
  /// is shown here instead of ending the program: through the notices the
  /// main window gives while it lives, else in a message box.
  bool notify(QObject* receptor, QEvent* evento) override;

  using AvisoError = std::function<void(const QString& texto)>;
  void PonerAvisoError(QObject* contexto, AvisoError aviso);

 private:
  QTranslator traduccionQt_;
  QPointer<QObject> contextoAviso_;
  AvisoError aviso_;
};

}  // namespace vorsel
