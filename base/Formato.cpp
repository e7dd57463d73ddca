// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Formato.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>
#include <QTime>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vorsel {

namespace {

// Milliseconds per day as a 64-bit integer, so that the products and divisions in DescomponeFecha
// and LeerFechaHora stay in qint64.
constexpr qint64 kMsDia = static_cast<qint64>(kMilisegundosPorDia);
// Beyond this many days (about 2.7 million years) a value is no date; it is
// written as a number instead of overflowing the millisecond arithmetic.
constexpr double kDiasMaximos = 1e9;

// The day that a FechaHora of 0 stands for; day counts run forward and backward from it. It is
// built on first use as a function-local static.
const QDate& Epoca() {
  static const QDate epoca(1899, 12, 30);
  return epoca;
}

// Only the ASCII digits 0 to 9 count, so digits from other scripts, which QChar::isDigit would
// accept, are refused by both readers.
bool EsDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Calls f(fragment, quoted) for each run of a QDateTime format, so that text
// inside single quotes is never taken for a field.
template <typename F>
void RecorreFormato(const QString& formato, F f) {
  // A quoted run goes from its opening quote through the next quote, both included; an unclosed
  // quote runs to the end. An unquoted run is a stretch of one repeated character. For example,
  // "dd 'de' MMMM" gives "dd", " ", "'de'" (quoted), " " and "MMMM", so "yyyy" always reaches f
  // whole.
  qsizetype i = 0;
  while (i < formato.size()) {
    if (formato[i] == QLatin1Char('\'')) {
      qsizetype fin = formato.indexOf(QLatin1Char('\''), i + 1);
      if (fin < 0) fin = formato.size() - 1;
      f(formato.mid(i, fin - i + 1), true);
      i = fin + 1;
    } else {
      qsizetype fin = i + 1;
      while (fin < formato.size() && formato[fin] == formato[i]) ++fin;
      f(formato.mid(i, fin - i), false);
      i = fin;
    }
  }
}

// Splits a day count into a date and a time of day on the millisecond grid.
void DescomponeFecha(FechaHora dias, QDate* fecha, QTime* hora) {
  const qint64 ms = DiasAMilisegundos(dias);
  // C++ division truncates toward zero, so a negative ms leaves a negative remainder. The
  // correction below turns the split into a floor. For example, -0.25 days gives -21600000 ms: dia
  // 0 and resto -21600000 become dia -1 and resto 64800000, which is 18:00 on the day before the
  // epoch.
  qint64 dia = ms / kMsDia;
  qint64 resto = ms % kMsDia;
  if (resto < 0) {
    resto += kMsDia;
    --dia;
  }
  *fecha = Epoca().addDays(dia);
  *hora = QTime::fromMSecsSinceStartOfDay(static_cast<int>(resto));
}

}  // namespace

Formato::Formato(const QLocale& locale)
    : locale_(locale), separador_(locale.decimalPoint().isEmpty() ? QLatin1Char('.')
                                                                  : locale.decimalPoint().at(0)) {}

Formato::Formato(const QLocale& locale, QChar separadorDecimal)
    : locale_(locale), separador_(separadorDecimal) {}

// Only applied to QString::number output, whose single '.' is the decimal point, so replacing
// every point touches nothing else.
QString Formato::CambiaSeparador(QString texto) const {
  texto.replace(QLatin1Char('.'), separador_);
  return texto;
}

QString Formato::TextoNumero(double x) const {
  if (std::isnan(x)) return QStringLiteral("NAN");
  if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
  // -0 compares equal to 0, so it is written "0" and never "-0".
  if (x == 0) return QStringLiteral("0");  // also for -0
  // 'g' with 15 digits already picks fixed notation exactly when the decimal
  // exponent lies in [-4, 14] and drops trailing zeros; only the exponent's
  // spelling ("e-05", "e+15") and the separator need rewriting.
  const QString c = QString::number(x, 'g', 15);
  // Worked exponent: 0.00001 comes out as "1e-05"; the sign is noted and removed, the leading zero
  // is dropped, and the result is "1E-5". 1e15 gives "1e+15", which becomes "1E15". The loop keeps
  // at least one exponent digit.
  const qsizetype e = c.indexOf(QLatin1Char('e'));
  if (e < 0) return CambiaSeparador(c);
  QString exponente = c.mid(e + 1);
  const bool negativo = exponente.startsWith(QLatin1Char('-'));
  if (negativo || exponente.startsWith(QLatin1Char('+'))) exponente.remove(0, 1);
  while (exponente.size() > 1 && exponente.startsWith(QLatin1Char('0'))) exponente.remove(0, 1);
  return CambiaSeparador(c.left(e)) + QLatin1Char('E') +
         (negativo ? QStringLiteral("-") : QString()) + exponente;
}

QString Formato::TextoEntero(qint64 n) { return QString::number(n); }

Resultado<qint32> Formato::LeerEntero(QStringView texto) {
  if (texto.isEmpty())
    return Resultado<qint32>::Fallo(QStringLiteral("Falta el número entero: el texto está vacío."));
  qsizetype i = 0;
  bool negativo = false;
  if (texto[0] == QLatin1Char('+') || texto[0] == QLatin1Char('-')) {
    negativo = texto[0] == QLatin1Char('-');
    i = 1;
  }
  if (i == texto.size())
    return Resultado<qint32>::Fallo(
        QStringLiteral("«%1» no es un número entero válido.").arg(texto));
  // The digits accumulate in qint64. Accumulation stops once the magnitude passes 2^31 (max + 1),
  // so that a long digit string cannot overflow. The bound is max + 1 so that "-2147483648" still
  // reaches min after negation, while "2147483648" is caught by the check below.
  qint64 valor = 0;
  bool fueraDeRango = false;
  for (; i < texto.size(); ++i) {
    if (!EsDigito(texto[i]))
      return Resultado<qint32>::Fallo(
          QStringLiteral("«%1» no es un número entero válido.").arg(texto));
    // Once out of range, the loop keeps checking the remaining characters, so "99999999999x" is
    // reported as not a number rather than as out of range.
    if (fueraDeRango) continue;  // only the remaining digits are still checked
    valor = valor * 10 + (texto[i].unicode() - '0');
    fueraDeRango = valor > qint64(std::numeric_limits<qint32>::max()) + 1;
  }
  if (negativo) valor = -valor;
  if (fueraDeRango || valor > std::numeric_limits<qint32>::max() ||
      valor < std::numeric_limits<qint32>::min())
    return Resultado<qint32>::Fallo(
        QStringLiteral("El número entero «%1» está fuera del intervalo de %2 a %3.")
            .arg(texto)
            .arg(std::numeric_limits<qint32>::min())
            .arg(std::numeric_limits<qint32>::max()));
  return Resultado<qint32>::Correcto(static_cast<qint32>(valor));
}

Resultado<double> Formato::LeerNumero(QStringView texto) const {
  if (texto.isEmpty())
    return Resultado<double>::Fallo(QStringLiteral("Falta el número: el texto está vacío."));

  // Checks the shape [+-] digits [sep digits] [E [+-] digits] and builds the
  // same number with a point for the conversion.
  std::string ascii;
  // ascii is the text rebuilt for std::from_chars with '.' as the point. A leading '+' is never
  // copied, because from_chars refuses a plus sign on the mantissa.
  ascii.reserve(static_cast<size_t>(texto.size()));
  qsizetype i = 0;
  const auto n = texto.size();
  if (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-')) {
    if (texto[i] == QLatin1Char('-')) ascii.push_back('-');
    ++i;
  }
  int cifras = 0;
  // These two counts locate the first significant digit for the out-of-range case below. "0.00012"
  // gives enteras 0 and cerosDecimales 3; "00123.4" gives enteras 3.
  int enteras = 0;        // integer digits after the leading zeros
  int cerosDecimales = 0; // zeros right after the separator when the integer part is 0
  bool soloCeros = true;
  for (; i < n && EsDigito(texto[i]); ++i, ++cifras) {
    const char c = static_cast<char>(texto[i].unicode());
    if (c != '0' || !soloCeros) ++enteras;
    if (c != '0') soloCeros = false;
    ascii.push_back(c);
  }
  // Only separador_ is taken as the decimal mark. With ',' the text "1.5" stops at '.', leaves i
  // != n, and is refused.
  if (i < n && texto[i] == separador_) {
    ascii.push_back('.');
    ++i;
    for (; i < n && EsDigito(texto[i]); ++i, ++cifras) {
      const char c = static_cast<char>(texto[i].unicode());
      if (c == '0' && soloCeros) ++cerosDecimales;
      if (c != '0') soloCeros = false;
      ascii.push_back(c);
    }
  }
  // At least one mantissa digit is required, so "E5", "+" and a lone separator are refused. An
  // exponent needs one or more digits of its own, so "1E" and "1E+" fail as well.
  bool formaValida = cifras > 0;
  long exponente = 0;
  if (formaValida && i < n && (texto[i] == QLatin1Char('E') || texto[i] == QLatin1Char('e'))) {
    ascii.push_back('e');
    ++i;
    bool expNegativo = false;
    if (i < n && (texto[i] == QLatin1Char('+') || texto[i] == QLatin1Char('-'))) {
      expNegativo = texto[i] == QLatin1Char('-');
      ascii.push_back(static_cast<char>(texto[i].unicode()));
      ++i;
    }
    int cifrasExp = 0;
    for (; i < n && EsDigito(texto[i]); ++i, ++cifrasExp) {
      ascii.push_back(static_cast<char>(texto[i].unicode()));
      // The exponent stops growing once it reaches 100000 (at most 999999), so it cannot overflow
      // a long. It only feeds the magnitude estimate, and any value that large is out of range
      // either way.
      if (exponente < 100000) exponente = exponente * 10 + (texto[i].unicode() - '0');
    }
    if (expNegativo) exponente = -exponente;
    formaValida = cifrasExp > 0;
  }
  if (!formaValida || i != n) {
    // When the text holds the other separator, for example "1.5" where ',' is expected, the
    // message names the expected separator.
    const QChar otro = separador_ == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    if (texto.contains(otro))
      return Resultado<double>::Fallo(
          QStringLiteral("«%1» no es un número válido: el separador decimal es «%2».")
              .arg(texto, QString(separador_)));
    return Resultado<double>::Fallo(QStringLiteral("«%1» no es un número válido.").arg(texto));
  }

  double valor = 0;
  const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
  if (r.ec == std::errc::result_out_of_range) {
    // Too small for a double rounds to zero; too large is refused.
    const long magnitud = enteras > 0 ? exponente + enteras - 1 : exponente - cerosDecimales - 1;
    if (magnitud < 0) return Resultado<double>::Correcto(ascii[0] == '-' ? -0.0 : 0.0);
    // The largest double written with 15 digits (1.79769313486232E308)
    // rounds up past it; whatever lies within that rounding reads as it.
    long double ancho = 0;
    std::from_chars(ascii.data(), ascii.data() + ascii.size(), ancho);
    // The bound lies halfway between DBL_MAX and the 15-digit value above it, so TextoNumero's
    // "1.79769313486232E308" reads back as DBL_MAX with its sign; anything larger fails.
    if (std::fabs(ancho) <= 1.797693134862325e308L)
      return Resultado<double>::Correcto(std::copysign(std::numeric_limits<double>::max(),
                                                       static_cast<double>(ancho)));
    return Resultado<double>::Fallo(
        QStringLiteral("El número «%1» es demasiado grande.").arg(texto));
  }
  if (r.ec != std::errc() || r.ptr != ascii.data() + ascii.size())
    return Resultado<double>::Fallo(QStringLiteral("«%1» no es un número válido.").arg(texto));
  return Resultado<double>::Correcto(valor);
}

// Only an unquoted run of exactly two y's is widened, so "dd/MM/yy" becomes "dd/MM/yyyy", while
// "yyyy" and a quoted 'yy' are left alone.
QString Formato::FormatoFecha() const {
  QString formato;
  RecorreFormato(locale_.dateFormat(QLocale::ShortFormat), [&](const QString& trozo, bool literal) {
    formato += !literal && trozo == QLatin1String("yy") ? QStringLiteral("yyyy") : trozo;
  });
  return formato;
}

QString Formato::FormatoHora() const {
  QString formato;
  RecorreFormato(locale_.timeFormat(QLocale::LongFormat), [&](const QString& trozo, bool literal) {
    // Every unquoted run starting with 't' is a time-zone field and is dropped. "HH:mm:ss t"
    // becomes "HH:mm:ss " and, after simplified(), "HH:mm:ss"; "H:mm:ss (t)" loses its "()"
    // through the pattern below.
    if (literal || !trozo.startsWith(QLatin1Char('t'))) formato += trozo;
  });
  // What wrapped the time zone, such as "(t)", is left empty.
  static const QRegularExpression parentesisVacios(QStringLiteral("\\(\\s*\\)"));
  formato.remove(parentesisVacios);
  return formato.simplified();
}

QString Formato::PlantillaFechaHora() const {
  QString plantilla;
  RecorreFormato(FormatoFecha(), [&](const QString& trozo, bool literal) {
    if (literal) {
      // Quoted text is copied without its quotes. Day and month of one or two letters become dd
      // and mm, and any year becomes aaaa; longer runs such as "MMMM" and the separators pass
      // through unchanged. "dd/MM/yyyy" thus gives "dd/mm/aaaa hh:mm:ss".
      plantilla += trozo.mid(1, trozo.size() - 2);
    } else if (trozo.startsWith(QLatin1Char('d')) && trozo.size() <= 2) {
      plantilla += QStringLiteral("dd");
    } else if (trozo.startsWith(QLatin1Char('M')) && trozo.size() <= 2) {
      plantilla += QStringLiteral("mm");
    } else if (trozo.startsWith(QLatin1Char('y'))) {
      plantilla += QStringLiteral("aaaa");
    } else {
      plantilla += trozo;
    }
  });
  return plantilla + QStringLiteral(" hh:mm:ss");
}

QString Formato::TextoFechaHora(FechaHora dias) const {
  // A non-finite value, or one beyond kDiasMaximos, is written as a number. Otherwise 2.0 gives
  // the date alone, and 2.5 gives the date followed by the noon time.
  if (!std::isfinite(dias) || std::fabs(dias) > kDiasMaximos) return TextoNumero(dias);
  QDate fecha;
  QTime hora;
  DescomponeFecha(dias, &fecha, &hora);
  const QString textoFecha = locale_.toString(fecha, FormatoFecha());
  if (hora.msecsSinceStartOfDay() == 0) return textoFecha;
  return textoFecha + QLatin1Char(' ') + locale_.toString(hora, FormatoHora());
}

QString Formato::TextoFechaHoraExportada(FechaHora dias) const {
  if (!std::isfinite(dias) || std::fabs(dias) > kDiasMaximos) return TextoNumero(dias);
  const qint64 ms = DiasAMilisegundos(dias);
  // The test uses milliseconds, the same grid DescomponeFecha uses, so the choice matches the time
  // that would be shown. 0.5 gives the noon time alone; 1.0 reaches kMsDia and is written with a
  // date, as is any negative value.
  if (ms >= 0 && ms < kMsDia)
    return locale_.toString(QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)), FormatoHora());
  return TextoFechaHora(dias);
}

Resultado<FechaHora> Formato::LeerFechaHora(const QString& texto) const {
  const QString limpio = texto.simplified();
  if (limpio.isEmpty())
    return Resultado<FechaHora>::Fallo(
        QStringLiteral("Falta la fecha: el texto está vacío; escríbala como %1.")
            .arg(PlantillaFechaHora()));
  const auto error = [&] {
    return Resultado<FechaHora>::Fallo(
        QStringLiteral("«%1» no es una fecha y hora válida; escríbala como %2.")
            .arg(texto, PlantillaFechaHora()));
  };

  // The date takes as many blank-separated words as the date format writes.
  const qsizetype palabrasFecha =
      locale_.toString(QDate(2000, 1, 1), FormatoFecha()).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
  const QStringList palabras = limpio.split(QLatin1Char(' '));
  if (palabras.size() < palabrasFecha) return error();
  const QDate fecha = locale_.toDate(palabras.mid(0, palabrasFecha).join(QLatin1Char(' ')), FormatoFecha());
  if (!fecha.isValid()) return error();

  QTime hora(0, 0);
  const QString textoHora = palabras.mid(palabrasFecha).join(QLatin1Char(' '));
  if (!textoHora.isEmpty()) {
    // hora is made invalid so that only a successful parse in the loop below leaves it valid. The
    // formats are tried in order: the long time, the 24-hour time with and then without seconds,
    // and finally the locale's short time.
    hora = QTime();
    const QString formatos[] = {FormatoHora(), QStringLiteral("H:mm:ss"), QStringLiteral("H:mm"),
                                locale_.timeFormat(QLocale::ShortFormat)};
    for (const QString& f : formatos) {
      hora = locale_.toTime(textoHora, f);
      if (hora.isValid()) break;
    }
    if (!hora.isValid()) return error();
  }
  // daysTo is negative for dates before the epoch, so those dates yield negative day counts. The
  // time of day then adds forward from the start of that day.
  const qint64 ms = Epoca().daysTo(fecha) * kMsDia + hora.msecsSinceStartOfDay();
  return Resultado<FechaHora>::Correcto(MilisegundosADias(ms));
}

}  // namespace vorsel
