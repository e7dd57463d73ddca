// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/SerieLineas.h"

#include "results/graficos/FormatoGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/MarcaValor.h"
#include "results/graficos/Paleta.h"

namespace vorsel {

SerieLineas::SerieLineas(Grafico* grafico)
    : QCPGraph(grafico->xAxis, grafico->yAxis), grafico_(grafico) {
  // Without point markers the line alone shows the series.
  setLineStyle(QCPGraph::lsLine);
  setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
  // Adaptive sampling off lets QCPGraph draw every point, as the 3D polyline and the marks built
  // from puntos_ do.
  setAdaptiveSampling(false);
  PonerColor(grafico->SiguienteColorSerie());
}

void SerieLineas::AgregaPunto(double x, double valor, const QString& etiqueta) {
  puntos_.Agrega({x, valor, etiqueta, QColor(), 0});
  Sincroniza();
}

void SerieLineas::EstablecePuntos(const QList<PuntoGrafico>& puntos) {
  puntos_.Establece(puntos);
  Sincroniza();
}

void SerieLineas::Limpia() {
  puntos_.Limpia();
  Sincroniza();
}

void SerieLineas::PonerColor(const QColor& color) {
  color_ = color;
  // A line series has no colours per point, so only its pen changes; the width of 2 matches the
  // polyline drawn in 3D.
  setPen(QPen(color, 2));
}

void SerieLineas::Sincroniza() { setData(puntos_.Claves(), puntos_.Valores(), true); }

QRect SerieLineas::clipRect() const {
  const QPointF f = grafico_->Fondo3D();
  return QCPGraph::clipRect().adjusted(0, static_cast<int>(f.y()) - 1,
                                       static_cast<int>(f.x()) + 1, 0);
}

void SerieLineas::draw(QCPPainter* painter) {
  if (!mKeyAxis || !mValueAxis) return;
  const auto& puntos = puntos_.Puntos();
  const QPointF desp = grafico_->Desplazamiento3D(this);
  QVector<QPointF> pixeles;
  pixeles.reserve(puntos.size());
  // The pixel positions are worked out once and used both for the 3D body and for the marks, so
  // each mark sits on its point.
  for (const PuntoGrafico& p : puntos) pixeles.append(coordsToPixels(p.x, p.valor) + desp);

  if (!grafico_->Vista3D()) {
    // In 2D the line itself is drawn by QCPGraph from the data given to setData.
    QCPGraph::draw(painter);
  } else {
    const QPointF g = grafico_->Grosor3D();
    painter->setPen(QPen(color_.darker(130), 1));
    painter->setBrush(Paleta::Luz(color_));
    // Each pair of neighbouring points makes one ribbon quad a, b, b+g, a+g; with fewer than two
    // points no ribbon is drawn.
    for (int i = 0; i + 1 < pixeles.size(); ++i) {
      const QPointF a = pixeles[i], b = pixeles[i + 1];
      painter->drawPolygon(QPolygonF({a, b, b + g, a + g}));
    }
    // The line is drawn last, on the front edge of the ribbons.
    painter->setPen(QPen(color_, 2));
    painter->drawPolyline(QPolygonF(pixeles));
  }
  if (!marcas_) return;
  painter->save();
  painter->setClipRect(grafico_->viewport());
  painter->setFont(grafico_->font());
  const QLocale locale = grafico_->locale();
  MarcaValor marcas(painter);
  for (int i = 0; i < puntos.size(); ++i)
    marcas.Pinta(pixeles[i], FormatoGrafico::TextoMarca(puntos[i].valor, locale), true);
  painter->restore();
}

}  // namespace vorsel
