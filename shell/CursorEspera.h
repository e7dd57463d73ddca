// SPDX-License-Identifier: GPL-3.0-or-later
// The wait cursor for as long as the object lives: put around the work of a
// command, after its dialogs, so that no dialog shows the wait cursor and an
// error unwinding the command always takes it away.
#pragma once

#include <QApplication>
#include <QCursor>

namespace vorsel {

class CursorEspera {
 public:
  CursorEspera() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~CursorEspera() { QApplication::restoreOverrideCursor(); }
  CursorEspera(const CursorEspera&) = delete;
  CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace vorsel
