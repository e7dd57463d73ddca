// SPDX-License-Identifier: GPL-3.0-or-later
// Number and date texts in the user's regional settings.
#pragma once

#include "base/Resultado.h"

#include <vorsel/engine/Tiempo.h>

#include <QChar>
#include <QLocale>
#include <QString>

namespace vorsel {

/// The regional settings with which numbers and dates are written and read:
/// a locale, optionally with its decimal separator replaced (QLocale has no
/// setter for it, so the texts are built with a point and then rewritten).
///
/// A QLocale converts implicitly, so `Formato(QLocale("es_ES"))` and a plain
/// `QLocale` argument both work; `Formato()` follows QLocale's default.
class Formato {
 public:
  Formato(const QLocale& locale = QLocale());  // NOLINT: implicit on purpose
  Formato(const QLocale& locale, QChar separadorDecimal);

  const QLocale& Locale() const { return locale_; }

  /// General number format: the shortest text with at most 15 significant
  /// digits; fixed notation when the decimal exponent is between -4 and 14,
  /// otherwise mantissa, "E" and the exponent without plus sign or leading
  /// zeros (1E-5, 1E15); no trailing zeros, no bare separator, no thousands
  /// separators. Infinities and NaN are written INF, -INF and NAN.
  QString TextoNumero(double x) const;

  /// Plain decimal, with a minus sign when negative.
  static QString TextoEntero(qint64 n);

  /// An optional sign followed by decimal digits, within the 32-bit range.
  static Resultado<qint32> LeerEntero(QStringView texto);

  /// The forms TextoNumero writes, with this separator: optional sign, digits
  /// with an optional decimal part, optional exponent. Thousands separators,
  /// the other decimal separator, blanks and empty text are refused.
  Resultado<double> LeerNumero(QStringView texto) const;

  /// The short date, a blank and the long time (without time zone); the time
  /// is left out when the value falls exactly on midnight.
  QString TextoFechaHora(FechaHora dias) const;

  /// As TextoFechaHora, but the date is left out when the value is less than
  /// one day (0 <= dias < 1), so durations read as times. The value 0 gives
  /// the midnight time rather than an empty text.
  QString TextoFechaHoraExportada(FechaHora dias) const;

  /// A date in the short date format, optionally followed by a blank and a
  /// time (the long time format, or hours and minutes with optional seconds
  /// on the 24-hour clock). A date alone is midnight.
  Resultado<FechaHora> LeerFechaHora(const QString& texto) const;

  /// The short date format used above: the locale's, with a two-digit year
  /// widened to four digits so that every date can be read back.
  QString FormatoFecha() const;
  /// The long time format used above: the locale's, without time zone.
  QString FormatoHora() const;
  /// What the user is asked to type, e.g. "dd/mm/aaaa hh:mm:ss".
  QString PlantillaFechaHora() const;

 private:
  QString CambiaSeparador(QString texto) const;

  QLocale locale_;
  QChar separador_;
};

}  // namespace vorsel
