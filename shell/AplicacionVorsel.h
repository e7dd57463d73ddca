// SPDX-License-Identifier: GPL-3.0-or-later
// The application object of the program: its names, Qt's own texts in
// Spanish, and a last guard for an exception that escapes an event handler.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace vorsel {

class AplicacionVorsel : public QApplication {
  Q_OBJECT

 public:
  AplicacionVorsel(int& argc, char** argv);

  /// Every command catches its own failures (EjecutorOrdenes); whatever
  /// still escapes an event handler (a button of a modal window, a timer)
  /// is shown in a message box here instead of ending the program.
  bool notify(QObject* receptor, QEvent* evento) override;

 private:
  QTranslator traduccionQt_;
};

}  // namespace vorsel
