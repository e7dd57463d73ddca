// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file that remembers the shop database, and finding the
// database at start-up.
#pragma once

#include <QString>

namespace vorsel {

/// What AbrirBaseDatosInicial did; the caller shows the dialogs.
struct ResultadoInicio {
  bool abierta = false;
  QString ruta;          ///< the database path that was tried
  QString error;         ///< why opening failed (Spanish), empty on success
  QString avisoAjustes;  ///< why the settings file could not be written, if so
};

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
};

}  // namespace vorsel
