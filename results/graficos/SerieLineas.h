// SPDX-License-Identifier: GPL-3.0-or-later
// A line series with value marks and a ribbon body in 3D.
#pragma once

#include <QColor>
#include <QList>
#include <qcustomplot.h>

#include "results/graficos/PuntosSerie.h"
#include "results/graficos/SerieGrafico.h"

namespace vorsel {

class Grafico;

/// A line through the points in ascending order of X, in the series'
/// colour, without point markers. In 3D the line becomes a ribbon as deep as
/// the series' row.
class SerieLineas : public QCPGraph, public SerieGrafico {
  Q_OBJECT

 public:
  explicit SerieLineas(Grafico* grafico);

  QCPAbstractPlottable* Plottable() override { return this; }
  const QCPAbstractPlottable* Plottable() const override { return this; }

  void AgregaPunto(double x, double valor, const QString& etiqueta = {});
  void EstablecePuntos(const QList<PuntoGrafico>& puntos);
  void Limpia();
  const QVector<PuntoGrafico>& Puntos() const { return puntos_.Puntos(); }

  bool MarcasVisibles() const override { return marcas_; }
  void PonerMarcasVisibles(bool visibles) override { marcas_ = visibles; }
  QColor Color() const override { return color_; }
  void PonerColor(const QColor& color) override;

 protected:
  void draw(QCPPainter* painter) override;
  QRect clipRect() const override;

 private:
  void Sincroniza();

  Grafico* grafico_;
  PuntosSerie puntos_;
  QColor color_;
  bool marcas_ = false;
};

}  // namespace vorsel
