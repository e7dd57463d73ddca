// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorPedidos.h"

#include <QHash>
#include <QPair>
#include <QSqlQuery>

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/Transaccion.h"
#include "generators/AccesoTablas.h"
#include "generators/FuenteAleatoria.h"
#include "generators/SentenciasGenerador.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

namespace {

using ClavePedido = QPair<QString, int>;  // CodPieza, IdPedido

bool AnadePedidos(QSqlDatabase& db, const ParametrosPedidos& p, FuenteAleatoria& azar,
                  int* anadidos, QString* error) {
  QVariantList piezas;
  if (!AccesoTablas::Columna(db, sentencias::kCodigosPiezas, &piezas, error)) return false;
  QSqlQuery q(db);
  if (!AccesoTablas::Preparar(q, sentencias::kInsertarPedido, error)) return false;
  const double prob = p.probPedido / 100.0;
  const double rangoLote = static_cast<double>(p.loteMax) - static_cast<double>(p.loteMin);
  for (const auto& pieza : piezas) {
    if (azar.Uniforme() >= prob) continue;
    const double u2 = azar.Uniforme();
    const double u3 = azar.Uniforme();
    const FechaHora fecha = p.desde + u2 * (p.hasta - p.desde);
    const double lote = RedondeoPar(u3 * rangoLote) + p.loteMin;
    qlonglong ms = 0;
    if (!AccesoTablas::Milisegundos(fecha, &ms))
      return AccesoTablas::Fallo(error, QStringLiteral("La fecha de pedido que resulta de «Desde» "
                                                       "y «Hasta» está fuera de rango."));
    if (!AccesoTablas::Ejecutar(q, {pieza, lote, ms}, error)) return false;
    ++*anadidos;
  }
  return true;
}

bool LeeCargas(QHash<ClavePedido, double>* cargas, QString* error) {
  ResultadoConsulta r;
  if (!Consultas::Ejecutar(Consulta::QCargaPorPiPe, &r, error)) return false;
  const int cPieza = r.Columna(QStringLiteral("CodPieza"));
  const int cPedido = r.Columna(QStringLiteral("IdPedido"));
  const int cCarga = r.Columna(QStringLiteral("Carga"));
  for (const auto& fila : r.filas) {
    const ClavePedido clave{fila.value(cPieza).toString(), fila.value(cPedido).toInt()};
    // Every lookup by key takes the first row found.
    if (!cargas->contains(clave)) cargas->insert(clave, fila.value(cCarga).toDouble());
  }
  return true;
}

bool RecalculaEntregas(QSqlDatabase& db, const ParametrosPedidos& p, FuenteAleatoria& azar,
                       int* recalculados, QString* error) {
  QHash<ClavePedido, double> cargas;
  if (!LeeCargas(&cargas, error)) return false;

  QList<QVariantList> pedidos;
  {
    QSqlQuery lee(db);
    lee.setForwardOnly(true);
    if (!AccesoTablas::Preparar(lee, sentencias::kLeerPedidos, error) ||
        !AccesoTablas::Ejecutar(lee, {}, error))
      return false;
    while (lee.next()) pedidos.append({lee.value(0), lee.value(1), lee.value(2)});
  }

  QSqlQuery q(db);
  if (!AccesoTablas::Preparar(q, sentencias::kFijarEntrega, error)) return false;
  for (const auto& pedido : pedidos) {
    const int id = pedido[0].toInt();
    const double carga = cargas.value({pedido[1].toString(), id}, 0.0);
    const double f = p.factorMin + azar.Uniforme() * (p.factorMax - p.factorMin);
    // A missing order date reads as 0, as every reader of a date does.
    const FechaHora fechaPedido =
        pedido[2].isNull() ? 0.0 : Consultas::ValorLeido(TipoColumna::FechaHora, pedido[2]).toDouble();
    const FechaHora entrega = fechaPedido + f * (carga / 60.0 / 24.0);
    qlonglong ms = 0;
    if (!AccesoTablas::Milisegundos(entrega, &ms))
      return AccesoTablas::Fallo(
          error, QStringLiteral("La fecha de entrega del pedido %1 queda fuera de rango; revise "
                                "los factores de la fecha de entrega.")
                     .arg(id));
    if (!AccesoTablas::Ejecutar(q, {ms, id}, error)) return false;
    ++*recalculados;
  }
  return true;
}

}  // namespace

bool GeneradorPedidos::Generar(const ParametrosPedidos& p, FuenteAleatoria& azar, QString* error,
                               InformePedidos* informe) {
  if (informe) *informe = {};
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  Transaccion t(db);
  if (!t.Iniciada()) return AccesoTablas::Fallo(error, t.Error());
  InformePedidos hecho;
  if (!AnadePedidos(db, p, azar, &hecho.anadidos, error) ||
      !RecalculaEntregas(db, p, azar, &hecho.recalculados, error) || !t.Confirmar(error))
    return false;
  if (informe) *informe = hecho;
  return true;
}

}  // namespace vorsel
