// SPDX-License-Identifier: GPL-3.0-or-later
// Appends numbered machines to Maquinas.
#pragma once

#include <QList>
#include <QString>

#include "db/Esquema.h"

namespace vorsel {

struct ParametrosMaquinas {
  int numero = 0;      ///< machines to add; nothing happens when <= 0
  int idReglaSec = 0;  ///< rule of every new machine; 0 means no rule
};

class GeneradorMaquinas {
 public:
  /// Appends p.numero machines with the first free codes "M1", "M2", ...
  /// (gaps first), an empty description, rule p.idReglaSec and machine number
  /// 0, all in one transaction. *anadidas (if given) gets the number written.
  static bool Generar(const ParametrosMaquinas& p, QString* error = nullptr,
                      int* anadidas = nullptr);

  /// The rows of ReglasSec by id, for the list the user picks a rule from.
  static bool LeerReglas(QList<ReglaSecInicial>* reglas, QString* error = nullptr);
};

}  // namespace vorsel
