// SPDX-License-Identifier: GPL-3.0-or-later
// The information repository as plain lines of text.
#pragma once

#include <QString>
#include <QStringList>

namespace vorsel {

/// The lines collected in the information repository: summaries and buffer
/// listings, in the order they were sent. It lasts as long as its owner.
class Repositorio {
 public:
  /// Appends every line of a summary, in order, then one empty line.
  void EnviarARepositorio(const QStringList& lineas);
  /// Appends the lines as they are.
  void Anadir(const QStringList& lineas);
  void Borrar() { lineas_.clear(); }

  const QStringList& Lineas() const { return lineas_; }
  /// The lines joined by fin, each followed by it (empty when there are none).
  QString Texto(const QString& fin = QStringLiteral("\n")) const;

 private:
  QStringList lineas_;
};

}  // namespace vorsel
