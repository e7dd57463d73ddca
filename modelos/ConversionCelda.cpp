// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ConversionCelda.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

// An invalid or null value gives an empty text for every type. Integers are formatted without the
// regional object, while reals and date-times, held as a day count in a double, go through
// formato.
QString ConversionCelda::Texto(const QVariant& valor, TipoColumna tipo, const Formato& formato) {
  if (!valor.isValid() || valor.isNull()) return {};
  switch (tipo) {
    case TipoColumna::Texto:
      return valor.toString();
    case TipoColumna::Entero:
    case TipoColumna::Autoinc:
      return Formato::TextoEntero(valor.toLongLong());
    case TipoColumna::Real:
      return formato.TextoNumero(valor.toDouble());
    case TipoColumna::FechaHora:
      return formato.TextoFechaHora(valor.toDouble());
    case TipoColumna::Logico:
      // Booleans always use the English words, the same words Leer accepts.
      return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
  }
  // Reached only for a type value outside the listed enumerators.
  return valor.toString();
}

QString ConversionCelda::FormaEsperada(TipoColumna tipo, const Formato& formato) {
  switch (tipo) {
    case TipoColumna::Entero:
    case TipoColumna::Autoinc:
      return QStringLiteral("un número entero, como 12");
    case TipoColumna::Real:
      // The example number goes through formato, so the user sees their own decimal separator.
      return QStringLiteral("un número, como 12 o %1").arg(formato.TextoNumero(37.5));
    case TipoColumna::FechaHora:
      return QStringLiteral("una fecha con la forma %1 (la hora puede omitirse)")
          .arg(formato.PlantillaFechaHora());
    case TipoColumna::Logico:
      return QStringLiteral("True o False");
    case TipoColumna::Texto:
      break;
  }
  return QStringLiteral("un texto");
}

// Text columns keep the text as typed, spaces included, and check only its length: with longitud
// 10, a 12-character text fails with a message naming 10 and 12. Other types are trimmed first,
// and an empty or all-space text gives null rather than an error.
bool ConversionCelda::Leer(const QString& texto, const ColumnaModelo& columna, const Formato& formato,
                           QVariant* valor, QString* error) {
  // error may be null; then a failure only returns false.
  const auto falla = [error](const QString& mensaje) {
    if (error) *error = mensaje;
    return false;
  };
  if (columna.tipo == TipoColumna::Texto) {
    if (columna.longitud > 0 && texto.size() > columna.longitud)
      return falla(QStringLiteral("La columna %1 admite como mucho %2 caracteres; el texto escrito tiene %3.")
                       .arg(columna.Titulo())
                       .arg(columna.longitud)
                       .arg(texto.size()));
    *valor = QVariant(texto);
    return true;
  }
  const QString limpio = texto.trimmed();
  if (limpio.isEmpty()) {
    *valor = QVariant();
    return true;
  }
  bool ok = false;
  QVariant leido;
  switch (columna.tipo) {
    case TipoColumna::Entero:
    case TipoColumna::Autoinc: {
      const auto n = Formato::LeerEntero(limpio);
      ok = n.ok();
      if (ok) leido = n.valor();
      break;
    }
    case TipoColumna::Real: {
      const auto x = formato.LeerNumero(limpio);
      ok = x.ok();
      if (ok) leido = x.valor();
      break;
    }
    case TipoColumna::FechaHora: {
      const auto f = formato.LeerFechaHora(limpio);
      ok = f.ok();
      // The day count is rounded to whole milliseconds, the resolution Almacenado stores, so a
      // value read matches what is written.
      if (ok) leido = RedondeaAlMilisegundo(f.valor());
      break;
    }
    case TipoColumna::Logico: {
      // The comparison ignores case, so "true" and "FALSE" are both read. Any other text, such as
      // "1", fails.
      ok = limpio.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
           limpio.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0;
      if (ok) leido = limpio.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0;
      break;
    }
    case TipoColumna::Texto:
      break;
  }
  // The message quotes the text as typed, before trimming.
  if (!ok)
    return falla(QStringLiteral("«%1» no es un valor válido para la columna %2: escriba %3.")
                     .arg(texto, columna.Titulo(), FormaEsperada(columna.tipo, formato)));
  *valor = leido;
  return true;
}

QVariant ConversionCelda::Almacenado(const QVariant& valor, TipoColumna tipo) {
  // Null stays null, but as a null QString-typed QVariant rather than an invalid one.
  if (!valor.isValid() || valor.isNull()) return QVariant(QMetaType::fromType<QString>());
  switch (tipo) {
    case TipoColumna::FechaHora:
      // The day count becomes whole milliseconds as a 64-bit integer.
      return QVariant::fromValue<qint64>(DiasAMilisegundos(valor.toDouble()));
    case TipoColumna::Logico:
      return valor.toBool() ? 1 : 0;
    case TipoColumna::Entero:
    case TipoColumna::Autoinc:
      return valor.toLongLong();
    case TipoColumna::Real:
      return valor.toDouble();
    case TipoColumna::Texto:
      break;
  }
  // Text columns, and any type value outside the enumerators, are bound as strings.
  return valor.toString();
}

}  // namespace vorsel
