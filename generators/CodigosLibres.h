// SPDX-License-Identifier: GPL-3.0-or-later
// Codes for new machines and parts that fill the gaps of the existing ones.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorsel {

class CodigosLibres {
 public:
  /// The first n codes prefijo + k (k = 1, 2, ... in decimal) that are not in
  /// existentes, compared exactly (letter case counts). With "M1" and "M3"
  /// present, three new machine codes are "M2", "M4" and "M5". Empty when
  /// n <= 0.
  static QStringList Nuevos(const QString& prefijo, const QSet<QString>& existentes, int n);

  /// Appends n rows with new codes, in one transaction on the open
  /// database: leer gives the codes of the table in use (a null code takes
  /// no number), escribir writes the rows of the new codes in order.
  /// Nothing happens when n <= 0. *anadidas (if given) gets the rows written.
  static bool Anadir(const QString& prefijo, int n, const std::function<bool(QStringList*, QString*)>& leer,
                     const std::function<bool(const QStringList& codigos, QString*)>& escribir,
                     QString* error, int* anadidas);
};

}  // namespace vorsel
