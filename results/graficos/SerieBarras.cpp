// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/SerieBarras.h"

#include "results/graficos/FormatoGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/MarcaValor.h"
#include "results/graficos/Paleta.h"

namespace vorsel {

SerieBarras::SerieBarras(Grafico* grafico)
    : QCPBars(grafico->xAxis, grafico->yAxis), grafico_(grafico) {
  // Each new series takes the chart's next automatic colour.
  PonerColor(grafico->SiguienteColorSerie());
  // The width is in key units, so bars at neighbouring whole keys leave a gap of 0.4 between them.
  setWidth(0.6);
}

void SerieBarras::AgregaPunto(double x, double valor, const QString& etiqueta,
                              const QColor& color) {
  // The 0 given as orden is replaced inside Agrega.
  puntos_.Agrega({x, valor, etiqueta, color, 0});
  // setData is told the keys are already sorted, which holds because puntos_ keeps them in
  // ascending order.
  Sincroniza();
}

void SerieBarras::EstablecePuntos(const QList<PuntoGrafico>& puntos) {
  puntos_.Establece(puntos);
  Sincroniza();
}

void SerieBarras::Limpia() {
  puntos_.Limpia();
  Sincroniza();
}

void SerieBarras::PonerColorPorPunto(bool porPunto) { puntos_.PonerColorPorPunto(porPunto); }

QColor SerieBarras::ColorPunto(int i) const {
  return puntos_.ColorDe(puntos_.Puntos().at(i), color_);
}

void SerieBarras::PonerMarcasVisibles(bool visibles) { marcas_ = visibles; }

void SerieBarras::PonerColor(const QColor& color) {
  color_ = color;
  // A colour set here applies to every bar, so the palette colouring per bar is turned off.
  puntos_.PonerColorPorPunto(false);
  setPen(QPen(color.darker(140)));
  setBrush(color);
}

void SerieBarras::Sincroniza() { setData(puntos_.Claves(), puntos_.Valores(), true); }

QRect SerieBarras::clipRect() const {
  // Bars standing back in depth reach above and beyond the front plane.
  const QPointF f = grafico_->Fondo3D();
  // The extra pixel on top and on the right keeps the outermost edge of the faces from being cut.
  return QCPBars::clipRect().adjusted(0, static_cast<int>(f.y()) - 1,
                                      static_cast<int>(f.x()) + 1, 0);
}

void SerieBarras::draw(QCPPainter* painter) {
  if (!mKeyAxis || !mValueAxis) return;
  const bool en3D = grafico_->Vista3D();
  const QPointF desp = grafico_->Desplazamiento3D(this);
  const QPointF g = grafico_->Grosor3D();
  const auto& puntos = puntos_.Puntos();
  QVector<QRectF> rects;
  rects.reserve(puntos.size());
  for (const PuntoGrafico& p : puntos) {
    // normalized() makes the top lie above the bottom for negative values too, so the faces and
    // the mark point are built the same way for bars that go down.
    const QRectF r = getBarRect(p.x, p.valor).normalized().translated(desp);
    rects.append(r);
    const QColor c = puntos_.ColorDe(p, color_);
    // The right face and the top face are drawn before the front, so the front rectangle covers
    // their inner edges.
    if (en3D) {
      painter->setPen(QPen(c.darker(170), 1));
      painter->setBrush(Paleta::Sombra(c));
      painter->drawPolygon(
          QPolygonF({r.topRight(), r.topRight() + g, r.bottomRight() + g, r.bottomRight()}));
      painter->setBrush(Paleta::Luz(c));
      painter->drawPolygon(QPolygonF({r.topLeft(), r.topLeft() + g, r.topRight() + g, r.topRight()}));
    }
    painter->setPen(QPen(c.darker(140), 1));
    painter->setBrush(c);
    painter->drawRect(r);
  }
  if (!marcas_) return;
  painter->save();
  // Marks may reach beyond the plotting area, so they are clipped to the whole widget instead of
  // the series' clip rectangle; save/restore keeps this clip and font from affecting later layers.
  painter->setClipRect(grafico_->viewport());
  painter->setFont(grafico_->font());
  const QLocale locale = grafico_->locale();
  // A new MarcaValor for each draw means overlaps are checked only among this series' marks.
  MarcaValor marcas(painter);
  for (int i = 0; i < puntos.size(); ++i) {
    const QRectF& r = rects[i];
    // A bar of value 0 gets its mark above it.
    const bool encima = puntos[i].valor >= 0;
    QPointF punta(r.center().x(), encima ? r.top() : r.bottom());
    // In 3D the mark moves to the middle of the top face: half the depth to the right and, for an
    // upward bar, up by the depth's vertical offset.
    if (en3D) punta += QPointF(g.x() / 2, encima ? g.y() : 0);
    marcas.Pinta(punta, FormatoGrafico::TextoMarca(puntos[i].valor, locale), encima);
  }
  painter->restore();
}

void SerieBarras::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
  painter->setPen(QPen(color_.darker(140)));
  if (ColorPorPunto()) {
    // Several colours: show the first few side by side.
    const int n = 3;
    // Example: a 30 px wide icon becomes three 10 px parts in palette colours 0, 1 and 2, whatever
    // colours the points have.
    for (int i = 0; i < n; ++i) {
      QRectF parte(rect.left() + rect.width() * i / n, rect.top(), rect.width() / n, rect.height());
      painter->setBrush(Paleta::Color(i));
      painter->drawRect(parte);
    }
    return;
  }
  painter->setBrush(color_);
  painter->drawRect(rect);
}

}  // namespace vorsel
