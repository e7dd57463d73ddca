// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the values typed in the generator windows, with messages that name
// the field that is wrong.
#pragma once

#include <QDate>
#include <QString>

#include "base/Formato.h"
#include "generators/GeneradorHojaRuta.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

/// The routing window as typed: the phase counts come from spin boxes, the
/// times are texts in the user's number format.
struct TextosHojaRuta {
  int fasesMin = 2;
  int fasesMax = 5;
  QString tpMin = QStringLiteral("10");
  QString tpMax = QStringLiteral("60");
  QString tuMin = QStringLiteral("0.5");
  QString tuMax = QStringLiteral("5");
};

class LecturaCampos {
 public:
  /// The labels of the routing window's time boxes, without the colon.
  static QString CampoTPMin();  ///< "Tiempo preparación mínimo"
  static QString CampoTPMax();
  static QString CampoTUMin();
  static QString CampoTUMax();

  // Each reader returns false, with a Spanish message that starts with the
  // field in *error, when the text does not read; the value is then left
  // as it was.

  /// A number in the user's format.
  static bool LeerNumero(const Formato& formato, const QString& campo, const QString& texto, double* valor,
                         QString* error);

  /// The four times, read in the order of the window (set-up minimum and
  /// maximum, unit minimum and maximum); the first bad one gives the error,
  /// and *campoErroneo (if given) its position 0 to 3.
  static bool LeerHojaRuta(const TextosHojaRuta& textos, const Formato& formato, ParametrosHojaRuta* parametros,
                           QString* error, int* campoErroneo = nullptr);

  /// A time of day typed as h:mm:ss or hh:mm:ss (hours 0 to 23), as a
  /// fraction of a day.
  static bool LeerHora(const QString& campo, const QString& texto, double* dia, QString* error);

  /// A date and a time of day as a day count since 30 December 1899.
  static bool LeerFechaHora(const QString& campo, const QDate& fecha, const QString& hora, FechaHora* valor,
                            QString* error);

  /// The day count of midnight of a date.
  static FechaHora DiasDe(const QDate& fecha);
};

}  // namespace vorsel
