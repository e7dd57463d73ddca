// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ComparacionReglas.h"

#include "calc/EstadoCalculo.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

namespace {

QVariant Redondeado(const std::optional<double>& v, int decimales) {
  return v ? QVariant(RedondeaDecimales(*v, decimales)) : QVariant();
}

}  // namespace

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
      {QStringLiteral("Retraso máximo (min; mayor máx(0, fin - fecha de entrega))"), T::Real, 0},
  };
}

QVariantList ComparacionReglas::Fila(const EstadoCalculo& e, int idReglaSec) {
  const Medidas& m = e.medidas;
  return {idReglaSec,
          e.nombreRegla,
          m.inicio,
          m.fin,
          RedondeaDecimales(m.duracion, 3),
          m.ocupacion ? QVariant(*m.ocupacion) : QVariant(),
          m.pedidosATiempo,
          m.pedidosRetrasados,
          RedondeaDecimales(m.margenTotal, 2),
          Redondeado(m.flujoMedio, 3),
          Redondeado(m.retrasoTotal, 3),
          Redondeado(m.retrasoMaximo, 3)};
}

}  // namespace vorsel
