// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/LecturaTablas.h"

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/Esquema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace vorsel {

namespace {

// Identifiers come from the schema only, never from the caller's text; the
// quotes are there all the same.
QString Identificador(const QString& nombre) {
  return QLatin1Char('"') + QString(nombre).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
         QLatin1Char('"');
}

}  // namespace

Resultado<ResultadoConsulta> LecturaTablas::LeerTabla(const QString& tabla) {
  const DefinicionTabla* def = Esquema::Tabla(tabla);
  if (!def)
    return Resultado<ResultadoConsulta>::Fallo(QStringLiteral("No existe la tabla %1.").arg(tabla));
  QSqlDatabase db;
  QString error;
  if (!BaseDatos::ConexionAbierta(&db, &error)) return Resultado<ResultadoConsulta>::Fallo(error);

  QStringList columnas;
  for (const auto& c : def->columnas) columnas << Identificador(c.nombre);
  const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                          .arg(columnas.join(QStringLiteral(", ")), Identificador(def->nombre),
                               Esquema::OrdenDeTabla());
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(sql))
    return Resultado<ResultadoConsulta>::Fallo(
        QStringLiteral("No se puede leer la tabla %1: %2").arg(def->nombre, q.lastError().text()));
  ResultadoConsulta r;
  r.columnas = def->columnas;
  while (q.next()) {
    QVariantList fila;
    fila.reserve(def->columnas.size());
    for (int i = 0; i < def->columnas.size(); ++i)
      fila << Consultas::ValorLeido(def->columnas[i].tipo, q.value(i));
    r.filas.append(std::move(fila));
  }
  if (q.lastError().isValid())
    return Resultado<ResultadoConsulta>::Fallo(
        QStringLiteral("No se puede leer la tabla %1: %2").arg(def->nombre, q.lastError().text()));
  return Resultado<ResultadoConsulta>::Correcto(std::move(r));
}

Resultado<ResultadoConsulta> LecturaTablas::Leer(const QString& nombre) {
  if (Esquema::Tabla(nombre)) return LeerTabla(nombre);
  const DefinicionConsulta* consulta = Consultas::Buscar(nombre);
  if (!consulta)
    return Resultado<ResultadoConsulta>::Fallo(
        QStringLiteral("«%1» no es una tabla ni una consulta de la base de datos.").arg(nombre));
  if (!consulta->parametros.isEmpty())
    return Resultado<ResultadoConsulta>::Fallo(
        QStringLiteral("La consulta %1 necesita parámetros (%2) y no se puede exportar así.")
            .arg(consulta->nombre, consulta->parametros.join(QStringLiteral(", "))));
  ResultadoConsulta r;
  QString error;
  if (!Consultas::Ejecutar(consulta->id, &r, &error)) return Resultado<ResultadoConsulta>::Fallo(error);
  return Resultado<ResultadoConsulta>::Correcto(std::move(r));
}

Resultado<QList<ReglaSec>> LecturaTablas::LeerReglas() {
  const auto tabla = LeerTabla(QStringLiteral("ReglasSec"));
  if (!tabla) return Resultado<QList<ReglaSec>>::Fallo(tabla.error());
  const ResultadoConsulta& r = tabla.valor();
  QList<ReglaSec> reglas;
  for (int i = 0; i < r.filas.size(); ++i)
    reglas.append({r.Valor(i, QStringLiteral("IdReglaSec")).toInt(),
                   r.Valor(i, QStringLiteral("ReglaSec")).toString(),
                   r.Valor(i, QStringLiteral("Descripcion")).toString()});
  return Resultado<QList<ReglaSec>>::Correcto(std::move(reglas));
}

}  // namespace vorsel
