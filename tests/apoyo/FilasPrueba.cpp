// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilasPrueba.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "BaseDatosPrueba.h"
#include "db/Transaccion.h"

namespace vorsel::prueba {

namespace {

// The whole loop runs inside one Transaccion::EnUna call; the first failing row stops it and false
// is handed back to EnUna.
bool EnBloque(const QStringList& codigos, bool (*anadir)(const QString& codigo)) {
  return Transaccion::EnUna([&](QString*) {
    for (const auto& c : codigos)
      if (!anadir(c)) return false;
    return true;
  });
}

}  // namespace

bool AnadirMaquinas(const QStringList& codigos) {
  return EnBloque(codigos, [](const QString& c) { return BaseDatosPrueba::Maquina(c, QStringLiteral("x"), 1); });
}

bool AnadirPiezas(const QStringList& codigos) {
  return EnBloque(codigos, [](const QString& c) { return BaseDatosPrueba::Pieza(c, QStringLiteral("x"), 255); });
}

QStringList FilasSql(const QString& sql) {
  QSqlQuery q(BaseDatos::Conexion());
  if (!q.exec(sql)) {
    qWarning() << sql << q.lastError().text();
    // A single "ERROR" row tells a failed query apart from one that returns no rows.
    return {QStringLiteral("ERROR")};
  }
  QStringList filas;
  while (q.next()) {
    QStringList celdas;
    for (int i = 0; i < q.record().count(); ++i)
      celdas << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
    filas << celdas.join(QLatin1Char('|'));
  }
  return filas;
}

QStringList FilasProblema() {
  QStringList todo;
  // Each query's own text comes before its rows, so a difference in the list shows which table it
  // is in.
  for (const char* sql : {"SELECT * FROM Maquinas ORDER BY rowid", "SELECT * FROM Piezas ORDER BY rowid",
                          "SELECT * FROM HoraRuta ORDER BY IdHR", "SELECT * FROM Pedidos ORDER BY IdPedido"})
    todo << QString::fromLatin1(sql) << FilasSql(QString::fromLatin1(sql));
  return todo;
}

}  // namespace vorsel::prueba
