// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every kept input of every target (the seeds and each input that once
// made a reader crash or hang) through the same contract checks as the fuzzers.
// Usage: repetir-casos-fuzz CARPETA_CASOS
#include "Objetivos.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdint>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Uso: repetir-casos-fuzz CARPETA_CASOS\n");
    return 2;
  }
  vorsel::fuzz::Preparar();
  const QDir raiz(QString::fromLocal8Bit(argv[1]));
  int casos = 0;
  for (const QString& objetivo : raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    const QDir carpeta(raiz.filePath(objetivo));
    for (const QString& nombre : carpeta.entryList(QDir::Files, QDir::Name)) {
      QFile f(carpeta.filePath(nombre));
      if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "No se puede leer %s\n", qPrintable(f.fileName()));
        vorsel::fuzz::Terminar();
        return 1;
      }
      const QByteArray bytes = f.readAll();
      if (!vorsel::fuzz::Probar(objetivo.toStdString(),
                                reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size()))) {
        std::fprintf(stderr, "Objetivo desconocido: %s\n", qPrintable(objetivo));
        vorsel::fuzz::Terminar();
        return 1;
      }
      ++casos;
    }
  }
  vorsel::fuzz::Terminar();
  std::printf("%d casos repetidos sin fallos\n", casos);
  return casos > 0 ? 0 : 1;
}
