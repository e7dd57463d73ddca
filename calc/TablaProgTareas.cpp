// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/TablaProgTareas.h"

#include "calc/GeneradorTareas.h"
#include "db/BaseDatos.h"
#include "db/Transaccion.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace vorsel {

namespace {

// Rows per INSERT statement: far fewer round trips through the driver than
// one statement per row, and well below SQLite's limit of bound values.
constexpr std::size_t kFilasPorSentencia = 256;

// Builds one INSERT with filas groups of seven placeholders, in the column order of the bindings
// below; e.g. filas 2 gives "VALUES (?, ?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?, ?)".
QString SentenciaInsercion(std::size_t filas) {
  QStringList valores;
  for (std::size_t i = 0; i < filas; ++i) valores << QStringLiteral("(?, ?, ?, ?, ?, ?, ?)");
  return QStringLiteral(
             "INSERT INTO ProgTareas (NMaq, CodMaquina, CodPieza, Inicio, Fin, ColorPieza, IdPedido) "
             "VALUES ") +
         valores.join(QStringLiteral(", "));
}

// Always returns false, so a caller can return its result directly; the message puts the table
// name before the driver's text.
bool Fallo(QString* error, const QSqlQuery& q) {
  if (error) *error = QStringLiteral("ProgTareas: %1").arg(q.lastError().text());
  return false;
}

}  // namespace

bool TablaProgTareas::Reemplazar(const std::vector<Tarea>& tareas, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  Transaccion transaccion(db);
  // Every failure from here on returns before Confirmar is reached.
  if (!transaccion.Iniciada()) {
    if (error) *error = transaccion.Error();
    return false;
  }
  QSqlQuery borrar(db);
  // With an empty task list, the function only deletes the rows: the loop below never runs.
  if (!borrar.exec(QStringLiteral("DELETE FROM ProgTareas"))) return Fallo(error, borrar);

  QSqlQuery completa(db);
  // The full-size statement is prepared once and reused by every full block, and only lists of at
  // least 256 tasks need it.
  if (tareas.size() >= kFilasPorSentencia && !completa.prepare(SentenciaInsercion(kFilasPorSentencia)))
    return Fallo(error, completa);
  // With 600 tasks, the blocks start at 0, 256 and 512 with n equal to 256, 256 and 88. The first
  // two reuse completa, and the last one prepares resto with 88 groups.
  for (std::size_t desde = 0; desde < tareas.size(); desde += kFilasPorSentencia) {
    const std::size_t n = std::min(kFilasPorSentencia, tareas.size() - desde);
    QSqlQuery resto(db);
    // Only the last block can be shorter than kFilasPorSentencia, so resto is prepared at most
    // once per call.
    QSqlQuery& q = n == kFilasPorSentencia ? completa : resto;
    if (n != kFilasPorSentencia && !q.prepare(SentenciaInsercion(n))) return Fallo(error, q);
    // The positions run across the whole block: row k of the block fills positions 7k to 7k+6.
    int posicion = 0;
    for (std::size_t i = desde; i < desde + n; ++i) {
      const Tarea& t = tareas[i];
      q.bindValue(posicion++, t.nMaq);
      q.bindValue(posicion++, t.codMaquina);
      q.bindValue(posicion++, t.codPieza);
      // Day counts become whole milliseconds, bound as 64-bit integers.
      q.bindValue(posicion++, static_cast<qlonglong>(DiasAMilisegundos(t.inicio)));
      q.bindValue(posicion++, static_cast<qlonglong>(DiasAMilisegundos(t.fin)));
      q.bindValue(posicion++, t.colorPieza);
      q.bindValue(posicion++, t.idPedido);
    }
    if (!q.exec()) return Fallo(error, q);
  }
  // The new rows count only if this commit succeeds; its error message reaches the caller through
  // error.
  return transaccion.Confirmar(error);
}

}  // namespace vorsel
