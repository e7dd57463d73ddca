// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/LecturaTablas.h"

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/Esquema.h"
#include "db/SentenciaSqlite.h"

#include <QStringList>

namespace vorsel {

namespace {

// Identifiers come from the schema only, never from the caller's text; the
// quotes are there all the same.
QString Identificador(const QString& nombre) {
  // Each embedded double quote is doubled, so a"b becomes "a""b".
  return QLatin1Char('"') + QString(nombre).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

// Keeps the message for a caller that asked for it.
bool Falla(QString* error, const QString& texto) {
  // Always returns false so callers can write "return Falla(...)".
  if (error) *error = texto;
  return false;
}

}  // namespace

bool LecturaTablas::LeerTabla(const QString& tabla, ResultadoConsulta* filas, QString* error) {
  // The definition is checked before the connection, so an unknown table fails without touching
  // the database.
  const DefinicionTabla* def = Esquema::Tabla(tabla);
  if (!def) return Falla(error, QStringLiteral("No existe la tabla %1.").arg(tabla));
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  // A null handle means the open connection is not served by the SQLite driver.
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Falla(error, QStringLiteral("La conexión no es una base de datos SQLite."));

  QStringList columnas;
  for (const auto& c : def->columnas) columnas << Identificador(c.nombre);
  const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                          .arg(columnas.join(QStringLiteral(", ")), Identificador(def->nombre),
                               Esquema::OrdenDeTabla());
  // Straight from SQLite: a large result table (the events, the task list)
  // reads several times faster than through QSqlQuery, with the same values.
  SentenciaSqlite q(h, sql.toUtf8().constData());
  // q.Error() is read when the lambda is called, so the message reports whichever failure happened
  // last, in prepare or in a step.
  const auto falla = [&] {
    return Falla(error, QStringLiteral("No se puede leer la tabla %1: %2").arg(def->nombre, q.Error()));
  };
  if (!q.Valida()) return falla();
  const auto n = static_cast<int>(def->columnas.size());
  ResultadoConsulta r;
  r.columnas = def->columnas;
  // Paso returns false both at the end of the rows and on an error; Fallida below tells the two
  // apart.
  while (q.Paso()) {
    QVariantList fila;
    fila.reserve(n);
    for (int i = 0; i < n; ++i) fila << Consultas::ValorLeido(def->columnas[i].tipo, q.ColumnaVariante(i));
    r.filas.append(std::move(fila));
  }
  // A failure part way through discards the rows read so far; *filas is replaced only after a
  // complete read.
  if (q.Fallida()) return falla();
  *filas = std::move(r);
  return true;
}

bool LecturaTablas::Leer(const QString& nombre, ResultadoConsulta* filas, QString* error) {
  // A table name is tried first, so a table wins over a query of the same name.
  if (Esquema::Tabla(nombre)) return LeerTabla(nombre, filas, error);
  const DefinicionConsulta* consulta = Consultas::Buscar(nombre);
  if (!consulta)
    return Falla(error, QStringLiteral("«%1» no es una tabla ni una consulta de la base de datos.").arg(nombre));
  // A query with parameters is refused because this path has no values to give it.
  if (!consulta->parametros.isEmpty())
    return Falla(error, QStringLiteral("La consulta %1 necesita parámetros (%2) y no se puede exportar así.")
                            .arg(consulta->nombre, consulta->parametros.join(QStringLiteral(", "))));
  ResultadoConsulta r;
  if (!Consultas::Ejecutar(consulta->id, &r, error)) return false;
  *filas = std::move(r);
  return true;
}

bool LecturaTablas::LeerReglas(QList<ReglaSec>* reglas, QString* error) {
  ResultadoConsulta r;
  if (!LeerTabla(QStringLiteral("ReglasSec"), &r, error)) return false;
  // Cleared only after the read succeeds, so a failed read leaves the caller's list as it was.
  // Values are found by column name, and toInt turns a null id into 0.
  reglas->clear();
  for (int i = 0; i < r.filas.size(); ++i)
    reglas->append({r.Valor(i, QStringLiteral("IdReglaSec")).toInt(),
                    r.Valor(i, QStringLiteral("ReglaSec")).toString(),
                    r.Valor(i, QStringLiteral("Descripcion")).toString()});
  return true;
}

}  // namespace vorsel
