// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Preferencias.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vorsel {

namespace {
const QString kCarpetaFicheros = QStringLiteral("dialogos/carpeta");
}  // namespace

QString Preferencias::CarpetaFicheros() {
  const QString carpeta = QSettings().value(kCarpetaFicheros).toString();
  return !carpeta.isEmpty() && QDir(carpeta).exists() ? carpeta : QString();
}

void Preferencias::RecordarFichero(const QString& ruta) {
  if (ruta.isEmpty()) return;
  QSettings().setValue(kCarpetaFicheros, QFileInfo(ruta).absolutePath());
}

}  // namespace vorsel
