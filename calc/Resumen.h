// SPDX-License-Identifier: GPL-3.0-or-later
// The ten-line summary written after every calculation.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "calc/MedidasPrograma.h"

namespace vorsel {

class Formato;
class ObservadorCalculo;
struct EstadoCalculo;

class Resumen {
 public:
  /// The ten lines from the figures in estado. Labels are right-aligned to 29
  /// characters and followed by a tab (the first line has no tab after its
  /// label), so that the values line up in a fixed-pitch font. An occupation
  /// without meaning is written "-".
  static QStringList Lineas(const EstadoCalculo& estado, const Formato& formato);

  /// After a calculation: raises the experiment number, takes the figures
  /// of the calculation (medidas, finesPedidos) into estado, writes the lines
  /// into estado->informacion and shows them; in the run over all rules also
  /// sends them to the repository.
  static void EscribirResumen(EstadoCalculo* estado, Medidas medidas, std::vector<FinPedido> finesPedidos,
                              ObservadorCalculo* observador, bool todasLasReglas, int indice,
                              const Formato& formato);
};

}  // namespace vorsel
