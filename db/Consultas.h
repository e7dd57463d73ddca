// SPDX-License-Identifier: GPL-3.0-or-later
// The named queries over the shop tables.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "db/ColumnaTabla.h"
#include "db/ResultadoConsulta.h"

namespace vorsel {

enum class Consulta {
  QCarga,
  QCargaPorPieza,
  QCargaMaq,
  QCargaMaqPorMaq,
  QNMaq,
  QPrimeraFase,
  QMinTEvento,
  QSiguienteFase,
  QEventos,
  QEventosProgTareas,
  QMinEv,
  QMaxEv,
  QCargaPorPiPe,
  QProgTareasFin,
  QRegPedBuf,
  QTiempoEspera,
  QAdelanto,
  QNOpPorPedido,
};

struct DefinicionConsulta {
  Consulta id = Consulta::QCarga;
  QString nombre;
  QString sql;             ///< the text run, parameters written as :Nombre
  QStringList parametros;  ///< parameter names without the colon, in order
  QList<ColumnaTabla> columnas;  ///< result columns in SELECT order
};

/// Every query keeps its classic text as far as SQLite allows. Where the
/// order of rows would be left open, a tie-breaker is appended so that every
/// run gives the same rows in the same order:
/// - QCarga, QCargaMaq: then Pedidos.IdPedido, Horaruta.IdHR;
/// - QPrimeraFase: then Pedidos.IdPedido (orders released at the same time
///   enter in the order they were entered);
/// - QSiguienteFase: then Horaruta.IdHR (of two rows with the same phase the
///   one entered first comes first);
/// - QEventos (base text, which has no ORDER BY): Eventos.IdEvento, the
///   table order; with a sort clause, then Eventos.IdEvento;
/// - QEventosProgTareas: at equal times Eventos.IdEvento (creation order) in
///   place of Eventos.Evento, so that every end event follows its own start
///   also when an order's next phase starts on the same machine at the very
///   instant the previous one ends;
/// - QTiempoEspera: then Eventos.IdEvento;
/// - QCargaPorPiPe: then Pedidos.IdPedido;
/// - QProgTareasFin: then CodPieza;
/// - QRegPedBuf: then Regpedbuf.Fecha, Maquinas.CodMaquina;
/// - QAdelanto: then Eventos.NPieza, Piezas.CodPieza;
/// - QNOpPorPedido (no ORDER BY): Pedidos.IdPedido.
/// The aggregates QNMaq, QMinTEvento, QMinEv and QMaxEv always give one row;
/// over no rows its value is null.
class Consultas {
 public:
  static const QList<DefinicionConsulta>& Todas();
  static const DefinicionConsulta& Definicion(Consulta id);
  /// The query with this name, letter case ignored; nullptr if none.
  static const DefinicionConsulta* Buscar(const QString& nombre);

  /// The sort clause of event-log sort button etiqueta (1 to 14), such as
  /// "TEvento DESC"; empty for any other number.
  static QString ClausulaOrdenEventos(int etiqueta);
  /// The text of QEventos sorted by the clause of etiqueta (1 to 14); the
  /// base text (table order) for any other number. Only the fixed clauses
  /// can ever reach the SQL text.
  static QString OrdenarEventos(int etiqueta);

  /// Runs a query on the open database. parametros maps parameter names
  /// (without the colon) to values; every parameter must be given.
  static bool Ejecutar(Consulta id, ResultadoConsulta* resultado, QString* error = nullptr,
                       const QVariantMap& parametros = {});
  static bool Ejecutar(const QString& nombre, ResultadoConsulta* resultado,
                       QString* error = nullptr, const QVariantMap& parametros = {});
  /// Runs QEventos sorted as OrdenarEventos(etiqueta) says.
  static bool EjecutarEventos(int etiqueta, ResultadoConsulta* resultado, QString* error = nullptr);

  /// Runs a one-row aggregate (QNMaq, QMinTEvento, QMinEv, QMaxEv) and gives
  /// its value as a number, null read as 0.
  static bool ValorUnico(Consulta id, double* valor, QString* error = nullptr);

  /// A stored value as the program sees it: milliseconds to a day count for
  /// FechaHora, 0 / 1 to bool for Logico, and so on. Null stays null.
  static QVariant ValorLeido(TipoColumna tipo, const QVariant& almacenado);
};

}  // namespace vorsel
