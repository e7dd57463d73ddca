// SPDX-License-Identifier: GPL-3.0-or-later
// The ten-line summary written after every calculation.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vorsel {

class Formato;
class ObservadorCalculo;
struct EstadoCalculo;

class Resumen {
 public:
  /// The ten lines from the figures in estado. Labels are right-aligned to 29
  /// characters and followed by a tab (the first line has no tab after its
  /// label), so that the values line up in a fixed-pitch font. numMaquinas is
  /// the number of rows of Maquinas; the occupation is cargaTotal / duracion /
  /// numMaquinas in percent, written "-" when either divisor is 0.
  /// The average occupation of the machines in percent, rounded to 2
  /// decimals: cargaTotal / duracion / numMaquinas x 100. Nothing when the
  /// schedule has length 0 or the shop has no machines.
  static std::optional<double> OcupacionPorcentaje(const EstadoCalculo& estado, int numMaquinas);

  static QStringList Lineas(const EstadoCalculo& estado, int numMaquinas, const Formato& formato);

  /// The number of rows of Maquinas.
  static bool ContarMaquinas(int* numMaquinas, QString* error = nullptr);

  /// After a calculation: raises the experiment number, counts the deliveries,
  /// works out the length and occupation, writes the lines into
  /// estado->informacion and shows them; in the run over all rules also sends
  /// them to the repository.
  static bool EscribirResumen(EstadoCalculo* estado, ObservadorCalculo* observador,
                              bool todasLasReglas, int indice, const Formato& formato,
                              QString* error = nullptr);
};

}  // namespace vorsel
