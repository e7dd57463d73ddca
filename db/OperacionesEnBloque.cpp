// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/OperacionesEnBloque.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/BaseDatos.h"
#include "db/MakespanConocido.h"
#include "db/Transaccion.h"

namespace vorsel {

// HoraRuta and Pedidos, which name pieces and machines by code, come before Piezas and Maquinas in
// each list. A value outside the cases gets an empty list, so Vaciar deletes nothing.
QStringList OperacionesEnBloque::TablasDe(Vaciado vaciado) {
  switch (vaciado) {
    case Vaciado::Problema:
      return {QStringLiteral("ProgTareas"), QStringLiteral("Eventos"), QStringLiteral("Pedidos"),
              QStringLiteral("HoraRuta"), QStringLiteral("Maquinas"), QStringLiteral("Piezas")};
    case Vaciado::Maquinas:
      return {QStringLiteral("HoraRuta"), QStringLiteral("Maquinas")};
    case Vaciado::Piezas:
      return {QStringLiteral("HoraRuta"), QStringLiteral("Pedidos"), QStringLiteral("Piezas")};
    case Vaciado::HojaRuta:
      return {QStringLiteral("HoraRuta")};
    case Vaciado::Pedidos:
      return {QStringLiteral("Pedidos")};
  }
  return {};
}

bool OperacionesEnBloque::Vaciar(Vaciado vaciado, QString* error) {
  return Transaccion::EnUna(
      [&](QString* e) {
        QSqlDatabase db = BaseDatos::Conexion();
        QSqlQuery q(db);
        // The table names come from the fixed list above, never from the user.
        for (const auto& tabla : TablasDe(vaciado)) {
          // A DELETE with no WHERE empties the table. The first failing table stops the loop and
          // returns false to EnUna with its name in the message.
          if (!q.exec(QStringLiteral("DELETE FROM ") + tabla)) {
            if (e) *e = QStringLiteral("%1: %2").arg(tabla, q.lastError().text());
            return false;
          }
        }
        // The best known makespan belonged to the problem that is gone.
        return vaciado != Vaciado::Problema || MakespanConocido::Escribir(db, std::nullopt, e);
      },
      error);
}

bool OperacionesEnBloque::VaciarProblema(QString* error) { return Vaciar(Vaciado::Problema, error); }

bool OperacionesEnBloque::AsignarReglaATodas(int idReglaSec, QString* error) {
  return Transaccion::EnUna(
      [&](QString* e) {
        QSqlQuery q(BaseDatos::Conexion());
        // No WHERE clause, so every machine gets the rule; an empty Maquinas table still succeeds.
        q.prepare(QStringLiteral("UPDATE Maquinas SET IdReglaSec = :id"));
        q.bindValue(QStringLiteral(":id"), idReglaSec);
        if (q.exec()) return true;
        if (e) *e = q.lastError().text();
        return false;
      },
      error);
}

}  // namespace vorsel
