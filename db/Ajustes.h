// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file that remembers the shop database, and finding the
// database at start-up.
#pragma once

#include <QString>
#include <functional>

namespace vorsel {

/// What AbrirBaseDatosInicial did; the caller shows the dialogs.
struct ResultadoInicio {
  bool abierta = false;
  QString ruta;          ///< the database that is open, or the one that was tried
  QString error;         ///< why a database failed to open (Spanish); empty when none failed
  QString avisoAjustes;  ///< why the settings file could not be written, if so
};

/// Where the settings file and the default database live.
///
/// Run from a folder the user can write (the build folder, a copy in the
/// user's home), the program keeps them beside itself: the settings file is
/// read from the program's folder and written in the working directory, and
/// the default database is "Vorsel.abs" in the program's folder.
///
/// Installed in a folder the user cannot write (/usr/bin), it keeps them in
/// the user's own folders instead: the settings file is read and written in
/// the configuration folder, and the default database is "Vorsel.abs" in the
/// data folder, created at the first start.
struct Ubicaciones {
  QString programa;       ///< the executable's folder
  QString trabajo;        ///< the working directory (the current one when empty)
  bool escribible = true; ///< whether the user can write in the program's folder
  QString configuracion;  ///< the user's configuration folder for the program
  QString datos;          ///< the user's data folder for the program

  /// The folders of the running program: programa defaults to the
  /// executable's folder, escribible is asked of the file system, and the
  /// user's folders are the application's configuration and data locations.
  static Ubicaciones DelPrograma(const QString& programa = QString(), const QString& trabajo = QString());

  /// Where the settings file is read.
  QString CarpetaLectura() const;
  /// Where the settings file is written.
  QString CarpetaEscritura() const;
  /// The database used when the settings file names none.
  QString BaseDatosPorDefecto() const;
};

/// Makes the database file at ruta for a user's first start; false with a
/// Spanish message in *error when it cannot.
using CrearBaseDatosInicial = std::function<bool(const QString& ruta, QString* error)>;

/// The settings file holds one line: the full path of the database file.
///
/// It is read as "Vorsel.INI" from the program's folder and written as
/// "Vorsel.ini" in the working directory. On Linux, where letter case tells
/// names apart, both names reach the same file this way:
/// - the reader looks in the program's folder for "Vorsel.INI", then
///   "Vorsel.ini", then any other spelling of the name in another letter case;
/// - the writer, before writing "Vorsel.ini", looks in the working directory
///   for a file with the same name in another letter case (again "Vorsel.INI"
///   first) and rewrites that one instead.
/// So when the program runs from its own folder there is only ever one
/// settings file, and the one written is the one read at the next start.
class Ajustes {
 public:
  static QString NombreLeido();    ///< "Vorsel.INI"
  static QString NombreEscrito();  ///< "Vorsel.ini"
  static QString NombreBaseDatosPorDefecto();  ///< "Vorsel.abs"

  /// The settings file that the reader uses in carpeta, or an empty text
  /// when there is none.
  static QString FicheroAjustes(const QString& carpeta);

  /// Line 1 of the settings file in carpetaPrograma. Empty when the file is
  /// missing, unreadable or has an empty first line.
  static QString LeerRutaBaseDatos(const QString& carpetaPrograma);

  /// Writes the settings file in carpetaTrabajo (the working directory when
  /// empty) with exactly one line, rutaBaseDatos.
  static bool GuardarConfiguracion(const QString& rutaBaseDatos, QString* error = nullptr,
                                   const QString& carpetaTrabajo = QString());

  /// The path read from the settings file, or "Vorsel.abs" in the program's
  /// folder when the file gives none.
  static QString RutaBaseDatosInicial(const QString& carpetaPrograma);

  /// Opens the database named by the settings (or the default one) and, on
  /// success, rewrites the settings file in the working directory.
  /// carpetaPrograma defaults to the folder of the running executable.
  static ResultadoInicio AbrirBaseDatosInicial(const QString& carpetaPrograma = QString(),
                                               const QString& carpetaTrabajo = QString());

  /// The same, with the settings file and the default database where donde
  /// puts them. When the program's folder cannot be written:
  /// - a missing default database is first made with crear (an empty
  ///   database when crear is not given);
  /// - a database named by the settings file that does not open leaves its
  ///   message in error, and the default database is opened instead.
  static ResultadoInicio AbrirBaseDatosInicial(const Ubicaciones& donde,
                                               const CrearBaseDatosInicial& crear = {});
};

}  // namespace vorsel
