// SPDX-License-Identifier: GPL-3.0-or-later
// The points of one series kept in ascending key order.
#pragma once

#include <QColor>
#include <QList>
#include <QVector>

#include "results/graficos/PuntoGrafico.h"

namespace vorsel {

/// Points in ascending order of x, and in the order they were added among
/// equal x (a stable order), together with the colour rule of the series.
class PuntosSerie {
 public:
  /// Adds one point; keeps the order described above.
  void Agrega(PuntoGrafico punto);
  /// Replaces every point; each gets its place in the list as `orden`.
  void Establece(const QList<PuntoGrafico>& puntos);
  void Limpia();

  const QVector<PuntoGrafico>& Puntos() const { return puntos_; }
  int Cuenta() const { return static_cast<int>(puntos_.size()); }
  QVector<double> Claves() const;
  QVector<double> Valores() const;

  /// With colorPorPunto each point without a colour of its own takes the
  /// palette colour of its `orden`; otherwise the series' colour.
  void PonerColorPorPunto(bool porPunto) { colorPorPunto_ = porPunto; }
  bool ColorPorPunto() const { return colorPorPunto_; }
  QColor ColorDe(const PuntoGrafico& punto, const QColor& colorSerie) const;

 private:
  QVector<PuntoGrafico> puntos_;
  int siguienteOrden_ = 0;
  bool colorPorPunto_ = false;
};

}  // namespace vorsel
