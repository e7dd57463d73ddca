// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh shop database in a temporary folder, opened as the program's
// database, with helpers to fill and read its tables.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>

#include "db/BaseDatos.h"

/// Like QVERIFY, but prints the query's error when it fails.
#define VERIFICA_SQL(q, condicion) \
  QVERIFY2((condicion), qPrintable((q).lastError().text()))

namespace vorsel::prueba {

class BaseDatosPrueba {
 public:
  /// Creates "nombre" in a new temporary folder and opens it.
  explicit BaseDatosPrueba(const QString& nombre = QStringLiteral("Vorsel.abs"));
  ~BaseDatosPrueba();
  BaseDatosPrueba(const BaseDatosPrueba&) = delete;
  BaseDatosPrueba& operator=(const BaseDatosPrueba&) = delete;

  bool Valida() const { return valida_; }
  /// Why the database could not be prepared; empty when Valida().
  const QString& Error() const { return error_; }
  QString Carpeta() const { return carpeta_.path(); }
  QString Ruta() const { return ruta_; }
  /// A path in the database's temporary folder.
  QString Fichero(const QString& nombre) const;

  /// Runs sql with bound values in order; false on error (printed).
  static bool Ejecutar(const QString& sql, const QVariantList& valores = {});
  /// The first column of every row of sql.
  static QVariantList Columna(const QString& sql, const QVariantList& valores = {});
  static int Cuenta(const QString& tabla);

  static bool Maquina(const QString& cod, const QString& descripcion, const QVariant& regla);
  static bool Pieza(const QString& cod, const QString& descripcion = QString(), int color = 0);
  static bool Fase(const QString& pieza, const QString& maquina, int fase, double prep, double unit);
  /// Dates as day counts.
  static bool Pedido(const QString& pieza, double lote, double fechaPedido, double fechaEntrega);

 private:
  QTemporaryDir carpeta_;
  QString ruta_;
  QString error_;
  bool valida_ = false;
};

}  // namespace vorsel::prueba
