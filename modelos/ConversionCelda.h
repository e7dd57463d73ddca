// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of grid cells: a value shown in the user's regional format, a typed
// text read back into a value, and the value bound to the database.
#pragma once

#include <QString>
#include <QVariant>

#include "modelos/ColumnaModelo.h"
#include "base/Formato.h"

namespace vorsel {

class ConversionCelda {
 public:
  /// The text shown for a program value: reals in the general number format,
  /// date-times as short date and long time, booleans True / False, null empty.
  static QString Texto(const QVariant& valor, TipoColumna tipo, const Formato& formato);

  /// Reads what the user typed into a cell of columna into *valor. An empty
  /// text is a null value. A text that does not convert, or a text longer
  /// than the column allows, returns false with a Spanish message in *error
  /// that names the column and the form expected.
  static bool Leer(const QString& texto, const ColumnaModelo& columna, const Formato& formato, QVariant* valor,
                   QString* error);

  /// The value to bind for the database: date-times as whole milliseconds,
  /// booleans as 0 / 1, null stays null.
  static QVariant Almacenado(const QVariant& valor, TipoColumna tipo);

  /// What the user is asked to type in a column of this type, e.g.
  /// "un número entero, como 12".
  static QString FormaEsperada(TipoColumna tipo, const Formato& formato);
};

}  // namespace vorsel
