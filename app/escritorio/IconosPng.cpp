// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files for the desktop's icon theme:
//   vorsel-iconos-png CARPETA LADO...
// leaves CARPETA/<LADO>x<LADO>/apps/vorsel.png for every side given.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "about/IconoVorsel.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: vorsel-iconos-png CARPETA LADO...\n");
    return 2;
  }
  // Drawing needs no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  const QDir raiz(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    const int lado = std::atoi(argv[i]);
    const QString carpeta = QStringLiteral("%1x%1/apps").arg(lado);
    const QString ruta = raiz.filePath(carpeta + QStringLiteral("/vorsel.png"));
    if (lado <= 0 || !raiz.mkpath(carpeta) || !vorsel::IconoVorsel::Imagen(lado).save(ruta, "PNG")) {
      std::fprintf(stderr, "no se ha podido escribir el icono de %s píxeles en %s\n", argv[i],
                   qPrintable(ruta));
      return 1;
    }
  }
  return 0;
}
