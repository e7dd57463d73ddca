// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Preferencias.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vorsel {

namespace {
const QString kCarpetaFicheros = QStringLiteral("dialogos/carpeta");

/// The organisation of the preferences file: the program itself when it
/// names none, so that the file is Vorsel/Vorsel.conf in the user's
/// configuration folder, beside the settings file.
QString Organizacion() {
  const QString organizacion = QCoreApplication::organizationName();
  return organizacion.isEmpty() ? QCoreApplication::applicationName() : organizacion;
}
}  // namespace

QString Preferencias::CarpetaFicheros() {
  const QSettings preferencias(Organizacion(), QCoreApplication::applicationName());
  const QString carpeta = preferencias.value(kCarpetaFicheros).toString();
  return !carpeta.isEmpty() && QDir(carpeta).exists() ? carpeta : QString();
}

void Preferencias::RecordarFichero(const QString& ruta) {
  if (ruta.isEmpty()) return;
  QSettings preferencias(Organizacion(), QCoreApplication::applicationName());
  preferencias.setValue(kCarpetaFicheros, QFileInfo(ruta).absolutePath());
}

}  // namespace vorsel
