// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows-1252 single-byte code page, which Qt's core has no codec for.
#pragma once

#include <QByteArray>
#include <QString>

namespace vorsel {

/// Conversion between Unicode text and Windows-1252 bytes.
class Cp1252 {
 public:
  /// Every byte maps to one character. The five bytes the code page leaves
  /// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters
  /// with the same number, as Windows does, so that they survive a round trip.
  static QString Decodificar(const QByteArray& bytes);

  /// Encodes the text. Returns false, and leaves in *posicion the index of the
  /// first character that has no byte in the code page, when there is one.
  static bool Codificar(const QString& texto, QByteArray* bytes, qsizetype* posicion = nullptr);

  /// Whether every character of the text has a byte in the code page; if not,
  /// *posicion is the index of the first one that has none.
  static bool Representable(const QString& texto, qsizetype* posicion = nullptr);

  /// "«€»"-style description of the character at the given index, with its
  /// code point, for error messages.
  static QString DescribeCaracter(const QString& texto, qsizetype posicion);
};

}  // namespace vorsel
