// SPDX-License-Identifier: GPL-3.0-or-later
// One point of a chart series, as the program adds it.
#pragma once

#include <QColor>
#include <QString>

namespace vorsel {

struct PuntoGrafico {
  double x = 0;       ///< key: a position, a number or a day count
  double valor = 0;   ///< value: bar height or line height
  QString etiqueta;   ///< axis label of the point; may be empty
  QColor color;       ///< invalid: the series' automatic colour
  int orden = 0;      ///< 0, 1, 2... in the order the points were added
};

}  // namespace vorsel
