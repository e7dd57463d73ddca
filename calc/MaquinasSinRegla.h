// SPDX-License-Identifier: GPL-3.0-or-later
// The machines that would never start anything: their rule is empty, 0 or
// not one of the sixteen. The window asks before calculating with them and
// vorsel-cli warns; both through this one check.
#pragma once

#include <QString>
#include <QStringList>

namespace vorsel {

class MaquinasSinRegla {
 public:
  /// The codes of those machines, in table order (an empty code reads as
  /// the empty text). False, with *error, when Maquinas cannot be read.
  static bool Buscar(QStringList* codigos, QString* error = nullptr);

  /// "Las máquinas M2, M5 no tienen una regla de secuenciación válida: sus
  /// colas no avanzarán." (one machine: "La máquina M2 no tiene ...: su cola
  /// no avanzará."). Empty when codigos is.
  static QString Aviso(const QStringList& codigos);

  /// The window's question: the warning and "¿Calcular de todos modos?".
  static QString Pregunta(const QStringList& codigos);
};

}  // namespace vorsel
