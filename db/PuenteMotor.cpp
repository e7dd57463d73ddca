// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/PuenteMotor.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/BaseDatos.h"
#include "db/InsercionMasiva.h"
#include "db/SentenciaSqlite.h"
#include "db/Transaccion.h"

namespace vorsel {

namespace {

// Stores texto in error when one is given and always returns false, so a failing step can end with
// return Fallo(...).
bool Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

std::optional<std::string> Texto(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toString().toStdString();
}

// Narrows the 64-bit value to 32 bits with a plain cast.
std::optional<std::int32_t> Entero(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return static_cast<std::int32_t>(v.toLongLong());
}

std::optional<double> Real(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

// Dates are stored as integer milliseconds and come back as a day count through MilisegundosADias.
std::optional<FechaHora> Fecha(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return MilisegundosADias(v.toLongLong());
}

using Clase = SentenciaSqlite::Clase;

// The value as Qt's SQLite driver hands it over. Only a value held in another
// class than its column's (a text in a number column, a real in an integer
// one) goes this way, so that it converts exactly as through QSqlQuery.
QVariant ComoQSqlQuery(const SentenciaSqlite& s, int c) {
  // A NULL value yields an invalid QVariant, which the QVariant overloads of Texto, Entero, Real
  // and Fecha turn into an empty optional.
  switch (s.ClaseColumna(c)) {
    case Clase::Entero: return QVariant(static_cast<qlonglong>(s.ColumnaEntero(c)));
    case Clase::Real: return QVariant(s.ColumnaReal(c));
    case Clase::Texto: return QVariant(QString::fromStdString(s.ColumnaTexto(c)));
    case Clase::Bytes: {
      // A blob is read through ColumnaTexto, whose length comes from sqlite3_column_bytes, so zero
      // bytes inside it are kept.
      const std::string b = s.ColumnaTexto(c);
      return QVariant(QByteArray(b.data(), static_cast<qsizetype>(b.size())));
    }
    case Clase::Nulo: break;
  }
  return {};
}

// Text held as text is read directly; anything else, such as the integer 42, goes through QVariant
// and reads as "42".
std::optional<std::string> Texto(const SentenciaSqlite& s, int c) {
  if (s.ClaseColumna(c) == Clase::Texto) return s.ColumnaTexto(c);
  return Texto(ComoQSqlQuery(s, c));
}

std::optional<std::int32_t> Entero(const SentenciaSqlite& s, int c) {
  if (s.ClaseColumna(c) == Clase::Entero) return static_cast<std::int32_t>(s.ColumnaEntero(c));
  return Entero(ComoQSqlQuery(s, c));
}

std::optional<double> Real(const SentenciaSqlite& s, int c) {
  const Clase k = s.ClaseColumna(c);
  if (k == Clase::Real || k == Clase::Entero) return s.ColumnaReal(c);
  return Real(ComoQSqlQuery(s, c));
}

// Only an integer is taken as milliseconds directly; a real or text value is first turned into a
// whole number by QVariant::toLongLong.
std::optional<FechaHora> Fecha(const SentenciaSqlite& s, int c) {
  if (s.ClaseColumna(c) == Clase::Entero) return MilisegundosADias(s.ColumnaEntero(c));
  return Fecha(ComoQSqlQuery(s, c));
}

/// Runs a SELECT in table order on the SQLite handle and hands every row to
/// leer.
template <typename F>
bool RecorreSqlite(sqlite3* h, const char* tabla, const char* campos, QString* error, F leer) {
  // ORDER BY rowid gives insertion order. tabla and campos are pasted into the SQL text, so they
  // must be column and table names, as every caller here passes.
  const std::string sql = std::string("SELECT ") + campos + " FROM " + tabla + " ORDER BY rowid";
  SentenciaSqlite s(h, sql.c_str());
  while (s.Paso()) leer(s);
  // This catches both a statement that failed to prepare, where Paso returns false at once, and a
  // step that failed midway. The message is "Tabla: SQLite message".
  if (!s.Valida() || s.Fallida()) return Fallo(error, QStringLiteral("%1: %2").arg(QLatin1String(tabla), s.Error()));
  return true;
}

// The next key is one past the larger of the table's sqlite_sequence counter and its current
// highest key. For example, a counter of 40 with a highest key of 35 gives 41; a table with no
// counter row and no rows gives 1.
bool SiguienteClave(QSqlDatabase& db, const QString& tabla, const QString& clave, std::int64_t* valor,
                    QString* error) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = :tabla), 0), "
                           "COALESCE((SELECT MAX(%1) FROM %2), 0)) + 1")
                .arg(clave, tabla));
  q.bindValue(QStringLiteral(":tabla"), tabla);
  if (!q.exec() || !q.next()) return Fallo(error, QStringLiteral("%1: %2").arg(tabla, q.lastError().text()));
  *valor = q.value(0).toLongLong();
  return true;
}

/// Writes the numbers 1..n of a numbering into a table's rows in table order.
bool Numera(sqlite3* h, const char* tabla, const char* actualiza, const std::vector<std::int32_t>& numeros,
            QString* error) {
  // All rowids are collected first, so the update loop below does not run while a SELECT on the
  // same table is still stepping.
  std::vector<std::int64_t> filas;
  if (!RecorreSqlite(h, tabla, "rowid", error,
                     [&](const SentenciaSqlite& s) { filas.push_back(s.ColumnaEntero(0)); }))
    return false;
  // For example, 5 rows against a numbering of 4 stops here before any row is updated, and the
  // message gives both counts.
  if (filas.size() != numeros.size())
    return Fallo(error, QStringLiteral("La tabla %1 ha cambiado durante el cálculo: tiene %2 filas y se "
                                       "numeraron %3.")
                            .arg(QLatin1String(tabla))
                            .arg(filas.size())
                            .arg(numeros.size()));
  // The statement is prepared once and reused: ?1 takes the number and ?2 the rowid. Each Ejecutar
  // resets it for the next row.
  SentenciaSqlite s(h, actualiza);
  if (!s.Valida()) return Fallo(error, s.Error());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    s.Entero(1, numeros[i]);
    s.Entero(2, filas[i]);
    if (!s.Ejecutar()) return Fallo(error, QStringLiteral("%1: %2").arg(QLatin1String(tabla), s.Error()));
  }
  return true;
}

// Eventos and RegPedBuf are refilled right after being emptied, with keys
// that run on one by one from the first. Stating every key makes SQLite look
// it up before storing the row, which is most of the cost of a row; instead
// the table's counter is set just below the first key and the rows go in
// without one, so that the autoincrement hands out the very same keys.
// Afterwards the counter is put back if it had been higher, so that it still
// never goes down.
template <typename Fila, typename Clave, typename Enlazar>
bool EscribeConClaves(sqlite3* h, const char* tabla, const char* columnas, int n, const std::vector<Fila>& filas,
                      Clave clave, Enlazar enlazar, QString* error) {
  const auto falla = [&](const QString& texto) { return Fallo(error, QStringLiteral("%1: %2").arg(QLatin1String(tabla), texto)); };
  // An empty list writes nothing and leaves the counter as it was.
  if (filas.empty()) return true;
  // The keys must be consecutive. For example, 7, 8, 10 is refused at 10 with "la clave 10 no
  // sigue a la 8".
  for (std::size_t i = 1; i < filas.size(); ++i)
    if (clave(filas[i]) != clave(filas[i - 1]) + 1)
      return falla(QStringLiteral("la clave %1 no sigue a la %2.").arg(clave(filas[i])).arg(clave(filas[i - 1])));
  const std::int64_t primera = clave(filas.front());
  const std::int64_t ultima = clave(filas.back());

  // This stays 0 when the table has no counter row yet.
  std::int64_t anterior = 0;
  {
    SentenciaSqlite s(h, "SELECT seq FROM sqlite_sequence WHERE name = ?1");
    s.Texto(1, tabla);
    if (s.Paso()) anterior = s.ColumnaEntero(0);
    if (!s.Valida() || s.Fallida()) return falla(s.Error());
  }
  // The INSERT creates the counter row only if it is missing, and the UPDATE then sets it, so the
  // pair works whether or not the row exists. It stops at the first statement that fails.
  const auto ponerContador = [&](std::int64_t valor) {
    for (const char* sql : {"INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2 "
                            "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?1)",
                            "UPDATE sqlite_sequence SET seq = ?2 WHERE name = ?1"}) {
      SentenciaSqlite s(h, sql);
      s.Texto(1, tabla);
      s.Entero(2, valor);
      if (!s.Valida() || !s.Ejecutar()) return falla(s.Error());
    }
    return true;
  };
  // For example, with keys 41..60 and an earlier counter of 70, the counter is set to 40, the rows
  // receive 41..60, and then the counter goes back to 70. With an earlier counter of 35, the
  // inserts leave it at 60. SQLite also counts existing rows when it picks the next key, so the
  // table must be empty first, as EscribirResultado makes it.
  return ponerContador(primera - 1) &&
         InsertarFilas(h, tabla, columnas, n, filas.size(),
                       [&](SentenciaSqlite& s, int p, std::size_t i) { enlazar(s, p, filas[i]); }, error) &&
         (anterior <= ultima || ponerContador(anterior));
}

// Seven columns per row, keyed by idEvento. tEvento is written as milliseconds and ejecutado as 0
// or 1.
bool EscribeEventos(sqlite3* h, const std::vector<Evento>& eventos, QString* error) {
  return EscribeConClaves(
      h, "Eventos", "TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido", 7, eventos,
      [](const Evento& e) { return e.idEvento; },
      [](SentenciaSqlite& s, int p, const Evento& e) {
        s.Entero(p, DiasAMilisegundos(e.tEvento));
        s.Entero(p + 1, e.nPieza);
        s.Entero(p + 2, e.nMaq);
        s.Entero(p + 3, e.fase);
        s.Entero(p + 4, e.evento);
        s.Entero(p + 5, e.ejecutado ? 1 : 0);
        s.Entero(p + 6, e.idPedido);
      },
      error);
}

// Three columns per row, keyed by idReg, with the date written as milliseconds.
bool EscribeRegistro(sqlite3* h, const std::vector<RegistroBuffer>& registro, QString* error) {
  return EscribeConClaves(
      h, "RegPedBuf", "NMaq, Fecha, NumPedidos", 3, registro, [](const RegistroBuffer& r) { return r.idReg; },
      [](SentenciaSqlite& s, int p, const RegistroBuffer& r) {
        s.Entero(p, r.nMaq);
        s.Entero(p + 1, DiasAMilisegundos(r.fecha));
        s.Entero(p + 2, r.numPedidos);
      },
      error);
}

}  // namespace

// The tables are read into a local Problema that is moved out only once all four reads succeed, so
// *problema is untouched on failure. The && chain stops at the first table that fails.
bool PuenteMotor::LeerProblema(Problema* problema, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  // These reads use the raw SQLite handle, so any other driver is refused.
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  Problema p;
  const bool ok =
      RecorreSqlite(h, "Piezas", "CodPieza", error,
                    [&](const SentenciaSqlite& s) { p.piezas.push_back({Texto(s, 0)}); }) &&
      RecorreSqlite(h, "Maquinas", "CodMaquina, IdReglaSec", error,
                    [&](const SentenciaSqlite& s) { p.maquinas.push_back({Texto(s, 0), Entero(s, 1)}); }) &&
      RecorreSqlite(h, "HoraRuta", "IdHR, CodPieza, CodMaquina, Fase, TPreparacion, TUnitario", error,
                    [&](const SentenciaSqlite& s) {
                      // IdHR and IdPedido are read without a null check, so an empty key reads as
                      // 0.
                      p.hojaRuta.push_back({static_cast<std::int32_t>(s.ColumnaEntero(0)), Texto(s, 1), Texto(s, 2),
                                            Entero(s, 3), Real(s, 4), Real(s, 5)});
                    }) &&
      RecorreSqlite(h, "Pedidos", "IdPedido, CodPieza, Lote, FechaPedido, FechaEntrega", error,
                    [&](const SentenciaSqlite& s) {
                      p.pedidos.push_back({static_cast<std::int32_t>(s.ColumnaEntero(0)), Texto(s, 1), Real(s, 2),
                                           Fecha(s, 3), Fecha(s, 4)});
                    });
  if (!ok) return false;
  *problema = std::move(p);
  return true;
}

bool PuenteMotor::LeerColoresPiezas(std::vector<std::int32_t>* colores, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  std::vector<std::int32_t> c;
  // A NULL colour becomes 0, so the list keeps one entry per part row.
  if (!RecorreSqlite(h, "Piezas", "ColorGantt", error,
                     [&](const SentenciaSqlite& s) { c.push_back(Entero(s, 0).value_or(0)); }))
    return false;
  *colores = std::move(c);
  return true;
}

bool PuenteMotor::LeerEventos(std::vector<Evento>* eventos, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  // This is ordered by IdEvento, not rowid. Every column is read directly, so a NULL value reads
  // as 0.
  SentenciaSqlite s(h,
                    "SELECT IdEvento, TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido FROM Eventos "
                    "ORDER BY IdEvento");
  std::vector<Evento> r;
  while (s.Paso()) {
    Evento e;
    e.idEvento = s.ColumnaEntero(0);
    e.tEvento = MilisegundosADias(s.ColumnaEntero(1));
    e.nPieza = static_cast<std::int32_t>(s.ColumnaEntero(2));
    e.nMaq = static_cast<std::int32_t>(s.ColumnaEntero(3));
    e.fase = static_cast<std::int32_t>(s.ColumnaEntero(4));
    e.evento = static_cast<std::int32_t>(s.ColumnaEntero(5));
    e.ejecutado = s.ColumnaEntero(6) != 0;
    e.idPedido = static_cast<std::int32_t>(s.ColumnaEntero(7));
    r.push_back(e);
  }
  // If the SELECT failed to prepare, the loop never ran and the failure is reported here.
  if (!s.Valida() || s.Fallida()) return Fallo(error, QStringLiteral("Eventos: %1").arg(s.Error()));
  *eventos = std::move(r);
  return true;
}

bool PuenteMotor::LeerMaquinas(std::vector<FilaMaquina>* maquinas, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  std::vector<FilaMaquina> m;
  if (!RecorreSqlite(h, "Maquinas", "CodMaquina, IdReglaSec", error,
                     [&](const SentenciaSqlite& s) { m.push_back({Texto(s, 0), Entero(s, 1)}); }))
    return false;
  *maquinas = std::move(m);
  return true;
}

bool PuenteMotor::SiguientesClaves(std::int64_t* idEvento, std::int64_t* idReg, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  // Eventos is read first; if that fails, *idReg is left unchanged.
  return SiguienteClave(db, QStringLiteral("Eventos"), QStringLiteral("IdEvento"), idEvento, error) &&
         SiguienteClave(db, QStringLiteral("RegPedBuf"), QStringLiteral("IdReg"), idReg, error);
}

bool PuenteMotor::PrepararOpciones(Opciones* opciones, QString* error) {
  return SiguientesClaves(&opciones->siguienteIdEvento, &opciones->siguienteIdReg, error);
}

bool PuenteMotor::EscribirResultado(const ResultadoCalculo& resultado, QString* error) {
  // A refused result returns success without even opening the connection.
  if (resultado.rechazado) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  // Every write below happens inside this transaction; an early return skips Confirmar.
  Transaccion t(db);
  if (!t.Iniciada()) return Fallo(error, t.Error());
  // The numbering is written before the tables are emptied, so a row-count mismatch stops the work
  // before Eventos or RegPedBuf are touched.
  if (!Numera(h, "Piezas", "UPDATE Piezas SET NPieza = ?1 WHERE rowid = ?2", resultado.nPieza, error) ||
      !Numera(h, "Maquinas", "UPDATE Maquinas SET NMaq = ?1 WHERE rowid = ?2", resultado.nMaq, error))
    return false;
  // Both tables are emptied before they are refilled, which EscribeConClaves needs so that the
  // autoincrement hands out exactly the engine's keys.
  for (const char* tabla : {"RegPedBuf", "Eventos"}) {
    QString texto;
    if (!SentenciaSqlite::Ejecutar(h, (std::string("DELETE FROM ") + tabla).c_str(), &texto))
      return Fallo(error, QStringLiteral("%1: %2").arg(QLatin1String(tabla), texto));
  }
  if (!EscribeEventos(h, resultado.eventos, error) || !EscribeRegistro(h, resultado.regPedBuf, error))
    return false;
  return t.Confirmar(error);
}

}  // namespace vorsel
