// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorPedidos.h"

#include "db/TablasGenerador.h"
#include "db/Transaccion.h"
#include "generators/FuenteAleatoria.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

namespace {

// Stores texto in *error when a pointer is given and returns false, so that each failure path is a
// single return.
bool Falla(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

bool AnadePedidos(const ParametrosPedidos& p, FuenteAleatoria& azar, int* anadidos, QString* error) {
  QStringList piezas;
  if (!TablasGenerador::CodigosPiezas(&piezas, error)) return false;
  // probPedido is a percent: 25 becomes 0.25, and a part gets an order when its first draw is
  // below that.
  const double prob = p.probPedido / 100.0;
  const double rangoLote = static_cast<double>(p.loteMax) - static_cast<double>(p.loteMin);
  QList<PedidoGenerado> nuevos;
  for (const auto& pieza : piezas) {
    // Each part takes one draw, and only a part that gets an order takes the two more, so the
    // later draws shift with every part that orders.
    if (azar.Uniforme() >= prob) continue;
    const double u2 = azar.Uniforme();
    const double u3 = azar.Uniforme();
    const FechaHora fecha = p.desde + u2 * (p.hasta - p.desde);
    // Example: loteMin 10, loteMax 100, u3 0.5 gives 0.5 * 90 = 45, rounded by RedondeoPar, plus
    // 10, so a lot of 55.
    const double lote = RedondeoPar(u3 * rangoLote) + p.loteMin;
    // One date that cannot be stored ends the run with this message before anything is appended.
    if (!TablasGenerador::FechaAlmacenable(fecha))
      return Falla(error, QStringLiteral("La fecha de pedido que resulta de «Desde» y «Hasta» está fuera de rango."));
    nuevos.append({pieza, lote, fecha});
  }
  // All new orders are written in one call after the loop, so a failure halfway through the parts
  // writes none of them.
  if (!TablasGenerador::AnadirPedidos(nuevos, error)) return false;
  *anadidos = static_cast<int>(nuevos.size());
  return true;
}

bool RecalculaEntregas(const ParametrosPedidos& p, FuenteAleatoria& azar, int* recalculados, QString* error) {
  QList<PedidoConCarga> pedidos;
  if (!TablasGenerador::LeerPedidosConCarga(&pedidos, error)) return false;
  QList<EntregaGenerada> entregas;
  entregas.reserve(pedidos.size());
  for (const auto& pedido : pedidos) {
    // One draw per order read, old orders included, in the order LeerPedidosConCarga returns them.
    const double f = p.factorMin + azar.Uniforme() * (p.factorMax - p.factorMin);
    // carga is in minutes; dividing by 60 and 24 turns it into days, the unit of FechaHora.
    // Example: carga 720 is 0.5 day, and f 1.5 puts the due date 0.75 day after the order date.
    const FechaHora entrega = pedido.fechaPedido + f * (pedido.carga / 60.0 / 24.0);
    if (!TablasGenerador::FechaAlmacenable(entrega))
      return Falla(error, QStringLiteral("La fecha de entrega del pedido %1 queda fuera de rango; revise "
                                         "los factores de la fecha de entrega.")
                              .arg(pedido.idPedido));
    entregas.append({pedido.idPedido, entrega});
  }
  if (!TablasGenerador::FijarEntregas(entregas, error)) return false;
  *recalculados = static_cast<int>(entregas.size());
  return true;
}

}  // namespace

bool GeneradorPedidos::Generar(const ParametrosPedidos& p, FuenteAleatoria& azar, QString* error,
                               InformePedidos* informe) {
  // The report is zeroed first and filled only when the transaction succeeded, so a failed run
  // reports nothing written.
  if (informe) *informe = {};
  InformePedidos hecho;
  const bool escritos = Transaccion::EnUna(
      [&](QString* e) {
        // The && runs the recalculation only after the new orders were added, so they get due
        // dates too, and their draws come after all the order draws.
        return AnadePedidos(p, azar, &hecho.anadidos, e) && RecalculaEntregas(p, azar, &hecho.recalculados, e);
      },
      error);
  if (escritos && informe) *informe = hecho;
  return escritos;
}

}  // namespace vorsel
