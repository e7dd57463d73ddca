// SPDX-License-Identifier: GPL-3.0-or-later
// The connection "SecTaller" to the shop database file: creating a new file,
// opening one for a single user, and closing it.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace vorsel {

/// The one shop database of the program, reached by every table and query
/// through the connection named "SecTaller".
///
/// Opening is for a single user: the connection runs in SQLite's exclusive
/// locking mode and takes the write lock as soon as it opens, so a second
/// program that tries the same file fails at once (no busy wait) instead of
/// sharing it. Closing the connection releases the lock.
///
/// A file that fails to open is never created or changed: a missing file is
/// reported before SQLite sees the path, and the file is opened in a mode
/// that never creates it. Only reads happen before the checks pass.
class BaseDatos {
 public:
  static QString NombreConexion();  ///< "SecTaller"
  /// The text of the error dialog shown when opening fails.
  static QString MensajeNoAbierta();

  /// Creates a new database file with the eight tables, the index and the
  /// sixteen sequencing rules. Refuses to touch an existing file. Does not
  /// open the new file as the program's database.
  static bool Crear(const QString& ruta, QString* error = nullptr);

  /// Closes the current connection, then opens the file at ruta. On failure
  /// the connection stays closed and UltimoError() says why, in Spanish.
  static bool AbrirBaseDatos(const QString& ruta, QString* error = nullptr);

  /// Closes the connection (if open) and forgets it.
  static void Cerrar();

  static bool EstaAbierta();
  /// The connection; not valid while no database is open.
  static QSqlDatabase Conexion();
  /// Absolute path of the open file; empty while none is open.
  static QString Ruta();
  /// Why the last AbrirBaseDatos or Crear failed.
  static QString UltimoError();

  /// The open connection, or false with the Spanish "no database" message.
  static bool ConexionAbierta(QSqlDatabase* db, QString* error);

  /// For a file that only this process uses and throws away afterwards (the
  /// command line's temporary database): the rollback journal in memory, no waiting
  /// for the disk at each commit. Never for a user's file, which must stay
  /// sound when the program is killed.
  static bool AjustesDeTemporal(QString* error = nullptr);
};

}  // namespace vorsel
