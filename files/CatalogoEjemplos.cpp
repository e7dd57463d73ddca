// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CatalogoEjemplos.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vorsel {

const QList<Ejemplo>& CatalogoEjemplos::Ejemplos() {
  static const QList<Ejemplo> ejemplos = {
      {QStringLiteral("taller-4-maquinas.tlx"), QStringLiteral("Taller de 4 máquinas con lotes y preparaciones"), {}},
      {QStringLiteral("entregas-frente-a-fifo.tlx"), QStringLiteral("Reglas de fecha de entrega frente a FIFO"), {}},
      {QStringLiteral("spt-flujo-y-retraso.tlx"), QStringLiteral("SPT: tiempo de flujo frente a retraso"), {}},
      {QStringLiteral("ft06.txt"), QStringLiteral("ft06: Fisher y Thompson, 6 × 6"), 55},
      {QStringLiteral("ft10.txt"), QStringLiteral("ft10: Fisher y Thompson, 10 × 10"), 930},
      {QStringLiteral("ft20.txt"), QStringLiteral("ft20: Fisher y Thompson, 20 × 5"), 1165},
      {QStringLiteral("la01.txt"), QStringLiteral("la01: Lawrence, 10 × 5"), 666},
      {QStringLiteral("ta01.txt"), QStringLiteral("ta01: Taillard, 15 × 15"), 1231},
  };
  return ejemplos;
}

QString CatalogoEjemplos::Carpeta(const QString& carpetaPrograma) {
  const QDir programa(carpetaPrograma.isEmpty() ? QCoreApplication::applicationDirPath() : carpetaPrograma);
  for (const QString& candidata :
       {programa.filePath(QStringLiteral("ejemplos")), programa.filePath(QStringLiteral("../share/vorsel/ejemplos"))})
    if (QFileInfo(candidata).isDir()) return QDir(candidata).absolutePath();
  return {};
}

}  // namespace vorsel
