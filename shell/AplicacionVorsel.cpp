// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AplicacionVorsel.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>

#include <new>
#include <stdexcept>

namespace vorsel {

AplicacionVorsel::AplicacionVorsel(int& argc, char** argv) : QApplication(argc, argv) {
  // The user's folders are named after the program alone: ~/.config/Vorsel
  // and ~/.local/share/Vorsel (no organisation folder above them).
  setApplicationName(QStringLiteral("Vorsel"));
  // Qt's own dialogs and buttons in Spanish, whatever the system language.
  if (traduccionQt_.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(&traduccionQt_);
}

bool AplicacionVorsel::notify(QObject* receptor, QEvent* evento) {
  QString mensaje;
  try {
    return QApplication::notify(receptor, evento);
  } catch (const std::bad_alloc&) {
    mensaje = tr("No hay memoria suficiente para terminar lo que estaba haciendo.");
  } catch (const std::exception& e) {
    mensaje = tr("Se ha producido un error: %1").arg(QString::fromUtf8(e.what()));
  } catch (...) {
    mensaje = tr("Se ha producido un error desconocido.");
  }
  // Shown once this event is over; the program goes on.
  QTimer::singleShot(0, this, [this, mensaje] {
    const QString texto = mensaje + tr("\nPuede seguir trabajando.");
    if (contextoAviso_ && aviso_) aviso_(texto);
    else QMessageBox::critical(activeWindow(), applicationName(), texto);
  });
  return false;
}

void AplicacionVorsel::PonerAvisoError(QObject* contexto, AvisoError aviso) {
  contextoAviso_ = contexto;
  aviso_ = contexto ? std::move(aviso) : AvisoError();
}

}  // namespace vorsel
