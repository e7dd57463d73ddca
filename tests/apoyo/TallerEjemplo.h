// SPDX-License-Identifier: GPL-3.0-or-later
// The worked example every layer's tests calculate, and a fresh database
// holding a problem.
#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantList>

#include "db/BaseDatos.h"
#include "db/DatosProblema.h"
#include "db/ProblemaBD.h"

namespace vorsel::prueba {

/// 15 March 2023, the day of every fixture, and a time of that day.
inline constexpr double kDia = 45000.0;
inline double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

/// Machines M1 (Torno) and M2 (Fresa) with rule 2 (first come, first
/// served); part A (Eje, red): phase 1 on M1 (set-up 10, 1 per unit), phase
/// 2 on M2 (0, 2); part B (Brida, green): phase 1 on M1 (5, 2), phase 2 on
/// M2 (0, 1); one order of each part (ids 1 and 2), lot 5, released at 08:00
/// and due at 09:00. Its schedule runs from 08:00 to 08:35 in four tasks.
inline DatosProblema EjemploTaller() {
  DatosProblema d;
  d.maquinas = {{QStringLiteral("M1"), QStringLiteral("Torno"), 2}, {QStringLiteral("M2"), QStringLiteral("Fresa"), 2}};
  d.piezas = {{QStringLiteral("A"), QStringLiteral("Eje"), 0x0000FF}, {QStringLiteral("B"), QStringLiteral("Brida"), 0x00FF00}};
  d.hojaRuta = {{QStringLiteral("A"), QStringLiteral("M1"), 1, 10.0, 1.0},
                {QStringLiteral("A"), QStringLiteral("M2"), 2, 0.0, 2.0},
                {QStringLiteral("B"), QStringLiteral("M1"), 1, 5.0, 2.0},
                {QStringLiteral("B"), QStringLiteral("M2"), 2, 0.0, 1.0}};
  d.pedidos = {{QStringLiteral("A"), 5.0, A(8, 0), A(9, 0)}, {QStringLiteral("B"), 5.0, A(8, 0), A(9, 0)}};
  return d;
}

/// The same shop without any order.
inline DatosProblema SinPedidos() {
  DatosProblema d = EjemploTaller();
  d.pedidos.clear();
  return d;
}

/// A new database file in a temporary folder, opened as the program's
/// database and holding the given problem; closed when the fixture goes.
class BaseConProblema {
 public:
  explicit BaseConProblema(const DatosProblema& datos) {
    const QString ruta = dir_.filePath(QStringLiteral("Vorsel.abs"));
    lista_ = BaseDatos::Crear(ruta, &error_) && BaseDatos::AbrirBaseDatos(ruta, &error_) &&
             ProblemaBD::ReemplazarProblema(datos, &error_);
  }
  ~BaseConProblema() { BaseDatos::Cerrar(); }
  BaseConProblema(const BaseConProblema&) = delete;
  BaseConProblema& operator=(const BaseConProblema&) = delete;

  bool Lista() const { return lista_; }
  const QString& Error() const { return error_; }
  QString Fichero(const QString& nombre) const { return dir_.filePath(nombre); }

 private:
  QTemporaryDir dir_;
  QString error_;
  bool lista_ = false;
};

/// Runs one statement with bound values; the database's message on failure.
inline QString Sql(const QString& sql, const QVariantList& valores = {}) {
  QSqlQuery q(BaseDatos::Conexion());
  if (!q.prepare(sql)) return q.lastError().text();
  for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
  return q.exec() ? QString() : q.lastError().text();
}

/// The first value of a one-row query, null on failure.
inline QVariant Valor(const QString& sql) {
  QSqlQuery q(BaseDatos::Conexion());
  return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

}  // namespace vorsel::prueba
