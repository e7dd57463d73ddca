// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseDatosPrueba.h"

#include <QDebug>
#include <QDir>
#include <QSqlError>

#include <vorsel/engine/Tiempo.h>

namespace vorsel::prueba {

// The && chain short-circuits: Crear runs only in a valid folder and AbrirBaseDatos only after a
// successful Crear, so error_ keeps the first failure's message.
BaseDatosPrueba::BaseDatosPrueba(const QString& nombre) {
  ruta_ = QDir(carpeta_.path()).filePath(nombre);
  if (!carpeta_.isValid()) error_ = carpeta_.errorString();
  valida_ = carpeta_.isValid() && BaseDatos::Crear(ruta_, &error_) &&
            BaseDatos::AbrirBaseDatos(ruta_, &error_);
  if (!valida_) qWarning() << "No se pudo preparar la base de datos de prueba:" << error_;
}

QString BaseDatosPrueba::Fichero(const QString& nombre) const {
  return QDir(carpeta_.path()).filePath(nombre);
}

// The program's database is closed whether or not preparation succeeded.
BaseDatosPrueba::~BaseDatosPrueba() { BaseDatos::Cerrar(); }

bool BaseDatosPrueba::Ejecutar(const QString& sql, const QVariantList& valores) {
  QSqlQuery q(BaseDatos::Conexion());
  // A statement that does not prepare is reported and nothing is bound or run.
  if (!q.prepare(sql)) {
    qWarning() << sql << q.lastError().text();
    return false;
  }
  // Values are bound positionally, in list order, to the ? placeholders.
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) {
    qWarning() << sql << q.lastError().text();
    return false;
  }
  return true;
}

QVariantList BaseDatosPrueba::Columna(const QString& sql, const QVariantList& valores) {
  QVariantList l;
  QSqlQuery q(BaseDatos::Conexion());
  // A failed prepare is not checked here; exec then fails and is warned about, and next() yields
  // no rows, so the result is empty.
  q.prepare(sql);
  for (const QVariant& v : valores) q.addBindValue(v);
  if (!q.exec()) qWarning() << sql << q.lastError().text();
  while (q.next()) l << q.value(0);
  return l;
}

int BaseDatosPrueba::Cuenta(const QString& tabla) {
  // On a failed query value(0) of the empty list is an invalid variant whose toInt() is 0, so a
  // failure reads as zero rows.
  return Columna(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).value(0).toInt();
}

bool BaseDatosPrueba::Maquina(const QString& cod, const QString& descripcion, const QVariant& regla) {
  // NMaq is stored as 0, not taken from the caller.
  return Ejecutar(QStringLiteral("INSERT INTO Maquinas (CodMaquina, Descripcion, IdReglaSec, NMaq) "
                                 "VALUES (?, ?, ?, 0)"),
                  {cod, descripcion, regla});
}

bool BaseDatosPrueba::Pieza(const QString& cod, const QString& descripcion, int color) {
  return Ejecutar(QStringLiteral("INSERT INTO Piezas (CodPieza, Descripcion, ColorGantt, NPieza) "
                                 "VALUES (?, ?, ?, 0)"),
                  {cod, descripcion, color});
}

bool BaseDatosPrueba::Fase(const QString& pieza, const QString& maquina, int fase, double prep,
                           double unit) {
  return Ejecutar(QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, "
                                 "TUnitario) VALUES (?, ?, ?, ?, ?)"),
                  {pieza, maquina, fase, prep, unit});
}

// Day counts are converted to milliseconds as 64-bit integers before binding, the form the Pedidos
// date columns hold.
bool BaseDatosPrueba::Pedido(const QString& pieza, double lote, double fechaPedido, double fechaEntrega) {
  return Ejecutar(QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) "
                                 "VALUES (?, ?, ?, ?)"),
                  {pieza, lote, QVariant::fromValue<qint64>(DiasAMilisegundos(fechaPedido)),
                   QVariant::fromValue<qint64>(DiasAMilisegundos(fechaEntrega))});
}

}  // namespace vorsel::prueba
