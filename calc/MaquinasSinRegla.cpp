// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MaquinasSinRegla.h"

#include "db/PuenteMotor.h"

#include <vorsel/engine/ReglaSecuenciacion.h>

namespace vorsel {

bool MaquinasSinRegla::Buscar(QStringList* codigos, QString* error) {
  // The machines as the engine reads them, so that the check and the
  // calculation never disagree.
  std::vector<FilaMaquina> maquinas;
  // When Maquinas cannot be read, *codigos keeps its old value, since the list is built apart and
  // assigned only at the end.
  if (!PuenteMotor::LeerMaquinas(&maquinas, error)) return false;
  QStringList sin;
  for (const FilaMaquina& m : maquinas)
    if (!EsReglaValida(m.idReglaSec.value_or(0))) sin << QString::fromStdString(m.codMaquina.value_or(std::string()));
  *codigos = sin;
  return true;
}

QString MaquinasSinRegla::Aviso(const QStringList& codigos) {
  // No codes gives the empty text, so a caller can test isEmpty() to decide whether to warn.
  if (codigos.isEmpty()) return {};
  if (codigos.size() == 1)
    return QStringLiteral("La máquina %1 no tiene una regla de secuenciación válida: su cola no avanzará.")
        .arg(codigos.first());
  // Two or more codes use the plural wording, joined with ", " in the order Buscar gave them.
  return QStringLiteral("Las máquinas %1 no tienen una regla de secuenciación válida: sus colas no avanzarán.")
      .arg(codigos.join(QStringLiteral(", ")));
}

QString MaquinasSinRegla::Pregunta(const QStringList& codigos) {
  // Built on Aviso, so the question always carries the same wording as the warning.
  return Aviso(codigos) + QStringLiteral(" ¿Calcular de todos modos?");
}

}  // namespace vorsel
