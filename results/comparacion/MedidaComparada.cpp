// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/comparacion/MedidaComparada.h"

#include "calc/ComparacionReglas.h"

namespace vorsel {

// Turns the figures of one calculation into an array of nine optional values, indexed by
// MedidaComparada, and describes each measure: its title, unit, tool-tip text, whether a larger
// value is better and whether it is a count. ValoresDe copies each figure from
// ComparacionReglas::Cifras into its slot. DefinicionMedida::De fills the description from a
// switch. The rest of the comparison code uses these to fill cells, rank rows, title columns and
// choose the initial sort order.
ValoresMedidas ValoresDe(const Medidas& medidas) {
  const CifrasRegla c = ComparacionReglas::Cifras(medidas);
  ValoresMedidas v;
  v[static_cast<int>(MedidaComparada::Duracion)] = c.duracion;
  v[static_cast<int>(MedidaComparada::FlujoMedio)] = c.flujoMedio;
  v[static_cast<int>(MedidaComparada::RetrasoTotal)] = c.retrasoTotal;
  v[static_cast<int>(MedidaComparada::RetrasoMaximo)] = c.retrasoMaximo;
  v[static_cast<int>(MedidaComparada::PedidosRetrasados)] = c.pedidosRetrasados;
  v[static_cast<int>(MedidaComparada::PedidosATiempo)] = c.pedidosATiempo;
  v[static_cast<int>(MedidaComparada::Ocupacion)] = c.ocupacion;
  v[static_cast<int>(MedidaComparada::MargenTotal)] = c.margenTotal;
  v[static_cast<int>(MedidaComparada::TiempoCalculo)] = c.tiempoCalculo;
  return v;
}

// Fields a case leaves alone keep the class defaults: an empty unit, smaller is better, and not a
// count.
DefinicionMedida DefinicionMedida::De(MedidaComparada medida) {
  DefinicionMedida d;
  d.medida = medida;
  switch (medida) {
    case MedidaComparada::Duracion:
      d.titulo = tr("Duración");
      d.unidad = tr("min");
      d.descripcion = tr("Duración del programa: del primer inicio al último fin de operación.");
      break;
    case MedidaComparada::FlujoMedio:
      d.titulo = tr("Flujo medio");
      d.unidad = tr("min");
      d.descripcion = tr("Media de fin menos fecha de pedido de los pedidos terminados.");
      break;
    case MedidaComparada::RetrasoTotal:
      d.titulo = tr("Retraso total");
      d.unidad = tr("min");
      d.descripcion = tr("Suma de máx(0, fin menos fecha de entrega) de los pedidos terminados.");
      break;
    case MedidaComparada::RetrasoMaximo:
      d.titulo = tr("Retraso máximo");
      d.unidad = tr("min");
      d.descripcion = tr("El mayor máx(0, fin menos fecha de entrega) de los pedidos terminados.");
      break;
    case MedidaComparada::PedidosRetrasados:
      d.titulo = tr("Pedidos retrasados");
      d.descripcion = tr("Pedidos terminados después de su fecha de entrega.");
      // Counts have no unit, so the header shows the bare title, and the model shows them as whole
      // numbers.
      d.entera = true;
      break;
    case MedidaComparada::PedidosATiempo:
      d.titulo = tr("Pedidos a tiempo");
      d.descripcion = tr("Pedidos terminados en su fecha de entrega o antes.");
      // This count and the two measures below rank their largest value first, and sorting by them
      // starts in descending order.
      d.mayorEsMejor = true;
      d.entera = true;
      break;
    case MedidaComparada::Ocupacion:
      d.titulo = tr("Ocupación");
      d.unidad = tr("%");
      d.descripcion = tr("Ocupación media de las máquinas durante el programa.");
      d.mayorEsMejor = true;
      break;
    case MedidaComparada::MargenTotal:
      d.titulo = tr("Margen total");
      d.unidad = tr("días");
      d.descripcion = tr("Suma de fecha de entrega menos fin de los pedidos terminados.");
      d.mayorEsMejor = true;
      break;
    case MedidaComparada::TiempoCalculo:
      d.titulo = tr("Tiempo de cálculo");
      d.unidad = tr("s");
      d.descripcion = tr("Segundos que tardó el cálculo.");
      break;
  }
  return d;
}

// Example: "Ocupación (%)"; a count such as "Pedidos retrasados" has an empty unit and is returned
// as it is.
QString DefinicionMedida::TituloConUnidad() const {
  return unidad.isEmpty() ? titulo : tr("%1 (%2)").arg(titulo, unidad);
}

}  // namespace vorsel
