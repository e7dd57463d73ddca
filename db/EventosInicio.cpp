// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/EventosInicio.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/BaseDatos.h"

namespace vorsel {

namespace {

// Copies the query's last error text when error is given and always returns false, so callers can
// return its result directly.
bool Fallo(QString* error, const QSqlQuery& q) {
  if (error) *error = q.lastError().text();
  return false;
}

}  // namespace

// The vector is cleared first, so a failed query leaves it empty. Only start events (Evento 2) are
// read, in creation order, with their times converted to day counts.
bool EventosInicio::Leer(std::vector<InicioRegistrado>* inicios, QString* error) {
  inicios->clear();
  QSqlQuery q(BaseDatos::Conexion());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT IdEvento, TEvento, NMaq, NPieza, Fase, IdPedido FROM Eventos "
                             "WHERE Evento = 2 ORDER BY IdEvento")))
    return Fallo(error, q);
  while (q.next()) {
    InicioRegistrado i;
    i.idEvento = q.value(0).toLongLong();
    i.t = MilisegundosADias(q.value(1).toLongLong());
    i.nMaq = q.value(2).toInt();
    i.nPieza = q.value(3).toInt();
    i.fase = q.value(4).toInt();
    i.idPedido = q.value(5).toInt();
    inicios->push_back(i);
  }
  return true;
}

// COALESCE makes an empty Eventos table give 0 instead of null. The call fails only if the query
// cannot run or returns no row.
bool EventosInicio::PrimerIdEvento(std::int64_t* idEvento, QString* error) {
  QSqlQuery q(BaseDatos::Conexion());
  if (!q.exec(QStringLiteral("SELECT COALESCE(MIN(IdEvento), 0) FROM Eventos")) || !q.next())
    return Fallo(error, q);
  *idEvento = q.value(0).toLongLong();
  return true;
}

// The rows are keyed by IdReglaSec. The map orders them by id, so the SQL needs no ORDER BY. If an
// id appeared twice, the row read last would win.
bool EventosInicio::LeerReglas(std::map<int, TextoRegla>* reglas, QString* error) {
  reglas->clear();
  QSqlQuery q(BaseDatos::Conexion());
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT IdReglaSec, ReglaSec, Descripcion FROM ReglasSec")))
    return Fallo(error, q);
  while (q.next())
    (*reglas)[q.value(0).toInt()] = {q.value(1).toString(), q.value(2).toString()};
  return true;
}

}  // namespace vorsel
