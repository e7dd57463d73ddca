// SPDX-License-Identifier: GPL-3.0-or-later
// Export of a table or a query to a TAB-separated text file.
#pragma once

#include "db/ColumnaTabla.h"
#include "db/ResultadoConsulta.h"
#include "base/Formato.h"
#include "base/Resultado.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace vorsel {

/// How date-time columns are written.
enum class FechasExportadas {
  /// Regional date and time: short date, a blank, long time; the time is left
  /// out at midnight and the date when the value is less than one day.
  Texto,
  /// The day count in the general number format, always with a point, so
  /// that the output does not depend on the regional settings.
  Dias,
};

/// Writes a dataset (column names and types plus rows of program values, as
/// a ResultadoConsulta holds them) as text: a header line with the column
/// names, then one line per row, values separated by TAB, every line ending
/// in CR LF, Windows-1252 bytes, no quoting. Values by column type: text as
/// stored; integers and keys in decimal; reals in the general number format;
/// date-times as FechasExportadas says; booleans True / False; null empty.
///
/// The grids hand over the rows they hold (a detail view only its rows, a
/// query its last result); the command line names a table or a query and the
/// rows are read afresh from the open database.
class ExportarTexto {
 public:
  /// The text of one value.
  static QString TextoValor(const QVariant& valor, TipoColumna tipo, const Formato& formato,
                            FechasExportadas fechas = FechasExportadas::Texto);

  /// The bytes of the export. Fails, naming the row and column, on a
  /// character that Windows-1252 lacks.
  static Resultado<QByteArray> Codificar(const ResultadoConsulta& datos,
                                         const Formato& formato = Formato(),
                                         FechasExportadas fechas = FechasExportadas::Texto);

  /// Writes the export to ruta, replacing any file there; nothing is written
  /// when encoding fails.
  static Resultado<void> Escribir(const ResultadoConsulta& datos, const QString& ruta,
                                  const Formato& formato = Formato(),
                                  FechasExportadas fechas = FechasExportadas::Texto);

  /// Exports the table or named query called nombre from the open database
  /// (see LecturaTablas::Leer) to ruta.
  static Resultado<void> Exportar(const QString& nombre, const QString& ruta,
                                  const Formato& formato = Formato(),
                                  FechasExportadas fechas = FechasExportadas::Texto);
};

}  // namespace vorsel
