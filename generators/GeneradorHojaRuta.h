// SPDX-License-Identifier: GPL-3.0-or-later
// Appends a random routing to every part.
#pragma once

#include <QString>

namespace vorsel {

class FuenteAleatoria;

/// Times are minutes. The initial values are those of the window.
struct ParametrosHojaRuta {
  int fasesMin = 2;
  int fasesMax = 5;
  double tpMin = 10.0;  ///< set-up time
  double tpMax = 60.0;
  double tuMin = 0.5;   ///< unit time
  double tuMax = 5.0;
};

class GeneradorHojaRuta {
 public:
  /// The number of phases for one draw u: fasesMin + round(u * (fasesMax -
  /// fasesMin)), so the two ends are half as likely as each value between.
  static qint64 NumeroFases(const ParametrosHojaRuta& p, double u);

  /// For every part in table order, appends its phases after the ones it has:
  /// phase 10 * k on a machine drawn among all machines in table order, never
  /// the machine of the phase before; set-up and unit times drawn between
  /// their bounds and rounded to 2 decimals. The draws are taken in this
  /// order: per part the phase count, then per phase the machine draw (again
  /// while it repeats the previous machine), the set-up time and the unit
  /// time. With no machine at all a single phase gets an empty machine code.
  ///
  /// Everything is written in one transaction. With fewer than two machines
  /// a part that draws two or more phases cannot avoid a repeat: then nothing
  /// is written and *error explains why.
  static bool Generar(const ParametrosHojaRuta& p, FuenteAleatoria& azar,
                      QString* error = nullptr, int* anadidas = nullptr);
};

}  // namespace vorsel
