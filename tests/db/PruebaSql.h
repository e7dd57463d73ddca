// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the database tests: a fresh database in a temporary
// folder, a check macro that prints the database's error, and row helpers.
#pragma once

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "db/BaseDatos.h"
#include "db/ResultadoConsulta.h"

/// Like QVERIFY, for a QSqlQuery or anything with lastError(): prints the
/// database's message when the check fails.
#define QVERIFY_SQL(q, cond) QVERIFY2((cond), qPrintable((q).lastError().text()))

namespace vorsel::prueba {

/// A new database file in a temporary folder, opened as the program's
/// database. Closed again when the fixture goes away.
class BaseTemporal {
 public:
  BaseTemporal() {
    ruta_ = dir_.filePath(QStringLiteral("Vorsel.abs"));
    QString error;
    creada_ = BaseDatos::Crear(ruta_, &error) && BaseDatos::AbrirBaseDatos(ruta_, &error);
    error_ = error;
  }
  ~BaseTemporal() { BaseDatos::Cerrar(); }
  BaseTemporal(const BaseTemporal&) = delete;
  BaseTemporal& operator=(const BaseTemporal&) = delete;

  bool Lista() const { return creada_; }
  QString Error() const { return error_; }
  QString Ruta() const { return ruta_; }
  QString Carpeta() const { return dir_.path(); }

 private:
  QTemporaryDir dir_;
  QString ruta_;
  QString error_;
  bool creada_ = false;
};

/// Runs sql on the open database; bound values in order.
inline bool Sql(const QString& sql, const QVariantList& valores = {}, QString* error = nullptr) {
  QSqlQuery q(BaseDatos::Conexion());
  if (!q.prepare(sql)) {
    if (error) *error = q.lastError().text();
    return false;
  }
  for (int i = 0; i < valores.size(); ++i) q.bindValue(i, valores[i]);
  if (q.exec()) return true;
  if (error) *error = q.lastError().text();
  return false;
}

/// Each statement of a fixture; stops at the first one that fails.
inline bool Ejecuta(const QStringList& sentencias, QString* error) {
  for (const auto& s : sentencias)
    if (!Sql(s, {}, error)) {
      if (error) *error = s + QStringLiteral(": ") + *error;
      return false;
    }
  return true;
}

/// The value of a one-value query, or an invalid QVariant.
inline QVariant Valor(const QString& sql) {
  QSqlQuery q(BaseDatos::Conexion());
  if (!q.exec(sql) || !q.next()) return {};
  return q.value(0);
}

/// The day of the fixtures' dates (15 March 2023) and its milliseconds.
inline constexpr double kDia = 45000.0;
inline qlonglong Ms(int horas, int minutos, int dias = 0) {
  return (45000LL + dias) * 86400000LL + (horas * 60LL + minutos) * 60000LL;
}

/// A date-time of a fixture as "hh:mm" on kDia, "+Nd hh:mm" on later days.
inline QString Hora(double dias) {
  const qlonglong minutos = qRound64((dias - kDia) * 1440.0);
  const qlonglong d = minutos / 1440;
  const QString hora = QStringLiteral("%1:%2")
                           .arg((minutos % 1440) / 60, 2, 10, QLatin1Char('0'))
                           .arg(minutos % 60, 2, 10, QLatin1Char('0'));
  return d == 0 ? hora : QStringLiteral("+%1d %2").arg(d).arg(hora);
}

/// The rows of a result, columns picked by name and joined with "|"; numbers
/// in their shortest form, date-times as Hora() gives them, null as "null".
inline QStringList Filas(const ResultadoConsulta& r, const QStringList& columnas) {
  QStringList filas;
  for (int f = 0; f < r.filas.size(); ++f) {
    QStringList celdas;
    for (const auto& c : columnas) {
      const QVariant v = r.Valor(f, c);
      if (v.isNull())
        celdas << QStringLiteral("null");
      else if (r.columnas.value(r.Columna(c)).tipo == TipoColumna::FechaHora)
        celdas << Hora(v.toDouble());
      else if (v.typeId() == QMetaType::Double)
        celdas << QString::number(v.toDouble(), 'g', 15);
      else
        celdas << v.toString();
    }
    filas << celdas.join(QLatin1Char('|'));
  }
  return filas;
}

/// The problem of the worked example: machines M1, M2 with rule 2; part A,
/// phase 1 on M1 (10 + 1/unit) and phase 2 on M2 (0 + 2/unit); part B, phase
/// 1 on M1 (5 + 2/unit) and phase 2 on M2 (0 + 1/unit); one order of each
/// part, lot 5, released at 08:00 of day 45000.
inline QStringList EjemploTaller() {
  return {
      QStringLiteral("INSERT INTO Maquinas (CodMaquina, Descripcion, IdReglaSec) VALUES ('M1', 'Torno', 2), ('M2', 'Fresa', 2)"),
      QStringLiteral("INSERT INTO Piezas (CodPieza, Descripcion, ColorGantt) VALUES ('A', 'Eje', 255), ('B', 'Brida', 65280)"),
      QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) VALUES "
                     "('A', 'M1', 1, 10, 1), ('A', 'M2', 2, 0, 2), ('B', 'M1', 1, 5, 2), ('B', 'M2', 2, 0, 1)"),
      QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) VALUES "
                     "('A', 5, 3888028800000, 3888086400000), ('B', 5, 3888028800000, 3888172800000)"),
  };
}

}  // namespace vorsel::prueba
