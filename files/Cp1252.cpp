// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Cp1252.h"

namespace vorsel {

namespace {

// Characters of bytes 0x80..0x9F; the other bytes are the Latin-1 characters
// with the same number.
constexpr char16_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The byte of one UTF-16 unit, or -1 when the code page has none.
int Byte(char16_t c) {
  // ASCII and 0xA0–0xFF map to the byte with the same value. Other units are searched in the
  // table, so the five undefined control characters also map back to their own bytes.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kAltos[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

// One character per byte, so the text has as many units as there are bytes; only 0x80–0x9F go
// through the table.
QString Cp1252::Decodificar(const QByteArray& bytes) {
  QString texto(bytes.size(), Qt::Uninitialized);
  QChar* destino = texto.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    destino[i] = (b >= 0x80 && b < 0xA0) ? QChar(kAltos[b - 0x80]) : QChar(b);
  }
  return texto;
}

// The output is cleared first. On failure it holds the bytes encoded so far. A surrogate-pair unit
// is never in the table, so any character beyond U+FFFF fails at its first unit.
bool Cp1252::Codificar(const QString& texto, QByteArray* bytes, qsizetype* posicion) {
  bytes->clear();
  bytes->reserve(texto.size());
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const int b = Byte(texto[i].unicode());
    if (b < 0) {
      if (posicion) *posicion = i;
      return false;
    }
    bytes->append(static_cast<char>(b));
  }
  return true;
}

// Same test as Codificar, without producing bytes.
bool Cp1252::Representable(const QString& texto, qsizetype* posicion) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (Byte(texto[i].unicode()) < 0) {
      if (posicion) *posicion = i;
      return false;
    }
  }
  return true;
}

// A valid surrogate pair is joined into one code point. The hex form is padded to four digits: "é"
// gives 00E9, "€" gives 20AC, and U+1F600 gives 1F600. posicion must be a valid index.
QString Cp1252::DescribeCaracter(const QString& texto, qsizetype posicion) {
  char32_t codigo = texto[posicion].unicode();
  qsizetype largo = 1;
  if (texto[posicion].isHighSurrogate() && posicion + 1 < texto.size() &&
      texto[posicion + 1].isLowSurrogate()) {
    codigo = QChar::surrogateToUcs4(texto[posicion], texto[posicion + 1]);
    largo = 2;
  }
  return QStringLiteral("«%1» (U+%2)")
      .arg(texto.mid(posicion, largo),
           QString::number(static_cast<uint>(codigo), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

}  // namespace vorsel
