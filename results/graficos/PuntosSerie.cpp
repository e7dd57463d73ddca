// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/PuntosSerie.h"

#include <algorithm>

#include "results/graficos/Paleta.h"

namespace vorsel {

void PuntosSerie::Agrega(PuntoGrafico punto) {
  // orden grows even among equal keys and is reset only by Limpia or Establece, so palette colours
  // follow the order of addition.
  punto.orden = siguienteOrden_++;
  // After every point with a key not greater than this one: equal keys keep
  // the order in which they came.
  const auto donde = std::upper_bound(
      puntos_.begin(), puntos_.end(), punto.x,
      [](double x, const PuntoGrafico& p) { return x < p.x; });
  puntos_.insert(donde, punto);
}

void PuntosSerie::Establece(const QList<PuntoGrafico>& puntos) {
  puntos_.clear();
  siguienteOrden_ = 0;
  puntos_.reserve(puntos.size());
  for (const PuntoGrafico& p : puntos) {
    PuntoGrafico copia = p;
    // orden is set before sorting, so it records the point's place in the input; stable_sort keeps
    // that order among equal keys.
    copia.orden = siguienteOrden_++;
    puntos_.append(copia);
  }
  std::stable_sort(puntos_.begin(), puntos_.end(),
                   [](const PuntoGrafico& a, const PuntoGrafico& b) { return a.x < b.x; });
}

void PuntosSerie::Limpia() {
  puntos_.clear();
  siguienteOrden_ = 0;
}

// Claves and Valores are parallel lists in Puntos() order, already sorted by key.
QVector<double> PuntosSerie::Claves() const {
  QVector<double> c;
  c.reserve(puntos_.size());
  for (const PuntoGrafico& p : puntos_) c.append(p.x);
  return c;
}

QVector<double> PuntosSerie::Valores() const {
  QVector<double> v;
  v.reserve(puntos_.size());
  for (const PuntoGrafico& p : puntos_) v.append(p.valor);
  return v;
}

QColor PuntosSerie::ColorDe(const PuntoGrafico& punto, const QColor& colorSerie) const {
  if (punto.color.isValid()) return punto.color;
  // With colorPorPunto, orden 17 in a 16-colour palette takes colour 1.
  return colorPorPunto_ ? Paleta::Color(punto.orden) : colorSerie;
}

}  // namespace vorsel
