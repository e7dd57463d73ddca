// SPDX-License-Identifier: GPL-3.0-or-later
// The best known makespan of the problem held in the database.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace vorsel {

/// The best makespan known for the problem in the database (in minutes),
/// as a classic instance states it or as the user types it when importing.
///
/// It is kept outside the eight tables, in a small key-value table
/// "AjustesBaseDatos" (Clave, Valor) of the same file. That table is created
/// the first time a value is written; a file without it simply has no known
/// makespan, so opening an existing database never needs it and never
/// changes the file because of it. The value belongs to the problem: it is
/// forgotten whenever the whole problem is replaced or emptied.
class MakespanConocido {
 public:
  static QString Tabla();  ///< "AjustesBaseDatos"
  static QString Clave();  ///< "MejorMakespanConocido"

  /// The value kept in the open database; an empty optional when none is.
  static bool Leer(std::optional<qint64>* valor, QString* error = nullptr);

  /// Keeps valor, or forgets the kept one when valor is empty. Runs inside
  /// the caller's transaction on db, so that it changes together with the
  /// problem.
  static bool Escribir(QSqlDatabase& db, std::optional<qint64> valor, QString* error = nullptr);
};

}  // namespace vorsel
