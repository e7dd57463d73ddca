// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the values typed in the generator windows, with messages that name
// the field that is wrong.
#pragma once

#include <QDate>
#include <QString>

#include "base/Formato.h"
#include "base/Resultado.h"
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

  /// A number in the user's format; the message starts with the field.
  static Resultado<double> LeerNumero(const Formato& formato, const QString& campo,
                                      const QString& texto);

  /// The four times, read in the order of the window (set-up minimum and
  /// maximum, unit minimum and maximum); the first bad one gives the error,
  /// and *campoErroneo (if given) its position 0 to 3.
  static Resultado<ParametrosHojaRuta> LeerHojaRuta(const TextosHojaRuta& textos,
                                                    const Formato& formato,
                                                    int* campoErroneo = nullptr);

  /// A time of day typed as h:mm:ss or hh:mm:ss (hours 0 to 23), as a
  /// fraction of a day.
  static Resultado<double> LeerHora(const QString& campo, const QString& texto);

  /// A date and a time of day as a day count since 30 December 1899.
  static Resultado<FechaHora> LeerFechaHora(const QString& campo, const QDate& fecha,
                                            const QString& hora);

  /// The day count of midnight of a date.
  static FechaHora DiasDe(const QDate& fecha);
};

}  // namespace vorsel
