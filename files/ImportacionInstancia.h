// SPDX-License-Identifier: GPL-3.0-or-later
// A classic instance turned into the problem of the database.
#pragma once

#include "db/DatosProblema.h"
#include "files/InstanciaClasica.h"
#include "base/Resultado.h"

#include <vorsel/engine/Tiempo.h>

#include <QList>
#include <QString>

#include <optional>

namespace vorsel {

/// What an import asks for besides the file.
struct OpcionesImportacion {
  FechaHora desde = 0;         ///< release of every order
  double factorEntrega = 1.5;  ///< due date = desde + factor × the job's total time
  QString instancia;           ///< the instance chosen in a file of several
  /// The best known makespan typed by the user; when empty, the file's.
  std::optional<qint64> mejorMakespan;
};

struct InstanciaImportada {
  QString ruta;  ///< the file it was read from
  InstanciaClasica instancia;
  DatosProblema datos;
  std::optional<qint64> mejorMakespan;  ///< the one now kept in the database
};

/// The fixed mapping from an instance to a shop problem, so that the same
/// instance always gives the same problem:
/// - machines M1, M2... in machine order, no description, rule 2 (FIFO);
/// - parts P1, P2... in job order, no description, each its own colour;
/// - the operations of a job as phases 10, 20, 30... with the time as the
///   set-up time and unit time 0;
/// - one order per job, lot 1, released at desde and due at desde + factor ×
///   the job's total time in minutes.
class ImportacionInstancia {
 public:
  static double FactorEntregaPorDefecto();  ///< 1.5
  /// Today at 08:00.
  static FechaHora DesdePorDefecto();

  /// The Gantt colours (0x00BBGGRR) of the first n parts: all different,
  /// and part k has the same colour whatever n is.
  static QList<qint32> Colores(qsizetype n);

  static DatosProblema Problema(const InstanciaClasica& instancia, FechaHora desde, double factorEntrega);

  /// Reads the file at ruta whole and turns the instance into its problem
  /// and best known makespan, without touching the database.
  static Resultado<InstanciaImportada> Preparar(const QString& ruta, const OpcionesImportacion& opciones);

  /// Replaces the problem of the open database with a prepared one, with
  /// its best known makespan, in one transaction; on failure nothing changes.
  static Resultado<void> Guardar(const InstanciaImportada& instancia);

  /// Preparar and then Guardar: on any fault the database is left as it was
  /// and the message says why.
  static Resultado<InstanciaImportada> Importar(const QString& ruta, const OpcionesImportacion& opciones);
};

}  // namespace vorsel
