// SPDX-License-Identifier: GPL-3.0-or-later
// The classic job-shop benchmark instances in their published text layouts.
#pragma once

#include "base/Resultado.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorsel {

/// One operation of a job: the machine, counted from 0, and its time.
struct OperacionInstancia {
  int maquina = 0;
  qint32 tiempo = 0;

  bool operator==(const OperacionInstancia&) const = default;
};

enum class FormatoInstancia {
  OrLibrary,  ///< "jobs machines", then one line of "machine time" pairs per job
  Taillard,   ///< header, six numbers, then the "Times" and "Machines" matrices
};

/// A job-shop instance: every job visits machines in the order given.
struct InstanciaClasica {
  FormatoInstancia formato = FormatoInstancia::OrLibrary;
  /// The name of the "instance NAME" line, or the position ("1", "2"...) in
  /// a file of several Taillard instances; empty for a lone instance.
  QString nombre;
  int maquinas = 0;
  QList<QList<OperacionInstancia>> trabajos;
  /// The best makespan the file states (Taillard's upper bound), if any.
  std::optional<qint32> mejorMakespan;
};

/// Reads the classic instance files. The layout is told from the content:
///
/// - OR-Library / JSPLIB: lines starting with "#" are comments; then a line
///   "jobs machines"; then one line per job with one "machine time" pair per
///   machine, machines counted from 0.
/// - OR-Library's collection: many instances, each introduced by a line
///   "instance NAME" and followed by its banner and description lines, its
///   "jobs machines" line and its job lines. One of them is chosen by name.
/// - Taillard: a header line of text; a line "jobs machines time-seed
///   machine-seed upper-bound lower-bound"; a line "Times" and a jobs ×
///   machines matrix of times; a line "Machines" and a jobs × machines matrix
///   of machines counted from 1. A file of several such instances (as
///   Taillard publishes them, ten per size) is read by position.
///
/// Blank lines are ignored, lines may end in CR LF or LF, numbers are
/// separated by blanks or tabs. Every fault is a Spanish message that names
/// the line (counted from 1) and what was expected there.
class LectorInstancias {
 public:
  /// The instances a file holds, by name, when it holds several ("instance
  /// NAME" lines, or Taillard instances one after another); empty for a
  /// file of one instance.
  static QStringList Instancias(const QByteArray& bytes);

  /// Reads the instance called nombre (letter case ignored), which a file of
  /// several instances needs; a file of one instance takes an empty name.
  static Resultado<InstanciaClasica> Decodificar(const QByteArray& bytes,
                                                 const QString& nombre = QString());

  /// Reads the file at ruta. A missing file gives "El fichero <ruta> no existe".
  static Resultado<InstanciaClasica> Leer(const QString& ruta, const QString& nombre = QString());
  /// The bytes of the file at ruta, or why they could not be read.
  static Resultado<QByteArray> LeerBytes(const QString& ruta);
};

}  // namespace vorsel
