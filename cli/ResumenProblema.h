// SPDX-License-Identifier: GPL-3.0-or-later
// The row counts of a problem, as the commands print them.
#pragma once

#include "db/DatosProblema.h"

#include <QStringList>

namespace vorsel::cli {

/// "Máquinas: 2", "Piezas: 1", "HojaRuta: 2", "Pedidos: 1".
inline QStringList ResumenProblema(const DatosProblema& d) {
  return {QStringLiteral("Máquinas: %1").arg(d.maquinas.size()),
          QStringLiteral("Piezas: %1").arg(d.piezas.size()),
          QStringLiteral("HojaRuta: %1").arg(d.hojaRuta.size()),
          QStringLiteral("Pedidos: %1").arg(d.pedidos.size())};
}

}  // namespace vorsel::cli
