// SPDX-License-Identifier: GPL-3.0-or-later
// A bar series with a colour per bar, value marks and a body in 3D.
#pragma once

#include <QColor>
#include <QList>
#include <qcustomplot.h>

#include "results/graficos/PuntosSerie.h"
#include "results/graficos/SerieGrafico.h"

namespace vorsel {

class Grafico;

/// Bars drawn at their X over the value 0, or beside the bars of the other
/// series when the chart puts them side by side. Points are kept in
/// ascending order of X; bars with the same X are drawn over one another in
/// the order they were added.
class SerieBarras : public QCPBars, public SerieGrafico {
  Q_OBJECT

 public:
  explicit SerieBarras(Grafico* grafico);

  QCPAbstractPlottable* Plottable() override { return this; }
  const QCPAbstractPlottable* Plottable() const override { return this; }

  void AgregaPunto(double x, double valor, const QString& etiqueta = {}, const QColor& color = {});
  void EstablecePuntos(const QList<PuntoGrafico>& puntos);
  void Limpia();
  const QVector<PuntoGrafico>& Puntos() const { return puntos_.Puntos(); }

  /// Each bar without a colour of its own takes the next palette colour
  /// (otherwise all take the series' colour).
  void PonerColorPorPunto(bool porPunto);
  bool ColorPorPunto() const { return puntos_.ColorPorPunto(); }
  /// The colour bar i (in the order of Puntos()) is drawn with.
  QColor ColorPunto(int i) const;

  bool MarcasVisibles() const override { return marcas_; }
  void PonerMarcasVisibles(bool visibles) override;
  QColor Color() const override { return color_; }
  void PonerColor(const QColor& color) override;

 protected:
  void draw(QCPPainter* painter) override;
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;
  QRect clipRect() const override;

 private:
  void Sincroniza();

  Grafico* grafico_;
  PuntosSerie puntos_;
  QColor color_;
  bool marcas_ = false;
};

}  // namespace vorsel
