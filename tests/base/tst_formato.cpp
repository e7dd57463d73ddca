// SPDX-License-Identifier: GPL-3.0-or-later
// Number and date texts in a Spanish and an English locale.
#include "base/Formato.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>
#include <random>

using vorsel::Formato;

namespace {

// The two locales compared throughout: as the rows below expect, kEs writes 37,5 and puts the day
// before the month, while kEn writes 37.5, puts the month first and adds AM or PM.
const QLocale kEs(QLocale::Spanish, QLocale::Spain);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

// 14 March 2008, as a day count.
constexpr double k14Marzo2008 = 39521.0;

// Same point in time on the millisecond grid.
bool MismoMilisegundo(double a, double b) {
  // A date read back from text need not be the same double that was written, so both values are
  // mapped to whole milliseconds before comparing. Two values differing only in their last bits
  // then count as equal.
  return vorsel::DiasAMilisegundos(a) == vorsel::DiasAMilisegundos(b);
}

}  // namespace

// Qt Test runs each private slot once for every row added by its _data twin, and calls init before
// each of those runs.
class TestFormato : public QObject {
  Q_OBJECT

 private slots:
  // The default locale is reset before every test function because
  // textoNumeroSigueAlLocalePorDefecto switches it. Without the reset, a later test that builds
  // Formato() could inherit the English default.
  void init() { QLocale::setDefault(kEs); }

  void textoNumero_data();
  void textoNumero();
  void textoNumeroSigueAlLocalePorDefecto();
  void numeroIdaYVuelta_data();
  void numeroIdaYVuelta();

  void leerNumero_data();
  void leerNumero();
  void leerEntero_data();
  void leerEntero();

  void textoFechaHora_data();
  void textoFechaHora();
  void horaSinZonaHoraria_data();
  void horaSinZonaHoraria();
  void leerFechaHora_data();
  void leerFechaHora();
  void fechaHoraIdaYVuelta_data();
  void fechaHoraIdaYVuelta();
};

// Each case becomes two rows, one per locale, from a table holding both expected texts. The rows
// fix the rules: at most 15 significant digits, fixed notation from 1E-4 up to below 1E15, no
// thousands separator, and an uppercase E with no plus sign or padding. INF and NAN are written
// the same in both locales.
void TestFormato::textoNumero_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("separador");  // empty: the locale's own
  QTest::addColumn<double>("valor");
  QTest::addColumn<QString>("texto");

  struct Caso {
    const char* nombre;
    double valor;
    const char* es;
    const char* en;
  };
  // Traced examples: 1234567890123456 keeps 15 digits, 1.23456789012346, and takes the exponent
  // form E15. 999999999999999.9 rounds to 1E15 before the notation is chosen, so it also gets an
  // exponent. The value -0.0 loses its sign.
  const Caso casos[] = {
      {"diezmilesima-fija", 0.0001, "0,0001", "0.0001"},
      {"cienmilesima-exponente", 0.00001, "1E-5", "1E-5"},
      {"exponente-con-mantisa", 0.000012345, "1,2345E-5", "1.2345E-5"},
      {"fija-por-debajo-de-1", 0.00012345, "0,00012345", "0.00012345"},
      {"diez-elevado-a-14-fija", 1e14, "100000000000000", "100000000000000"},
      {"quince-cifras-enteras", 123456789012345.0, "123456789012345", "123456789012345"},
      {"diez-elevado-a-15", 1e15, "1E15", "1E15"},
      {"dieciseis-cifras-redondea", 1234567890123456.0, "1,23456789012346E15", "1.23456789012346E15"},
      {"redondeo-sube-a-1E15", 999999999999999.9, "1E15", "1E15"},
      {"treinta-y-siete-y-medio", 37.5, "37,5", "37.5"},
      {"fecha-14-marzo-2008-8h", 39521.333333333336, "39521,3333333333", "39521.3333333333"},
      {"entero-sin-separador", 10.0, "10", "10"},
      {"sin-separador-de-miles", 12345.6789, "12345,6789", "12345.6789"},
      {"negativo", -2.5, "-2,5", "-2.5"},
      {"cero", 0.0, "0", "0"},
      {"cero-negativo", -0.0, "0", "0"},
      {"un-tercio-15-cifras", 1.0 / 3.0, "0,333333333333333", "0.333333333333333"},
      {"dos-tercios-redondea", 2.0 / 3.0, "0,666666666666667", "0.666666666666667"},
      {"suma-inexacta", 0.1 + 0.2, "0,3", "0.3"},
      {"grande", 1e100, "1E100", "1E100"},
      {"pequeno-negativo", -1e-20, "-1E-20", "-1E-20"},
      {"exponente-negativo-tres-cifras", 1.5e-300, "1,5E-300", "1.5E-300"},
      {"maximo-double", std::numeric_limits<double>::max(), "1,79769313486232E308",
       "1.79769313486232E308"},
      {"minimo-subnormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324",
       "4.94065645841247E-324"},
      {"infinito", std::numeric_limits<double>::infinity(), "INF", "INF"},
      {"menos-infinito", -std::numeric_limits<double>::infinity(), "-INF", "-INF"},
      {"nan", std::numeric_limits<double>::quiet_NaN(), "NAN", "NAN"},
  };
  // addRow builds the row name from printf-style arguments, so each case gets an es/ row and an
  // en/ row holding the same value.
  for (const auto& c : casos) {
    QTest::addRow("es/%s", c.nombre) << kEs << QString() << c.valor << QString::fromUtf8(c.es);
    QTest::addRow("en/%s", c.nombre) << kEn << QString() << c.valor << QString::fromUtf8(c.en);
  }
  // An explicit separator overrides the locale's own: Spanish with a period gives 37.5, and
  // English with a comma gives 37,5. The exponent form follows the same rule.
  QTest::newRow("es-con-punto") << kEs << QStringLiteral(".") << 37.5 << QStringLiteral("37.5");
  QTest::newRow("en-con-coma") << kEn << QStringLiteral(",") << 37.5 << QStringLiteral("37,5");
  QTest::newRow("es-con-punto-exponente") << kEs << QStringLiteral(".") << 1.25e-7 << QStringLiteral("1.25E-7");
}

void TestFormato::textoNumero() {
  QFETCH(QLocale, locale);
  QFETCH(QString, separador);
  QFETCH(double, valor);
  QFETCH(QString, texto);
  // Only the first character of separador is passed on; with an empty column the one-argument
  // constructor takes the separator from the locale.
  const Formato f = separador.isEmpty() ? Formato(locale) : Formato(locale, separador.at(0));
  QCOMPARE(f.TextoNumero(valor), texto);
}

// Formato() with no locale follows QLocale's default as it stands when each object is built here.
// Changing the default between two constructions therefore changes the separator from a period to
// a comma.
void TestFormato::textoNumeroSigueAlLocalePorDefecto() {
  QLocale::setDefault(kEn);
  QCOMPARE(Formato().TextoNumero(37.5), QStringLiteral("37.5"));
  QLocale::setDefault(kEs);
  QCOMPARE(Formato().TextoNumero(37.5), QStringLiteral("37,5"));
}

// The round trip runs once per locale so that writing and reading are checked against each
// locale's separator.
void TestFormato::numeroIdaYVuelta_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("es") << kEs;
  QTest::newRow("en") << kEn;
}

// Whatever is written reads back as the value rounded to 15 significant
// digits, over many magnitudes and signs.
void TestFormato::numeroIdaYVuelta() {
  QFETCH(QLocale, locale);
  const Formato f(locale);
  // A fixed seed makes every run draw the same 3000 values, so any failure repeats exactly.
  std::mt19937_64 azar(20080314);
  std::uniform_real_distribution<double> mantisa(1.0, 10.0);
  // Exponents from -320 to 307, with a mantissa in [1, 10), reach down into subnormal values and
  // up close to the largest double.
  std::uniform_int_distribution<int> exponente(-320, 307);
  for (int i = 0; i < 3000; ++i) {
    double x = mantisa(azar) * std::pow(10.0, exponente(azar));
    // Odd iterations are negated so that both signs are covered.
    if (i % 2) x = -x;
    if (!std::isfinite(x)) continue;
    const QString texto = f.TextoNumero(x);
    const auto leido = f.LeerNumero(texto);
    QVERIFY2(leido.ok(), qPrintable(texto + QStringLiteral(": ") + leido.error()));
    // The expected value is x rounded to 15 significant digits with QString::number's 'g' format,
    // which matches the digits TextoNumero keeps. Comparing with x itself would fail for most
    // draws.
    const double esperado = QString::number(x, 'g', 15).toDouble();
    QVERIFY2(leido.valor() == esperado, qPrintable(texto));
  }
}

// Rows that should fail carry a fragment of the expected message, and leerNumero also checks that
// the message quotes the text. Accepted forms are an optional sign, digits around at most one
// locale separator, and an E or e exponent that may have a sign and leading zeros. Spaces, the
// other locale's separator, thousands groups, hexadecimal, INF and non-ASCII digits are rejected.
void TestFormato::leerNumero_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<bool>("valido");
  QTest::addColumn<double>("valor");
  QTest::addColumn<QString>("error");  // a part of the message

  const QString noValido = QStringLiteral("no es un número válido");
  QTest::newRow("es/decimal") << kEs << "37,5" << true << 37.5 << QString();
  QTest::newRow("en/decimal") << kEn << "37.5" << true << 37.5 << QString();
  QTest::newRow("es/fecha") << kEs << "39521,3333333333" << true << 39521.3333333333 << QString();
  QTest::newRow("es/entero") << kEs << "10" << true << 10.0 << QString();
  QTest::newRow("es/negativo") << kEs << "-2,5" << true << -2.5 << QString();
  QTest::newRow("es/mas") << kEs << "+2,5" << true << 2.5 << QString();
  QTest::newRow("es/exponente") << kEs << "1E-5" << true << 1e-5 << QString();
  QTest::newRow("es/exponente-minuscula") << kEs << "1e-5" << true << 1e-5 << QString();
  QTest::newRow("es/exponente-con-signo-y-ceros") << kEs << "1,5E+03" << true << 1500.0 << QString();
  // The largest double written with 15 digits rounds up past it; it still
  // reads back as the largest double.
  QTest::newRow("en/maximo-redondeado") << kEn << "1.79769313486232E308" << true
                                        << std::numeric_limits<double>::max() << QString();
  // The negative counterpart of the row above: the rounded text still reads back as minus the
  // largest double.
  QTest::newRow("es/maximo-redondeado-negativo") << kEs << "-1,79769313486232E308" << true
                                                 << -std::numeric_limits<double>::max() << QString();
  QTest::newRow("es/sin-parte-entera") << kEs << ",5" << true << 0.5 << QString();
  QTest::newRow("es/separador-final") << kEs << "5," << true << 5.0 << QString();
  QTest::newRow("es/cero-negativo") << kEs << "-0" << true << 0.0 << QString();
  // Underflow is accepted as zero, while overflow is an error: 1E-400 reads as 0, but 1E999 is
  // rejected as too large.
  QTest::newRow("es/demasiado-pequeno-es-cero") << kEs << "1E-400" << true << 0.0 << QString();

  QTest::newRow("es/vacio") << kEs << "" << false << 0.0 << "vacío";
  // A period in a Spanish text is reported as the wrong separator rather than as a generic invalid
  // number, and a thousands group gets the same message.
  QTest::newRow("es/punto") << kEs << "37.5" << false << 0.0 << "el separador decimal es «,»";
  QTest::newRow("en/coma") << kEn << "37,5" << false << 0.0 << "el separador decimal es «.»";
  QTest::newRow("es/miles") << kEs << "1.000,5" << false << 0.0 << "el separador decimal es «,»";
  QTest::newRow("en/miles") << kEn << "1,000.5" << false << 0.0 << "el separador decimal es «.»";
  QTest::newRow("es/espacio-delante") << kEs << " 5" << false << 0.0 << noValido;
  QTest::newRow("es/espacio-detras") << kEs << "5 " << false << 0.0 << noValido;
  QTest::newRow("es/letras") << kEs << "abc" << false << 0.0 << noValido;
  QTest::newRow("es/solo-signo") << kEs << "-" << false << 0.0 << noValido;
  QTest::newRow("es/solo-separador") << kEs << "," << false << 0.0 << noValido;
  QTest::newRow("es/exponente-sin-cifras") << kEs << "1E" << false << 0.0 << noValido;
  QTest::newRow("es/exponente-sin-mantisa") << kEs << "E5" << false << 0.0 << noValido;
  QTest::newRow("es/dos-separadores") << kEs << "1,5,2" << false << 0.0 << noValido;
  QTest::newRow("es/exponente-decimal") << kEs << "1E5,5" << false << 0.0 << noValido;
  QTest::newRow("es/hexadecimal") << kEs << "0x10" << false << 0.0 << noValido;
  QTest::newRow("es/infinito") << kEs << "INF" << false << 0.0 << noValido;
  QTest::newRow("es/cifras-arabes") << kEs << QString::fromUtf8("١٢") << false << 0.0 << noValido;
  QTest::newRow("es/demasiado-grande") << kEs << "1E999" << false << 0.0 << "demasiado grande";
  // Both this text and 1.79769313486232E308 lie above the largest double. Only the 15-digit
  // rounding of it is taken as that double; this one is rejected as too large.
  QTest::newRow("es/algo-mayor-que-el-maximo") << kEs << "1,7976931348624E308" << false << 0.0
                                               << "demasiado grande";
}

void TestFormato::leerNumero() {
  QFETCH(QLocale, locale);
  QFETCH(QString, texto);
  QFETCH(bool, valido);
  QFETCH(double, valor);
  QFETCH(QString, error);
  const auto r = Formato(locale).LeerNumero(texto);
  QCOMPARE(r.ok(), valido);
  if (valido) {
    QCOMPARE(r.valor(), valor);
  } else {
    QVERIFY2(r.error().contains(error), qPrintable(r.error()));
    // On failure the message must also quote the text that was read, besides containing the
    // expected fragment.
    QVERIFY2(r.error().contains(texto), qPrintable(r.error()));
  }
}

// LeerEntero is static and takes no locale. It accepts an optional sign and ASCII digits, leading
// zeros included, within the 32-bit int range. Separators, exponents and a second sign are
// invalid, while values beyond the range, however many digits they have, get the out-of-range
// message instead.
void TestFormato::leerEntero_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<bool>("valido");
  QTest::addColumn<int>("valor");
  QTest::addColumn<QString>("error");

  const QString noValido = QStringLiteral("no es un número entero válido");
  const QString fuera = QStringLiteral("fuera del intervalo");
  QTest::newRow("cero") << "0" << true << 0 << QString();
  QTest::newRow("positivo") << "255" << true << 255 << QString();
  QTest::newRow("negativo") << "-7" << true << -7 << QString();
  QTest::newRow("con-mas") << "+7" << true << 7 << QString();
  QTest::newRow("ceros-delante") << "007" << true << 7 << QString();
  QTest::newRow("maximo") << "2147483647" << true << 2147483647 << QString();
  // The literal 2147483648 does not fit an int, so the negation is done on a long long and then
  // cast to give the int minimum.
  QTest::newRow("minimo") << "-2147483648" << true << int(-2147483648LL) << QString();
  QTest::newRow("pasa-del-maximo") << "2147483648" << false << 0 << fuera;
  QTest::newRow("pasa-del-minimo") << "-2147483649" << false << 0 << fuera;
  QTest::newRow("muchas-cifras") << "99999999999999999999999" << false << 0 << fuera;
  QTest::newRow("vacio") << "" << false << 0 << "vacío";
  QTest::newRow("lote-decimal-coma") << "12,5" << false << 0 << noValido;
  QTest::newRow("lote-decimal-punto") << "12.5" << false << 0 << noValido;
  QTest::newRow("espacio-delante") << " 1" << false << 0 << noValido;
  QTest::newRow("espacio-detras") << "1 " << false << 0 << noValido;
  QTest::newRow("exponente") << "1E3" << false << 0 << noValido;
  QTest::newRow("solo-signo") << "-" << false << 0 << noValido;
  QTest::newRow("dos-signos") << "--1" << false << 0 << noValido;
  QTest::newRow("hexadecimal") << "0x1F" << false << 0 << noValido;
  QTest::newRow("cifras-arabes") << QString::fromUtf8("١") << false << 0 << noValido;
}

void TestFormato::leerEntero() {
  QFETCH(QString, texto);
  QFETCH(bool, valido);
  QFETCH(int, valor);
  QFETCH(QString, error);
  const auto r = Formato::LeerEntero(texto);
  QCOMPARE(r.ok(), valido);
  if (valido)
    QCOMPARE(r.valor(), valor);
  else
    QVERIFY2(r.error().contains(error), qPrintable(r.error()));
}

// TextoFechaHora shows the date and adds the time only when it is not exactly midnight.
// TextoFechaHoraExportada also leaves the date out for values below one day. Values count days
// from 30/12/1899, with the fraction as time of day; for example, 39521 + 8/24 is 14/3/2008
// 8:00:00.
void TestFormato::textoFechaHora_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<double>("valor");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("exportado");

  // 8/24 of a day is 8:00, the time these rows expect.
  const double ocho = k14Marzo2008 + 8.0 / 24.0;
  const double medioSegundo = 0.5 / 86400.0;
  QTest::newRow("es/ocho-de-la-manana") << kEs << ocho << "14/3/2008 8:00:00" << "14/3/2008 8:00:00";
  QTest::newRow("en/ocho-de-la-manana") << kEn << ocho << "3/14/2008 8:00:00 AM" << "3/14/2008 8:00:00 AM";
  QTest::newRow("es/medianoche-sin-hora") << kEs << k14Marzo2008 << "14/3/2008" << "14/3/2008";
  QTest::newRow("en/medianoche-sin-hora") << kEn << k14Marzo2008 << "3/14/2008" << "3/14/2008";
  QTest::newRow("es/mediodia") << kEs << k14Marzo2008 + 0.5 << "14/3/2008 12:00:00" << "14/3/2008 12:00:00";
  QTest::newRow("en/mediodia") << kEn << k14Marzo2008 + 0.5 << "3/14/2008 12:00:00 PM" << "3/14/2008 12:00:00 PM";
  QTest::newRow("es/ultimo-segundo") << kEs << k14Marzo2008 + 86399.0 / 86400.0 << "14/3/2008 23:59:59"
                                     << "14/3/2008 23:59:59";
  QTest::newRow("en/ultimo-segundo") << kEn << k14Marzo2008 + 86399.0 / 86400.0 << "3/14/2008 11:59:59 PM"
                                     << "3/14/2008 11:59:59 PM";
  // Half a second after midnight is not midnight: the time stays.
  QTest::newRow("es/medio-segundo-tras-medianoche") << kEs << k14Marzo2008 + medioSegundo << "14/3/2008 0:00:00"
                                                    << "14/3/2008 0:00:00";
  // Rounded to the millisecond, a hair below the next day is that day.
  QTest::newRow("es/casi-medianoche-redondea") << kEs << k14Marzo2008 + 1.0 - 1e-10 << "15/3/2008" << "15/3/2008";
  // Below one day the export leaves the date out; zero keeps its time so
  // that it is not mistaken for an empty value.
  QTest::newRow("es/dia-cero") << kEs << 0.0 << "30/12/1899" << "0:00:00";
  // In English, midnight of day zero is exported as 12:00:00 AM, the 12-hour form of 0:00:00.
  QTest::newRow("en/dia-cero") << kEn << 0.0 << "12/30/1899" << "12:00:00 AM";
  QTest::newRow("es/seis-horas") << kEs << 0.25 << "30/12/1899 6:00:00" << "6:00:00";
  QTest::newRow("en/seis-horas") << kEn << 0.25 << "12/30/1899 6:00:00 AM" << "6:00:00 AM";
  QTest::newRow("es/casi-un-dia") << kEs << 86399.0 / 86400.0 << "30/12/1899 23:59:59" << "23:59:59";
  QTest::newRow("es/un-dia") << kEs << 1.0 << "31/12/1899" << "31/12/1899";
  // A negative value takes its date from the floor and its time from the fraction counted forward.
  // For example, -0.75 is day -1 (29/12/1899) plus 0.25, which is 6:00.
  QTest::newRow("es/antes-de-la-epoca") << kEs << -1.0 << "29/12/1899" << "29/12/1899";
  QTest::newRow("es/antes-de-la-epoca-con-hora") << kEs << -0.75 << "29/12/1899 6:00:00" << "29/12/1899 6:00:00";
  // 1e300 is not taken as a date, so both texts give the number form 1E300.
  QTest::newRow("es/no-es-fecha") << kEs << 1e300 << "1E300" << "1E300";
}

void TestFormato::textoFechaHora() {
  QFETCH(QLocale, locale);
  QFETCH(double, valor);
  QFETCH(QString, texto);
  QFETCH(QString, exportado);
  const Formato f(locale);
  QCOMPARE(f.TextoFechaHora(valor), texto);
  QCOMPARE(f.TextoFechaHoraExportada(valor), exportado);
}

void TestFormato::horaSinZonaHoraria_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("formato");  // empty: only check that no zone is left
  QTest::newRow("es_ES") << kEs << "H:mm:ss";
  QTest::newRow("en_US") << kEn << "h:mm:ss AP";
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "HH:mm:ss";
  QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "HH:mm:ss";
  QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << QString();
  QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << QString();
  QTest::newRow("ko_KR") << QLocale(QLocale::Korean, QLocale::SouthKorea) << QString();
  QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran) << QString();
}

// The locales' long time formats carry a time zone ("H:mm:ss (t)",
// "h:mm:ss AP t"); the texts never show one.
void TestFormato::horaSinZonaHoraria() {
  QFETCH(QLocale, locale);
  QFETCH(QString, formato);
  const Formato f(locale);
  // Quoted literals are stripped first, because a t inside quotes is plain text and not the
  // time-zone field.
  QString sinLiterales = f.FormatoHora();
  sinLiterales.remove(QRegularExpression(QStringLiteral("'[^']*'")));
  QVERIFY2(!sinLiterales.contains(QLatin1Char('t')), qPrintable(f.FormatoHora()));
  // An empty pair of parentheses would remain if only the zone inside "(t)" had been removed.
  QVERIFY2(!f.FormatoHora().contains(QStringLiteral("()")), qPrintable(f.FormatoHora()));
  // No space may be left at either end where a zone was removed.
  QVERIFY2(f.FormatoHora() == f.FormatoHora().trimmed(), qPrintable(f.FormatoHora()));
  if (!formato.isEmpty()) QCOMPARE(f.FormatoHora(), formato);
  // A formatted noon must not contain any common zone abbreviation, which checks the output text
  // itself as well as the format.
  const QString texto = f.TextoFechaHora(k14Marzo2008 + 0.5);
  for (const auto& zona : {QStringLiteral("UTC"), QStringLiteral("GMT"), QStringLiteral("CET")})
    QVERIFY2(!texto.contains(zona), qPrintable(texto));
}

// Reading is looser than writing: leading zeros and seconds are optional, extra whitespace is
// allowed, and English accepts AM/PM or a 24-hour time. A four-digit year and the locale's day and
// month order are required. Impossible dates or times, the ISO form and trailing words are
// rejected.
void TestFormato::leerFechaHora_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<bool>("valido");
  QTest::addColumn<double>("valor");

  const double ocho = k14Marzo2008 + 8.0 / 24.0;
  const double veinte = k14Marzo2008 + 20.0 / 24.0;
  QTest::newRow("es/completa") << kEs << "14/03/2008 08:00:00" << true << ocho;
  QTest::newRow("es/sin-ceros") << kEs << "14/3/2008 8:00:00" << true << ocho;
  QTest::newRow("es/sin-segundos") << kEs << "14/3/2008 8:00" << true << ocho;
  QTest::newRow("es/solo-fecha") << kEs << "14/03/2008" << true << k14Marzo2008;
  QTest::newRow("es/blancos-de-sobra") << kEs << "  14/03/2008   20:00:00 " << true << veinte;
  QTest::newRow("es/segundos") << kEs << "14/03/2008 23:59:59" << true << k14Marzo2008 + 86399.0 / 86400.0;
  QTest::newRow("es/epoca") << kEs << "30/12/1899" << true << 0.0;
  QTest::newRow("es/antes-de-la-epoca") << kEs << "29/12/1899 6:00:00" << true << -0.75;
  QTest::newRow("en/am") << kEn << "3/14/2008 8:00:00 AM" << true << ocho;
  QTest::newRow("en/pm") << kEn << "3/14/2008 8:00:00 PM" << true << veinte;
  // The English reader also takes a 24-hour time with no AM or PM.
  QTest::newRow("en/24-horas") << kEn << "03/14/2008 20:00" << true << veinte;
  QTest::newRow("en/solo-fecha") << kEn << "3/14/2008" << true << k14Marzo2008;

  QTest::newRow("es/vacio") << kEs << "" << false << 0.0;
  QTest::newRow("es/blancos") << kEs << "   " << false << 0.0;
  QTest::newRow("es/dia-imposible") << kEs << "31/02/2008" << false << 0.0;
  QTest::newRow("es/ano-de-dos-cifras") << kEs << "14/03/08" << false << 0.0;
  QTest::newRow("es/iso") << kEs << "2008-03-14" << false << 0.0;
  QTest::newRow("es/hora-imposible") << kEs << "14/03/2008 25:00:00" << false << 0.0;
  QTest::newRow("es/minuto-imposible") << kEs << "14/03/2008 8:60" << false << 0.0;
  QTest::newRow("es/texto-de-sobra") << kEs << "14/03/2008 8:00:00 tarde" << false << 0.0;
  QTest::newRow("es/palabra") << kEs << "hoy" << false << 0.0;
  // In English order 14 stands in the month position, and no month has that number, so the
  // Spanish-ordered text fails.
  QTest::newRow("en/orden-espanol") << kEn << "14/3/2008" << false << 0.0;
}

void TestFormato::leerFechaHora() {
  QFETCH(QLocale, locale);
  QFETCH(QString, texto);
  QFETCH(bool, valido);
  QFETCH(double, valor);
  const Formato f(locale);
  const auto r = f.LeerFechaHora(texto);
  QCOMPARE(r.ok(), valido);
  if (valido) {
    // The values are compared on the millisecond grid. The message shows 17 significant digits so
    // that a near miss is visible.
    QVERIFY2(MismoMilisegundo(r.valor(), valor), qPrintable(QString::number(r.valor(), 'g', 17)));
  } else {
    // The message says how to write it, in the locale's order.
    const QString plantilla =
        locale == kEs ? QStringLiteral("dd/mm/aaaa hh:mm:ss") : QStringLiteral("mm/dd/aaaa hh:mm:ss");
    QVERIFY2(r.error().contains(plantilla), qPrintable(r.error()));
  }
}

void TestFormato::fechaHoraIdaYVuelta_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("es") << kEs;
  QTest::newRow("en") << kEn;
}

// A date text written by the program reads back as the same second.
void TestFormato::fechaHoraIdaYVuelta() {
  QFETCH(QLocale, locale);
  const Formato f(locale);
  // The draws are whole seconds from 20000 days before day zero to 80000 days after it. Every
  // value therefore sits on the second grid that a written time, which has no fraction of a
  // second, can express.
  std::mt19937_64 azar(1899);
  std::uniform_int_distribution<qint64> segundos(-20000LL * 86400, 80000LL * 86400);
  for (int i = 0; i < 500; ++i) {
    // The whole-second count is converted to milliseconds and then to days. Reading the text must
    // give back that same millisecond.
    const double x = vorsel::MilisegundosADias(segundos(azar) * 1000);
    const QString texto = f.TextoFechaHora(x);
    const auto r = f.LeerFechaHora(texto);
    QVERIFY2(r.ok(), qPrintable(texto + QStringLiteral(": ") + r.error()));
    QVERIFY2(MismoMilisegundo(r.valor(), x), qPrintable(texto));
  }
}

// QTEST_GUILESS_MAIN runs every slot of TestFormato under a QCoreApplication, so the test needs no
// GUI.
QTEST_GUILESS_MAIN(TestFormato)
#include "tst_formato.moc"
