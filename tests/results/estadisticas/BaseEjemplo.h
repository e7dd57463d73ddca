// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary shop database holding the two-machine example after its
// calculation, for the statistics window tests.
#pragma once

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "Filas.h"
#include "db/BaseDatos.h"
#include "db/DatosProblema.h"
#include "db/ProblemaBD.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel::prueba {

/// A new database file in a temporary folder, opened as the program's
/// database and closed again when the fixture goes away.
class BaseEjemplo {
 public:
  BaseEjemplo() {
    const QString ruta = dir_.filePath(QStringLiteral("Vorsel.abs"));
    lista_ = BaseDatos::Crear(ruta, &error_) && BaseDatos::AbrirBaseDatos(ruta, &error_);
  }
  ~BaseEjemplo() { BaseDatos::Cerrar(); }
  BaseEjemplo(const BaseEjemplo&) = delete;
  BaseEjemplo& operator=(const BaseEjemplo&) = delete;

  bool Lista() const { return lista_; }
  QString Error() const { return error_; }

  /// Runs sql with its bound values; false and Error() on failure.
  bool Sql(const QString& sql, const QVariantList& valores = {}) {
    QSqlQuery q(BaseDatos::Conexion());
    bool bien = q.prepare(sql);
    for (int i = 0; bien && i < valores.size(); ++i) q.bindValue(i, valores[i]);
    bien = bien && q.exec();
    if (!bien) error_ = q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']');
    return bien;
  }

  /// Machines M1, M2 (both rule 2); parts A, B; A: phase 1 on M1 (set-up
  /// 10, unit 1), phase 2 on M2 (0, 2); B: phase 1 on M1 (5, 2), phase 2 on
  /// M2 (0, 1); orders 1 (A) and 2 (B), lot 5, released 08:00, due 09:00.
  bool Problema() {
    DatosProblema d;
    d.maquinas = {{"M1", "Torno", 2}, {"M2", "Fresa", 2}};
    d.piezas = {{"A", "Eje", 0x0000ff}, {"B", "Brida", 0x00ff00}};
    d.hojaRuta = {{"A", "M1", 1, 10.0, 1.0}, {"A", "M2", 2, 0.0, 2.0},
                  {"B", "M1", 1, 5.0, 2.0},  {"B", "M2", 2, 0.0, 1.0}};
    d.pedidos = {{"A", 5.0, Hora(8, 0), Hora(9, 0)}, {"B", 5.0, Hora(8, 0), Hora(9, 0)}};
    return ProblemaBD::ReemplazarProblema(d, &error_);
  }

  /// What the calculation of the problem leaves: numbers, the twelve
  /// events, the eight buffer register rows and the four tasks.
  bool Calculo() {
    if (!Sql(QStringLiteral("UPDATE Maquinas SET NMaq = rowid")) ||
        !Sql(QStringLiteral("UPDATE Piezas SET NPieza = rowid")))
      return false;
    // time, part, machine, phase, event, order; in order of creation.
    const int eventos[][7] = {
        {8, 0, 1, 1, 1, 1, 1},  {8, 0, 2, 1, 1, 1, 2},  {8, 0, 1, 1, 1, 2, 1},
        {8, 15, 1, 1, 1, 3, 1}, {8, 15, 1, 2, 2, 1, 1}, {8, 15, 2, 1, 1, 2, 2},
        {8, 15, 1, 2, 2, 2, 1}, {8, 30, 2, 1, 1, 3, 2}, {8, 25, 1, 2, 2, 3, 1},
        {8, 30, 2, 2, 2, 1, 2}, {8, 30, 2, 2, 2, 2, 2}, {8, 35, 2, 2, 2, 3, 2}};
    for (const auto& e : eventos)
      if (!Sql(QStringLiteral("INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, "
                              "Ejecutado, IdPedido) VALUES (?, ?, ?, ?, ?, 1, ?)"),
               {Ms(e[0], e[1]), e[2], e[3], e[4], e[5], e[6]}))
        return false;
    const int registro[][4] = {{1, 8, 0, 1},  {1, 8, 0, 2},  {1, 8, 0, 1},  {2, 8, 15, 1},
                               {1, 8, 15, 0}, {2, 8, 15, 0}, {2, 8, 30, 1}, {2, 8, 30, 0}};
    for (const auto& r : registro)
      if (!Sql(QStringLiteral("INSERT INTO RegPedBuf (NMaq, Fecha, NumPedidos) VALUES (?, ?, ?)"),
               {r[0], Ms(r[1], r[2]), r[3]}))
        return false;
    const QVariantList tareas[] = {{1, "M1", "A", Ms(8, 0), Ms(8, 15), 0x0000ff, 1},
                                   {1, "M1", "B", Ms(8, 15), Ms(8, 30), 0x00ff00, 2},
                                   {2, "M2", "A", Ms(8, 15), Ms(8, 25), 0x0000ff, 1},
                                   {2, "M2", "B", Ms(8, 30), Ms(8, 35), 0x00ff00, 2}};
    for (const auto& t : tareas)
      if (!Sql(QStringLiteral("INSERT INTO ProgTareas (NMaq, CodMaquina, CodPieza, Inicio, Fin, "
                              "ColorPieza, IdPedido) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               t))
        return false;
    return true;
  }

  static qint64 Ms(int hh, int mm) { return DiasAMilisegundos(Hora(hh, mm)); }

 private:
  QTemporaryDir dir_;
  QString error_;
  bool lista_ = false;
};

}  // namespace vorsel::prueba
