// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Programa.h"

#include <QScreen>

#include "results/calculo/DialogosCalculoQt.h"
#include "shell/AplicacionVorsel.h"
#include "shell/Dialogos.h"
#include "shell/DialogosQt.h"
#include "shell/EjecutorOrdenes.h"
#include "shell/FormMain.h"
#include "shell/OrdenesMain.h"

namespace vorsel {

// Members are built in declaration order, so both dialog objects exist before the window takes
// references to them. They are destroyed in reverse, so the window goes first.
Programa::Programa()
    : dialogosPropios_(std::make_unique<DialogosQt>()),
      dialogosCalculoPropios_(std::make_unique<DialogosCalculoQt>()),
      ventana_(std::make_unique<FormMain>(*dialogosPropios_, *dialogosCalculoPropios_)) {
  // The calculation dialogs can get the window's graphic dialogs only once the window exists.
  dialogosCalculoPropios_->PonerDialogosGraficos(&ventana_->DialogosGraficos());
  AvisarErroresSueltos(*dialogosPropios_);
}

// Here the dialog pointers stay null and the caller's dialogs are used by reference.
Programa::Programa(Dialogos& dialogos, DialogosCalculo& dialogosCalculo)
    : ventana_(std::make_unique<FormMain>(dialogos, dialogosCalculo)) {
  AvisarErroresSueltos(dialogos);
}

// The handler is installed only when the application object is an AplicacionVorsel. It captures
// dialogos by reference, so the dialogs must live as long as the handler is installed. The message
// goes to the active window, or else to the main window.
void Programa::AvisarErroresSueltos(Dialogos& dialogos) {
  // What escapes an event handler is shown like a failed command.
  if (auto* aplicacion = qobject_cast<AplicacionVorsel*>(QCoreApplication::instance())) {
    FormMain* ventana = ventana_.get();
    aplicacion->PonerAvisoError(ventana, [&dialogos, ventana](const QString& texto) {
      dialogos.Error(QApplication::activeWindow() ? QApplication::activeWindow() : ventana, texto);
    });
  }
}

Programa::~Programa() = default;

bool Programa::Arrancar(const QString& carpetaPrograma, const QString& carpetaTrabajo) {
  return ventana_->Arrancar(carpetaPrograma, carpetaTrabajo);
}

// The geometry is set before maximising, so the window also covers the screen where maximising has
// no effect.
void Programa::Mostrar() {
  // The whole screen also where no window manager maximises windows.
  ventana_->setGeometry(ventana_->screen()->availableGeometry());
  ventana_->showMaximized();
}

// The file is opened through the window's command runner, like a command chosen in the window,
// rather than called directly.
void Programa::AbrirFichero(const QString& ruta) {
  ventana_->Ejecutor().Ejecutar([this, ruta] { ventana_->Ordenes().AbrirFichero(ruta); });
}

}  // namespace vorsel
