// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh shop database in a temporary folder, opened as the program's
// database for one test and closed again afterwards.
#pragma once

#include "db/BaseDatos.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace vorsel::prueba {

class BaseTemporal {
 public:
  BaseTemporal() {
    ruta_ = dir_.filePath(QStringLiteral("Vorsel.abs"));
    lista_ = BaseDatos::Crear(ruta_, &error_) && BaseDatos::AbrirBaseDatos(ruta_, &error_);
  }
  ~BaseTemporal() { BaseDatos::Cerrar(); }
  BaseTemporal(const BaseTemporal&) = delete;
  BaseTemporal& operator=(const BaseTemporal&) = delete;

  bool Lista() const { return lista_; }
  const QString& Error() const { return error_; }
  QString Fichero(const QString& nombre) const { return dir_.filePath(nombre); }

  /// Runs one statement with bound values; the database's message on failure.
  static QString Sql(const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(BaseDatos::Conexion());
    if (!q.prepare(sql)) return q.lastError().text();
    for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
    return q.exec() ? QString() : q.lastError().text();
  }

 private:
  QTemporaryDir dir_;
  QString ruta_;
  QString error_;
  bool lista_ = false;
};

}  // namespace vorsel::prueba
