// SPDX-License-Identifier: GPL-3.0-or-later
// The number and date-time texts that charts write on their marks and axes.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

class FormatoGrafico {
 public:
  /// The number in the form "#,##0.###": a thousands separator every three
  /// integer digits, at least one integer digit and at most three decimals
  /// (rounded, trailing zeros dropped), with the separators of locale. A
  /// value that rounds to zero is written without a sign.
  static QString TextoMarca(double valor, const QLocale& locale = QLocale());

  /// A day count written with a QDateTime format such as "dd/MM/yy hh:mm".
  /// The day count is first rounded to the millisecond, so that a value a
  /// hair below a whole minute shows that minute.
  static QString TextoFechaHora(FechaHora dias, const QString& formato);

  /// A day count as a date and time (no time zone), to the millisecond.
  static QDateTime FechaHoraDeDias(FechaHora dias);
  /// A date and time back to a day count.
  static FechaHora DiasDeFechaHora(const QDateTime& fechaHora);

  /// The date-time format of the charts' time axes.
  static QString FormatoEjeFechaHora();  ///< "dd/MM/yy hh:mm"
};

}  // namespace vorsel
