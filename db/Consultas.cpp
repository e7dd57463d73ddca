// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Consultas.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "db/BaseDatos.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

namespace {

using T = TipoColumna;

// Builds a result column from a Latin-1 name. The length defaults to 0, which is what every
// non-text column here uses.
ColumnaTabla Col(const char* nombre, T tipo, int longitud = 0) {
  return {QString::fromLatin1(nombre), tipo, longitud};
}
// Every text column of a query result is given length 30, the width of the code columns in the
// schema.
ColumnaTabla Txt(const char* nombre) { return Col(nombre, T::Texto, 30); }

// Joins the fragments with line feeds. A fragment made of adjacent string literals is a single
// element, so its pieces end up on one line of the SQL text.
QString Lineas(std::initializer_list<const char*> lineas) {
  QStringList l;
  for (const char* t : lineas) l << QString::fromLatin1(t);
  return l.join(QLatin1Char('\n'));
}

// QCarga and QCargaMaq select the same eight columns in the same order and differ only in ORDER
// BY, so they share this list. It must follow the SELECT order, because EjecutarTexto reads each
// value by its position. The static is built on the first call and is never changed afterwards.
const QList<ColumnaTabla>& ColumnasCarga() {
  static const QList<ColumnaTabla> c = {
      Txt("CodPieza"),          Col("Lote", T::Real),         Col("FechaPedido", T::FechaHora),
      Col("Fase", T::Entero),   Txt("CodMaquina"),            Col("TPreparacion", T::Real),
      Col("TUnitario", T::Real), Col("Carga", T::Real)};
  return c;
}

// Shared SELECT list of both forms of the QEventos text that OrdenarEventos builds. Its ten
// columns match, in order, the column list given to QEventos in CrearConsultas.
const char* kSelectEventos =
    "SELECT Eventos.IdEvento, Eventos.TEvento, Eventos.NPieza, Piezas.CodPieza, Eventos.NMaq, "
    "Maquinas.CodMaquina, Eventos.Fase, Eventos.Evento, Eventos.Ejecutado, Eventos.IdPedido";

// Each entry holds the id, the name, the SQL text, the parameter names and the result columns, in
// that order. Definicion searches by id and Buscar by name, so the position of an entry in the
// list does not matter. There is exactly one entry for each Consulta value.
QList<DefinicionConsulta> CrearConsultas() {
  QList<DefinicionConsulta> q;
  // One row per order and routing phase. Carga is the setup time plus the unit time times the lot,
  // so a setup of 30 and a unit time of 2 for a lot of 50 gives 30 + 2 × 50 = 130.
  q.append({Consulta::QCarga, QStringLiteral("QCarga"),
            Lineas({"SELECT Pedidos.CodPieza, Pedidos.Lote, Pedidos.FechaPedido, Horaruta.Fase,"
                    "Horaruta.CodMaquina, Horaruta.TPreparacion, Horaruta.TUnitario, "
                    "(Horaruta.TPreparacion+Horaruta.TUnitario*Pedidos.Lote) AS Carga",
                    "FROM Pedidos", "   INNER JOIN Horaruta",
                    "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ",
                    "ORDER BY Pedidos.CodPieza, Horaruta.Fase, Pedidos.IdPedido, Horaruta.IdHR"}),
            {}, ColumnasCarga()});
  // The same load as QCarga, summed over every order and phase of a part, giving one row per part
  // code.
  q.append({Consulta::QCargaPorPieza, QStringLiteral("QCargaPorPieza"),
            Lineas({"SELECT Pedidos.CodPieza,SUM(Horaruta.TPreparacion+Horaruta.TUnitario*Pedidos.Lote) AS Carga",
                    "FROM Pedidos", "   INNER JOIN Horaruta",
                    "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ", "GROUP BY Pedidos.CodPieza",
                    "ORDER BY Pedidos.CodPieza"}),
            {}, {Txt("CodPieza"), Col("Carga", T::Real)}});
  // The same rows and columns as QCarga, but machine code comes first in the ordering, so all the
  // work of one machine is contiguous.
  q.append({Consulta::QCargaMaq, QStringLiteral("QCargaMaq"),
            Lineas({"SELECT Pedidos.CodPieza, Pedidos.Lote, Pedidos.FechaPedido, Horaruta.Fase,"
                    "Horaruta.CodMaquina, Horaruta.TPreparacion, Horaruta.TUnitario, "
                    "(Horaruta.TPreparacion+Horaruta.TUnitario*Pedidos.Lote) AS Carga",
                    "FROM  Pedidos", "   INNER JOIN Horaruta",
                    "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ",
                    "ORDER BY Horaruta.CodMaquina,Pedidos.CodPieza, Horaruta.Fase, Pedidos.IdPedido, "
                    "Horaruta.IdHR"}),
            {}, ColumnasCarga()});
  // The load summed per machine over every order that routes through that machine.
  q.append({Consulta::QCargaMaqPorMaq, QStringLiteral("QCargaMaqPorMaq"),
            Lineas({"SELECT Horaruta.CodMaquina,SUM(Horaruta.TPreparacion+Horaruta.TUnitario*Pedidos.Lote) AS Carga",
                    "FROM Pedidos", "   INNER JOIN Horaruta",
                    "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ", "GROUP BY Horaruta.CodMaquina",
                    "ORDER BY Horaruta.CodMaquina"}),
            {}, {Txt("CodMaquina"), Col("Carga", T::Real)}});
  // COUNT returns a number even over an empty table, so ValorUnico gets 0 here rather than null.
  // It counts only the non-null machine codes.
  q.append({Consulta::QNMaq, QStringLiteral("QNMaq"),
            Lineas({"SELECT COUNT( CodMaquina ) as NMaq", "FROM Maquinas"}), {},
            {Col("NMaq", T::Entero)}});
  // The lowest phase of each order's routing. Orders with the same FechaPedido come out in
  // IdPedido order.
  q.append({Consulta::QPrimeraFase, QStringLiteral("QPrimeraFase"),
            Lineas({"SELECT Pedidos.FechaPedido, Pedidos.CodPieza, MIN( Horaruta.Fase ) MFase, Pedidos.IdPedido",
                    "FROM Pedidos", "   INNER JOIN Horaruta",
                    "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ",
                    "GROUP BY Pedidos.FechaPedido, Pedidos.CodPieza, Pedidos.IdPedido",
                    "ORDER BY Pedidos.FechaPedido, Pedidos.IdPedido"}),
            {}, {Col("FechaPedido", T::FechaHora), Txt("CodPieza"), Col("MFase", T::Entero),
                 Col("IdPedido", T::Entero)}});
  // The earliest time among the events not yet executed. When every event is executed, or the
  // table is empty, MIN is null and ValorUnico turns that into 0.
  q.append({Consulta::QMinTEvento, QStringLiteral("QMinTEvento"),
            Lineas({"SELECT MIN( TEvento ) MinTE", "FROM Eventos", "WHERE  Ejecutado = FALSE "}), {},
            {Col("MinTE", T::FechaHora)}});
  // Takes three named parameters, and each must be present in the map given to Ejecutar or the run
  // fails. The rows hold every later phase of that order, so the first row is the lowest phase
  // above PFase.
  q.append({Consulta::QSiguienteFase, QStringLiteral("QSiguienteFase"),
            Lineas({"SELECT Pedidos.CodPieza, Horaruta.Fase, Horaruta.CodMaquina, Pedidos.IdPedido",
                    "FROM Pedidos", "   INNER JOIN Horaruta",
                    "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ",
                    "WHERE (Horaruta.Fase>:PFase) AND (Pedidos.CodPieza=:PCodPieza) AND "
                    "(Pedidos.IdPedido=:PIdPedido)",
                    "ORDER BY Pedidos.CodPieza, Horaruta.Fase, Horaruta.IdHR"}),
            {QStringLiteral("PFase"), QStringLiteral("PCodPieza"), QStringLiteral("PIdPedido")},
            {Txt("CodPieza"), Col("Fase", T::Entero), Txt("CodMaquina"), Col("IdPedido", T::Entero)}});
  // The stored text is OrdenarEventos(0). No sort button has the number 0, so this is the base
  // text ordered by IdEvento. OrdenarEventos uses only the constant table and Lineas, never Todas,
  // so calling it while this list is being built does not recurse into the static.
  q.append({Consulta::QEventos, QStringLiteral("QEventos"), Consultas::OrdenarEventos(0), {},
            {Col("IdEvento", T::Entero), Col("TEvento", T::FechaHora), Col("NPieza", T::Entero),
             Txt("CodPieza"), Col("NMaq", T::Entero), Txt("CodMaquina"), Col("Fase", T::Entero),
             Col("Evento", T::Entero), Col("Ejecutado", T::Logico), Col("IdPedido", T::Entero)}});
  // Only start and end events (Evento 2 and 3), with machine and part codes and the Gantt colour.
  // Within one machine, part and order they are sorted by time, and events at the same time are
  // sorted by IdEvento.
  q.append({Consulta::QEventosProgTareas, QStringLiteral("QEventosProgTareas"),
            Lineas({"SELECT Eventos.NMaq, Maquinas.CodMaquina, Piezas.CodPieza, Eventos.Evento, "
                    "Eventos.TEvento, Piezas.ColorGantt, Eventos.IdPedido",
                    "FROM Eventos", "   INNER JOIN Maquinas", "   ON  (Eventos.NMaq = Maquinas.NMaq)  ",
                    "   INNER JOIN Piezas", "   ON  (Eventos.NPieza = Piezas.NPieza)  ",
                    "WHERE   (Eventos.Evento = 2)  ", "   OR  (Eventos.Evento = 3)  ",
                    "ORDER BY Eventos.NMaq, Piezas.CodPieza, Eventos.IdPedido, Eventos.TEvento, "
                    "Eventos.IdEvento"}),
            {}, {Col("NMaq", T::Entero), Txt("CodMaquina"), Txt("CodPieza"), Col("Evento", T::Entero),
                 Col("TEvento", T::FechaHora), Col("ColorGantt", T::Entero), Col("IdPedido", T::Entero)}});
  // The earliest start event (Evento 2). The result is null when there is none.
  q.append({Consulta::QMinEv, QStringLiteral("QMinEv"),
            Lineas({"SELECT MIN( TEvento ) as MinE", "FROM Eventos", "WHERE  Evento = 2 "}), {},
            {Col("MinE", T::FechaHora)}});
  // The latest end event (Evento 3). The result is null when there is none.
  q.append({Consulta::QMaxEv, QStringLiteral("QMaxEv"),
            Lineas({"SELECT MAX( TEvento ) MaxE", "FROM Eventos", "WHERE  Evento = 3 "}), {},
            {Col("MaxE", T::FechaHora)}});
  // The load of each order, summed over its routing phases and keyed by part and order.
  q.append({Consulta::QCargaPorPiPe, QStringLiteral("QCargaPorPiPe"),
            Lineas({"SELECT Pedidos.CodPieza, Pedidos.IdPedido, SUM(  Horaruta.TPreparacion +  "
                    "(Horaruta.TUnitario * Pedidos.Lote)   ) Carga",
                    "FROM  Pedidos", "   INNER JOIN Horaruta",
                    "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ",
                    "GROUP BY Pedidos.CodPieza, Pedidos.IdPedido",
                    "ORDER BY Pedidos.CodPieza, Pedidos.IdPedido"}),
            {}, {Txt("CodPieza"), Col("IdPedido", T::Entero), Col("Carga", T::Real)}});
  // The latest finish per part from the task schedule, listed from the earliest-finishing part.
  // Parts that finish together come out in part-code order.
  q.append({Consulta::QProgTareasFin, QStringLiteral("QProgTareasFin"),
            Lineas({"SELECT CodPieza, MAX( Fin ) Final", "FROM Progtareas", "GROUP BY CodPieza",
                    "ORDER BY Final, CodPieza"}),
            {}, {Txt("CodPieza"), Col("Final", T::FechaHora)}});
  // For each machine and date, the smallest NumPedidos recorded in Regpedbuf, joined with the
  // machine code.
  q.append({Consulta::QRegPedBuf, QStringLiteral("QRegPedBuf"),
            Lineas({"SELECT Regpedbuf.NMaq, Maquinas.CodMaquina, Regpedbuf.Fecha, "
                    "MIN( Regpedbuf.NumPedidos ) MinNPed",
                    "FROM Regpedbuf", "   INNER JOIN Maquinas", "   ON  (Regpedbuf.NMaq = Maquinas.NMaq)  ",
                    "GROUP BY Regpedbuf.NMaq, Regpedbuf.Fecha, Maquinas.CodMaquina",
                    "ORDER BY Regpedbuf.NMaq, Regpedbuf.Fecha, Maquinas.CodMaquina"}),
            {}, {Col("NMaq", T::Entero), Txt("CodMaquina"), Col("Fecha", T::FechaHora),
                 Col("MinNPed", T::Entero)}});
  // Arrival and start events (Evento 1 and 2), grouped by part, then machine and order. This
  // ordering lets each arrival be read just before the start that follows it.
  q.append({Consulta::QTiempoEspera, QStringLiteral("QTiempoEspera"),
            Lineas({"SELECT Eventos.NPieza, Piezas.CodPieza, Eventos.NMaq, Maquinas.CodMaquina, "
                    "Eventos.Evento, Eventos.TEvento, Piezas.ColorGantt, Eventos.IdPedido",
                    "FROM  Eventos", "   INNER JOIN  Maquinas", "   ON  (Eventos.NMaq = Maquinas.NMaq)  ",
                    "   INNER JOIN  Piezas", "   ON  (Eventos.NPieza = Piezas.NPieza)  ",
                    "WHERE   (Eventos.Evento = 1)  ", "   OR  (Eventos.Evento = 2)  ",
                    "ORDER BY Piezas.CodPieza, Eventos.NMaq, Eventos.IdPedido, Eventos.TEvento, "
                    "Eventos.Evento, Eventos.IdEvento"}),
            {}, {Col("NPieza", T::Entero), Txt("CodPieza"), Col("NMaq", T::Entero), Txt("CodMaquina"),
                 Col("Evento", T::Entero), Col("TEvento", T::FechaHora), Col("ColorGantt", T::Entero),
                 Col("IdPedido", T::Entero)}});
  // Only executed end events count. Each order gets its last end time next to its delivery date
  // from Pedidos.
  q.append({Consulta::QAdelanto, QStringLiteral("QAdelanto"),
            Lineas({"SELECT Eventos.NPieza, Piezas.CodPieza, Eventos.IdPedido, MAX( Eventos.TEvento ) "
                    "FechaFin, Pedidos.FechaEntrega",
                    "FROM  Eventos", "   INNER JOIN Piezas", "   ON  (Eventos.NPieza = Piezas.NPieza)  ",
                    "   INNER JOIN Pedidos", "   ON  (Eventos.IdPedido = Pedidos.IdPedido)  ",
                    "WHERE   (Eventos.Evento = 3)  ", "   AND  (Eventos.Ejecutado = TRUE)  ",
                    "GROUP BY Eventos.IdPedido, Eventos.NPieza, Piezas.CodPieza, Pedidos.FechaEntrega",
                    "ORDER BY Eventos.IdPedido, Eventos.NPieza, Piezas.CodPieza"}),
            {}, {Col("NPieza", T::Entero), Txt("CodPieza"), Col("IdPedido", T::Entero),
                 Col("FechaFin", T::FechaHora), Col("FechaEntrega", T::FechaHora)}});
  // The number of routing rows of each order's part. Every row of Horaruta is counted, including
  // rows with the same phase.
  q.append({Consulta::QNOpPorPedido, QStringLiteral("QNOpPorPedido"),
            Lineas({"SELECT Pedidos.IdPedido, COUNT( Horaruta.Fase ) NFases", "FROM  Pedidos",
                    "   INNER JOIN Horaruta", "   ON  (Pedidos.CodPieza = Horaruta.CodPieza)  ",
                    "GROUP BY Pedidos.IdPedido", "ORDER BY Pedidos.IdPedido"}),
            {}, {Col("IdPedido", T::Entero), Col("NFases", T::Entero)}});
  return q;
}

// Pairs a sort-button number with the fixed ORDER BY text it selects.
struct ClausulaOrden {
  int etiqueta;
  const char* clausula;
};

// The sort buttons of the event log. The SQL text is built from this table
// alone, never from text typed by the user.
constexpr ClausulaOrden kOrdenesEventos[] = {
    {1, "IdEvento"},      {2, "IdEvento DESC"}, {3, "TEvento"},        {4, "TEvento DESC"},
    {5, "CodPieza"},      {6, "CodPieza DESC"}, {7, "CodMaquina"},     {8, "CodMaquina DESC"},
    {9, "Fase"},          {10, "Fase DESC"},    {11, "Evento"},        {12, "Evento DESC"},
    {13, "Ejecutado"},    {14, "Ejecutado DESC"},
};

// Runs sql under the name, parameters and columns of d. It fails before exec if any name in
// d.parametros is missing from parametros; extra map entries are ignored. Each value is converted
// by the type of its column through ValorLeido. resultado is written only when the whole run
// succeeds, so on failure the caller's previous contents stay as they were.
bool EjecutarTexto(const DefinicionConsulta& d, const QString& sql, ResultadoConsulta* resultado,
                   QString* error, const QVariantMap& parametros) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  // Rows are read once, from first to last, so a forward-only cursor is enough.
  q.setForwardOnly(true);
  if (!q.prepare(sql)) {
    if (error) *error = QStringLiteral("%1: %2").arg(d.nombre, q.lastError().text());
    return false;
  }
  for (const auto& p : d.parametros) {
    const auto it = parametros.constFind(p);
    if (it == parametros.constEnd()) {
      if (error) *error = QStringLiteral("%1: falta el parámetro %2.").arg(d.nombre, p);
      return false;
    }
    // The names are stored without the colon, so it is added here to match the :Name placeholders
    // in the text.
    q.bindValue(QLatin1Char(':') + p, it.value());
  }
  if (!q.exec()) {
    if (error) *error = QStringLiteral("%1: %2").arg(d.nombre, q.lastError().text());
    return false;
  }
  ResultadoConsulta r;
  r.columnas = d.columnas;
  const int n = d.columnas.size();
  // Reads columns 0 to n-1 by position. If the SELECT list and the column list have different
  // lengths, the extra columns are dropped or read as invalid values.
  while (q.next()) {
    QVariantList fila;
    fila.reserve(n);
    for (int i = 0; i < n; ++i) fila << Consultas::ValorLeido(d.columnas[i].tipo, q.value(i));
    r.filas.append(std::move(fila));
  }
  // next() also returns false when a step fails, so an error that happens partway through the rows
  // is detected only here.
  if (q.lastError().isValid()) {
    if (error) *error = QStringLiteral("%1: %2").arg(d.nombre, q.lastError().text());
    return false;
  }
  *resultado = std::move(r);
  return true;
}

}  // namespace

// Built on the first call. A function-local static is initialised exactly once, even when several
// threads call at the same time.
const QList<DefinicionConsulta>& Consultas::Todas() {
  static const QList<DefinicionConsulta> todas = CrearConsultas();
  return todas;
}

// A linear search over the eighteen entries. An id with no entry would reach Q_UNREACHABLE, which
// is undefined behaviour, so every new Consulta value needs an entry in CrearConsultas.
const DefinicionConsulta& Consultas::Definicion(Consulta id) {
  for (const auto& d : Todas())
    if (d.id == id) return d;
  Q_UNREACHABLE();
}

// Letter case is ignored, so "qcarga" finds QCarga. The returned pointer refers into the static
// list and stays valid.
const DefinicionConsulta* Consultas::Buscar(const QString& nombre) {
  for (const auto& d : Todas())
    if (d.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &d;
  return nullptr;
}

// Searches the fourteen fixed pairs. For example, 4 gives "TEvento DESC", while 0 and 15 give an
// empty text.
QString Consultas::ClausulaOrdenEventos(int etiqueta) {
  for (const auto& o : kOrdenesEventos)
    if (o.etiqueta == etiqueta) return QString::fromLatin1(o.clausula);
  return {};
}

// For example, 4 gives "... ORDER BY TEvento DESC, Eventos.IdEvento", with its lines joined by
// carriage returns. Any number without a clause gives the line-feed base text ordered by IdEvento.
QString Consultas::OrdenarEventos(int etiqueta) {
  const QString clausula = ClausulaOrdenEventos(etiqueta);
  if (clausula.isEmpty()) {
    return Lineas({kSelectEventos, "FROM Eventos", "   INNER JOIN Maquinas",
                   "   ON  (Eventos.NMaq = Maquinas.NMaq)  ", "   INNER JOIN Piezas",
                   "   ON  (Eventos.NPieza = Piezas.NPieza)  ", "ORDER BY Eventos.IdEvento"});
  }
  // The sort text separates its lines with a carriage return alone.
  QString texto = QStringList{QString::fromLatin1(kSelectEventos), QStringLiteral("FROM Eventos"),
                              QStringLiteral("INNER JOIN Maquinas"),
                              QStringLiteral("ON  (Eventos.NMaq = Maquinas.NMaq)"),
                              QStringLiteral("INNER JOIN Piezas"),
                              QStringLiteral("ON  (Eventos.NPieza = Piezas.NPieza)"),
                              QStringLiteral("ORDER BY ") + clausula}
                      .join(QLatin1Char('\r'));
  // Buttons 1 and 2 already sort by IdEvento, so only 3 to 14 get it appended as a tie-breaker.
  // Only a non-empty clause reaches this point.
  if (etiqueta > 2) texto += QStringLiteral(", Eventos.IdEvento");
  return texto;
}

bool Consultas::Ejecutar(Consulta id, ResultadoConsulta* resultado, QString* error,
                         const QVariantMap& parametros) {
  const auto& d = Definicion(id);
  // Runs the stored SQL text of the query with this id.
  return EjecutarTexto(d, d.sql, resultado, error, parametros);
}

// An unknown name fails with a Spanish message and leaves resultado untouched.
bool Consultas::Ejecutar(const QString& nombre, ResultadoConsulta* resultado, QString* error,
                         const QVariantMap& parametros) {
  const auto* d = Buscar(nombre);
  if (!d) {
    if (error) *error = QStringLiteral("No existe la consulta %1.").arg(nombre);
    return false;
  }
  return EjecutarTexto(*d, d->sql, resultado, error, parametros);
}

// The QEventos definition supplies the name used in error messages and the ten result columns.
// Only the SQL text changes with the button number. No parameters are passed because QEventos
// takes none.
bool Consultas::EjecutarEventos(int etiqueta, ResultadoConsulta* resultado, QString* error) {
  const auto& d = Definicion(Consulta::QEventos);
  return EjecutarTexto(d, OrdenarEventos(etiqueta), resultado, error, {});
}

// Takes the first column of the first row. An empty result and a null value both give 0. FechaHora
// values have already been turned into day counts by ValorLeido, so QMinEv, for example, gives a
// day count.
bool Consultas::ValorUnico(Consulta id, double* valor, QString* error) {
  ResultadoConsulta r;
  if (!Ejecutar(id, &r, error)) return false;
  const QVariant v = r.filas.isEmpty() ? QVariant() : r.filas.first().value(0);
  *valor = v.isNull() ? 0.0 : v.toDouble();
  return true;
}

// The null check has to come first. A null converted with toLongLong gives 0, so without it a
// missing date would come back as day 0 and a missing bool as false.
QVariant Consultas::ValorLeido(TipoColumna tipo, const QVariant& almacenado) {
  if (almacenado.isNull()) return {};
  switch (tipo) {
    case T::Texto:
      return almacenado.toString();
    case T::Entero:
    case T::Autoinc:
      return almacenado.toInt();
    case T::Real:
      return almacenado.toDouble();
    case T::FechaHora:
      // Stored dates are integer milliseconds, as the schema lays out, and MilisegundosADias turns
      // them into a day count.
      return MilisegundosADias(almacenado.toLongLong());
    case T::Logico:
      // Any non-zero stored integer reads as true.
      return almacenado.toLongLong() != 0;
  }
  // Reached only by a type value outside the listed cases, which is then returned unchanged.
  return almacenado;
}

}  // namespace vorsel
