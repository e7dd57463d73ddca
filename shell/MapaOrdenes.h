// SPDX-License-Identifier: GPL-3.0-or-later
// Which command each menu item, tool button, pop-up menu and grid button of
// the main window runs. This is the one place where commands are wired.
#pragma once

namespace vorsel {

class FormMain;

namespace MapaOrdenes {

/// Connects every command of the window to what starts it, each through the
/// window's command runner. A new command is one more line here (and, for a
/// menu item, one more action in AccionesMain).
void Conectar(FormMain& ventana);

}  // namespace MapaOrdenes

}  // namespace vorsel
