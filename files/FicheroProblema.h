// SPDX-License-Identifier: GPL-3.0-or-later
// The problem file (.tlx): the four problem tables as Windows-1252 text.
#pragma once

#include "db/DatosProblema.h"
#include "base/Formato.h"
#include "base/Resultado.h"

#include <QByteArray>
#include <QString>

namespace vorsel {

/// Writes and reads problem files.
///
/// Layout: four sections in the order Máquinas, Piezas, HojaRuta, Pedidos;
/// each is a header line, a line with the number of rows and one line per
/// row, fields separated by TAB. Windows-1252 text, every line ending in
/// CR LF. Integers in decimal, numbers (times, lots, dates as day counts) in
/// the general number format with the decimal separator of the given Formato;
/// a null value is written as 0.
///
/// Reading takes the whole file before anything is handed on, so a bad file
/// never leaves half a problem behind: the first fault found is reported with
/// its line number and field. Texts longer than their database column are
/// faults too, so that they are reported by line. Header texts are not compared; lines may end
/// in CR LF or LF; fields after the ones a section reads are ignored; "#" is
/// ordinary content.
///
/// Writing refuses, naming the table, row and field, whatever could not be
/// read back as written: a character that Windows-1252 lacks, a TAB or line
/// break inside a text, a lot that is not a whole number within the 32-bit
/// range, and an infinite or undefined number.
class FicheroProblema {
 public:
  static Resultado<QByteArray> Codificar(const DatosProblema& datos, const Formato& formato = Formato());
  static Resultado<DatosProblema> Decodificar(const QByteArray& bytes, const Formato& formato = Formato());

  /// Reads the file at ruta. A missing file gives "El fichero <ruta> no existe".
  static Resultado<DatosProblema> Leer(const QString& ruta, const Formato& formato = Formato());
  /// Writes the file at ruta through a temporary file, so that a failed write
  /// leaves any previous file untouched.
  static Resultado<void> Escribir(const QString& ruta, const DatosProblema& datos,
                                  const Formato& formato = Formato());

  /// Reads the file at ruta and, only if all of it is good, replaces the
  /// problem of the open database with it in one transaction (the result
  /// tables are emptied too). On any fault the database is left as it was.
  /// Gives the problem that was loaded.
  static Resultado<DatosProblema> Cargar(const QString& ruta, const Formato& formato = Formato());
  /// Writes the problem of the open database to the file at ruta.
  static Resultado<void> Guardar(const QString& ruta, const Formato& formato = Formato());
};

}  // namespace vorsel
