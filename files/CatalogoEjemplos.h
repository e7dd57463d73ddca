// SPDX-License-Identifier: GPL-3.0-or-later
// The example problems that come with the program, and where they are.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace vorsel {

struct Ejemplo {
  QString fichero;  ///< name in the examples folder: ".tlx" problem or ".txt" instance
  QString titulo;   ///< what the menu shows
  /// The optimal makespan published for a classic instance.
  std::optional<qint64> mejorMakespan;

  bool EsInstancia() const { return fichero.endsWith(QLatin1String(".txt")); }
};

class CatalogoEjemplos {
 public:
  /// Every example, in the order of the menu: the teaching problems, then
  /// the classic instances.
  static const QList<Ejemplo>& Ejemplos();

  /// The examples folder: "ejemplos" beside the program, or
  /// "../share/vorsel/ejemplos" from it once installed; empty when neither
  /// exists. carpetaPrograma defaults to the folder of the running program.
  static QString Carpeta(const QString& carpetaPrograma = QString());

  /// Makes a new shop database at ruta holding the first teaching problem of
  /// the examples folder carpeta, for a user's first start; the database
  /// stays empty when the folder or the problem cannot be read. False, with
  /// a Spanish message, when the database itself cannot be made. Leaves no
  /// database open.
  static bool CrearBaseDatos(const QString& ruta, const QString& carpeta, QString* error = nullptr);
};

}  // namespace vorsel
