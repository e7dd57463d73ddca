// SPDX-License-Identifier: GPL-3.0-or-later
// A short fingerprint of the problem the rules are compared on, to tell
// whether it has changed since a run over all rules.
#pragma once

#include <QByteArray>
#include <QString>

#include <vorsel/engine/Problema.h>

namespace vorsel {

/// Every value of the problem as the engine reads it, except the rule of
/// each machine: the run over all rules and "Calcular con esta regla" give
/// the machines other rules without changing the problem the rules are
/// compared on. Texts shown only to the user (descriptions, colours) do not
/// count either.
class HuellaProblema {
 public:
  static QByteArray De(const Problema& problema);
  /// The fingerprint of the problem in the open database.
  static bool Leer(QByteArray* huella, QString* error = nullptr);
};

}  // namespace vorsel
