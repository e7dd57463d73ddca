// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ComparacionReglas.h"

#include "calc/EstadoCalculo.h"
#include "calc/Resumen.h"
#include "db/Consultas.h"
#include "db/ResultadoConsulta.h"
#include "files/DatosExportables.h"

#include <vorsel/engine/Tiempo.h>

#include <algorithm>

namespace vorsel {

QList<ColumnaTabla> ComparacionReglas::Columnas() {
  using T = TipoColumna;
  return {
      {QStringLiteral("IdReglaSec"), T::Entero, 0},
      {QStringLiteral("ReglaSec"), T::Texto, 20},
      {QStringLiteral("Inicio programa"), T::FechaHora, 0},
      {QStringLiteral("Fin programa"), T::FechaHora, 0},
      {QStringLiteral("Duración (min)"), T::Real, 0},
      {QStringLiteral("Ocupación (%)"), T::Real, 0},
      {QStringLiteral("Pedidos a tiempo"), T::Entero, 0},
      {QStringLiteral("Pedidos retrasados"), T::Entero, 0},
      {QStringLiteral("Margen total (días)"), T::Real, 0},
      {QStringLiteral("Flujo medio (min; fin - fecha de pedido)"), T::Real, 0},
      {QStringLiteral("Retraso total (min; suma de máx(0, fin - fecha de entrega))"), T::Real, 0},
  };
}

IndicadoresPedidos ComparacionReglas::Indicadores(const ResultadoConsulta& qAdelanto,
                                                  const QHash<int, double>& fechaPedido) {
  const int pedido = qAdelanto.Columna(QStringLiteral("IdPedido"));
  const int fin = qAdelanto.Columna(QStringLiteral("FechaFin"));
  const int entrega = qAdelanto.Columna(QStringLiteral("FechaEntrega"));
  IndicadoresPedidos r;
  double flujoTotal = 0.0;
  for (const auto& f : qAdelanto.filas) {
    const double termina = f.value(fin).toDouble();
    flujoTotal += (termina - fechaPedido.value(f.value(pedido).toInt(), 0.0)) * 24 * 60;
    r.retrasoTotal += std::max(0.0, (termina - f.value(entrega).toDouble()) * 24 * 60);
  }
  if (!qAdelanto.filas.isEmpty()) r.flujoMedio = flujoTotal / static_cast<double>(qAdelanto.filas.size());
  return r;
}

bool ComparacionReglas::Fila(const EstadoCalculo& e, int idReglaSec, QVariantList* fila, QString* error) {
  ResultadoConsulta adelanto;
  if (!Consultas::Ejecutar(Consulta::QAdelanto, &adelanto, error)) return false;
  const auto pedidos = DatosExportables::LeerTabla(QStringLiteral("Pedidos"));
  if (!pedidos) {
    if (error) *error = pedidos.error();
    return false;
  }
  int maquinas = 0;
  if (!Resumen::ContarMaquinas(&maquinas, error)) return false;

  QHash<int, double> fechaPedido;
  const ResultadoConsulta& p = pedidos.valor();
  for (int i = 0; i < p.filas.size(); ++i)
    fechaPedido.insert(p.Valor(i, QStringLiteral("IdPedido")).toInt(),
                       p.Valor(i, QStringLiteral("FechaPedido")).toDouble());
  const IndicadoresPedidos ind = Indicadores(adelanto, fechaPedido);
  const auto ocupacion = Resumen::OcupacionPorcentaje(e, maquinas);

  *fila = {idReglaSec,
           e.nombreRegla,
           e.inicioPrograma,
           e.finPrograma,
           RedondeaDecimales(e.duracion, 3),
           ocupacion ? QVariant(*ocupacion) : QVariant(),
           e.pedidosATiempo,
           e.pedidosRetrasados,
           RedondeaDecimales(e.margenTotal, 2),
           ind.flujoMedio ? QVariant(RedondeaDecimales(*ind.flujoMedio, 3)) : QVariant(),
           RedondeaDecimales(ind.retrasoTotal, 3)};
  return true;
}

}  // namespace vorsel
