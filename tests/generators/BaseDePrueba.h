// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh shop database in a temporary folder for the generator tests, with
// helpers that fill the problem tables and read rows back as text.
#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "db/BaseDatos.h"

namespace vorsel::prueba {

/// Opened as the program's database; closed again when it goes away.
class BaseDePrueba {
 public:
  BaseDePrueba() : ruta_(dir_.filePath(QStringLiteral("Vorsel.abs"))) {
    lista_ = BaseDatos::Crear(ruta_, &error_) && BaseDatos::AbrirBaseDatos(ruta_, &error_);
  }
  ~BaseDePrueba() { BaseDatos::Cerrar(); }
  BaseDePrueba(const BaseDePrueba&) = delete;
  BaseDePrueba& operator=(const BaseDePrueba&) = delete;

  bool Lista() const { return lista_; }
  QString Error() const { return error_; }
  QString Ruta() const { return ruta_; }

  /// Opens the file again as the program's database, after something else
  /// (such as a vorsel-cli command) closed it.
  bool Abrir() { return BaseDatos::AbrirBaseDatos(ruta_, &error_); }

  /// Runs sql with bound values; false (and Error()) on failure.
  bool Sql(const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(BaseDatos::Conexion());
    bool ok = q.prepare(sql);
    for (int i = 0; ok && i < valores.size(); ++i) q.bindValue(i, valores[i]);
    ok = ok && q.exec();
    if (!ok) error_ = sql + QStringLiteral(": ") + q.lastError().text();
    return ok;
  }

  /// Machines with these codes, description "x", rule 1 and number 7.
  bool Maquinas(const QStringList& codigos) {
    return EnBloque(QStringLiteral("INSERT INTO Maquinas (CodMaquina, Descripcion, IdReglaSec, NMaq) "
                                   "VALUES (?, 'x', 1, 7)"),
                    codigos);
  }

  /// Parts with these codes, description "x", colour 255 and number 7.
  bool Piezas(const QStringList& codigos) {
    return EnBloque(QStringLiteral("INSERT INTO Piezas (CodPieza, Descripcion, ColorGantt, NPieza) "
                                   "VALUES (?, 'x', 255, 7)"),
                    codigos);
  }

  bool Fase(const QString& pieza, const QString& maquina, int fase, double tp, double tu) {
    return Sql(QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, "
                              "TUnitario) VALUES (?, ?, ?, ?, ?)"),
               {pieza, maquina, fase, tp, tu});
  }

  /// An order; dates are day counts, stored as milliseconds.
  bool Pedido(const QString& pieza, double lote, double fechaPedido) {
    return Sql(QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) "
                              "VALUES (?, ?, ?, NULL)"),
               {pieza, lote, qRound64(fechaPedido * 86400000.0)});
  }

  /// Every row of sql, its columns joined with "|", null as "null".
  QStringList Filas(const QString& sql) {
    QStringList filas;
    QSqlQuery q(BaseDatos::Conexion());
    if (!q.exec(sql)) {
      error_ = sql + QStringLiteral(": ") + q.lastError().text();
      return {QStringLiteral("ERROR")};
    }
    while (q.next()) {
      QStringList celdas;
      for (int i = 0; i < q.record().count(); ++i)
        celdas << (q.value(i).isNull() ? QStringLiteral("null") : q.value(i).toString());
      filas << celdas.join(QLatin1Char('|'));
    }
    return filas;
  }

  /// The one value of sql.
  QVariant Valor(const QString& sql) {
    QSqlQuery q(BaseDatos::Conexion());
    if (!q.exec(sql) || !q.next()) return {};
    return q.value(0);
  }

  /// Every row of the four problem tables, for checks that nothing changed.
  QStringList Problema() {
    QStringList todo;
    for (const char* sql : {"SELECT * FROM Maquinas ORDER BY rowid", "SELECT * FROM Piezas ORDER BY rowid",
                            "SELECT * FROM HoraRuta ORDER BY IdHR", "SELECT * FROM Pedidos ORDER BY IdPedido"})
      todo << QString::fromLatin1(sql) << Filas(QString::fromLatin1(sql));
    return todo;
  }

 private:
  /// One insert per code in a single transaction, so that large fixtures do
  /// not wait for the disk after every row.
  bool EnBloque(const QString& sql, const QStringList& codigos) {
    QSqlDatabase db = BaseDatos::Conexion();
    if (!db.transaction()) return false;
    for (const auto& c : codigos)
      if (!Sql(sql, {c})) {
        db.rollback();
        return false;
      }
    return db.commit();
  }

  QTemporaryDir dir_;
  QString ruta_;
  QString error_;
  bool lista_ = false;
};

}  // namespace vorsel::prueba

#define QVERIFY_BASE(base, cond) QVERIFY2((cond), qPrintable((base).Error()))
