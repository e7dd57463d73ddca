// SPDX-License-Identifier: GPL-3.0-or-later
// The words with which a dispatch decision is explained: the rule's
// direction, the unit of its values, each value and the reason of the choice.
#pragma once

#include <QString>

#include <vorsel/engine/Decision.h>
#include <vorsel/engine/ReglaSecuenciacion.h>

namespace vorsel {

class Formato;

class TextosDecision {
 public:
  /// "Elige el menor valor", "Elige el mayor valor" or "Elige al azar".
  static QString Sentido(SentidoRegla sentido);

  /// The unit of a rule's values as a column heading shows it: "min",
  /// "fecha", "días − min"...; empty for rule 1.
  static QString Unidad(UnidadRegla unidad);

  /// A value in its unit: a date for dates, otherwise the number in the
  /// general format followed by the unit ("3,5 min"); "+∞", "−∞" and
  /// "indefinido (0/0)" for the quotients that have no finite value; empty
  /// for rule 1.
  static QString Valor(double valor, UnidadRegla unidad, const Formato& formato);

  /// The reason in one sentence: "Menor valor (3,5 min)", "Mayor valor
  /// (...)", "Empate: gana la primera posición de la cola", "Ningún valor
  /// mejora el inicial: gana la posición 1" or "Elegida al azar".
  static QString Motivo(const Decision& decision, const Formato& formato);
};

}  // namespace vorsel
