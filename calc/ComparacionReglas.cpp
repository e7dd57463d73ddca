// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ComparacionReglas.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

namespace {

// Rounds only when the figure is present, so a figure without meaning stays empty instead of
// turning into 0.
std::optional<double> Redondeado(const std::optional<double>& v, int decimales) {
  return v ? std::optional<double>(RedondeaDecimales(*v, decimales)) : std::nullopt;
}

// An empty figure becomes a null QVariant, which is the null cell the row shows for a figure
// without meaning.
QVariant Valor(const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); }

}  // namespace

QList<ColumnaTabla> ComparacionReglas::Columnas() {
  using T = TipoColumna;
  // The order of these columns must match the order of the values Fila returns, because rows are
  // matched to columns by position alone.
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
      {QStringLiteral("Retraso máximo (min; mayor máx(0, fin - fecha de entrega))"), T::Real, 0},
  };
}

CifrasRegla ComparacionReglas::Cifras(const Medidas& m) {
  CifrasRegla c;
  c.duracion = RedondeaDecimales(m.duracion, 3);
  c.flujoMedio = Redondeado(m.flujoMedio, 3);
  c.retrasoTotal = Redondeado(m.retrasoTotal, 3);
  c.retrasoMaximo = Redondeado(m.retrasoMaximo, 3);
  c.pedidosRetrasados = m.pedidosRetrasados;
  c.pedidosATiempo = m.pedidosATiempo;
  // Copied without rounding because Medidas already holds the occupation to 2 decimals, and
  // rounding it again would change nothing.
  c.ocupacion = m.ocupacion;  // already to 2 decimals
  c.margenTotal = RedondeaDecimales(m.margenTotal, 2);
  c.tiempoCalculo = RedondeaDecimales(m.tiempoCalculo, 4);
  return c;
}

QVariantList ComparacionReglas::Fila(const ReglaComparada& r) {
  const CifrasRegla c = Cifras(r.medidas);
  return {r.idReglaSec,
          r.nombre,
          r.medidas.inicio,
          r.medidas.fin,
          c.duracion,
          Valor(c.ocupacion),
          c.pedidosATiempo,
          c.pedidosRetrasados,
          c.margenTotal,
          Valor(c.flujoMedio),
          Valor(c.retrasoTotal),
          Valor(c.retrasoMaximo)};
}

// Example: duracion 1050 and cota 1000 give (1050 - 1000) / 1000 x 100 = 5.00; duracion 990 gives
// -1.00. The header requires cota > 0, since cota is the divisor.
double ComparacionReglas::DistanciaMakespan(double duracion, qint64 cota) {
  return RedondeaDecimales((duracion - static_cast<double>(cota)) / static_cast<double>(cota) * 100.0, 2);
}

ResultadoConsulta ComparacionReglas::Tabla(const EjecucionTodas& todas) {
  ResultadoConsulta t;
  t.columnas = Columnas();
  // One row per rule, in the order of todas.reglas, which is the order the run calculated them;
  // the rows are not sorted here.
  for (const ReglaComparada& r : todas.reglas) t.filas.append(Fila(r));
  return t;
}

}  // namespace vorsel
