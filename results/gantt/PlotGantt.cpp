// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/PlotGantt.h"

#include "base/ColorTabla.h"

#include <QHash>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace vorsel {

namespace {

// c blended toward o by the fraction f (0 keeps c).
QRgb Mezcla(QRgb c, QRgb o, double f) {
  const auto canal = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  return qRgb(canal(qRed(c), qRed(o)), canal(qGreen(c), qGreen(o)), canal(qBlue(c), qBlue(o)));
}

QRgb Luz(QRgb c) { return Mezcla(c, qRgb(255, 255, 255), 0.35); }
QRgb Sombra(QRgb c) { return Mezcla(c, qRgb(0, 0, 0), 0.35); }

}  // namespace

PlotGantt::PlotGantt(QCPAxis* ejeTiempo, QCPAxis* ejeMaquinas)
    : QCPAbstractPlottable(ejeTiempo, ejeMaquinas) {
  setSelectable(QCP::stNone);
  setAntialiasedFill(false);
  setAntialiased(false);
}

void PlotGantt::PonerTareas(std::vector<TareaGantt> tareas) {
  tareas_ = std::move(tareas);
  filas_.clear();
  maquinas_.clear();
  colores_.assign(tareas_.size(), qRgb(0, 0, 0));
  inicioMinimo_ = std::numeric_limits<double>::max();
  finMaximo_ = std::numeric_limits<double>::lowest();

  std::map<int, std::size_t> posicionFila;
  for (std::size_t i = 0; i < tareas_.size(); ++i) {
    const TareaGantt& t = tareas_[i];
    auto [it, nueva] = posicionFila.try_emplace(t.nMaq, filas_.size());
    if (nueva) {
      filas_.push_back(Fila{t.nMaq, {}, 0.0});
      maquinas_.emplace_back(t.nMaq, t.codMaquina);
    }
    Fila& fila = filas_[it->second];
    fila.barras.push_back(Barra{t.inicio, t.fin, RgbDeColorTabla(t.colorPieza), static_cast<int>(i)});
    fila.duracionMaxima = std::max(fila.duracionMaxima, std::fabs(t.fin - t.inicio));
    inicioMinimo_ = std::min(inicioMinimo_, std::min(t.inicio, t.fin));
    finMaximo_ = std::max(finMaximo_, std::max(t.inicio, t.fin));
  }
  std::sort(filas_.begin(), filas_.end(), [](const Fila& a, const Fila& b) { return a.nMaq < b.nMaq; });
  std::sort(maquinas_.begin(), maquinas_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (Fila& fila : filas_) {
    // Bars were added in table order, so a stable sort by start keeps table
    // order among equal starts.
    std::stable_sort(fila.barras.begin(), fila.barras.end(),
                     [](const Barra& a, const Barra& b) { return a.inicio < b.inicio; });
    // Bars that share machine and start take the colour of the first of
    // them in table order, as the lookup by machine and start finds it.
    for (std::size_t k = 1; k < fila.barras.size(); ++k)
      if (fila.barras[k].inicio == fila.barras[k - 1].inicio) fila.barras[k].color = fila.barras[k - 1].color;
    for (const Barra& b : fila.barras) colores_[b.indice] = b.color;
  }
  if (tareas_.empty()) inicioMinimo_ = finMaximo_ = 0.0;
}

void PlotGantt::PonerAltoBarra(int pixeles) { altoBarra_ = std::clamp(pixeles, 0, 100); }

void PlotGantt::PonerProfundidad(const QPointF& profundidad) {
  // Depth always leans up and to the right.
  profundidad_ = QPointF(std::fabs(profundidad.x()), -std::fabs(profundidad.y()));
}

const PlotGantt::Fila* PlotGantt::FilaDe(int nMaq) const {
  const auto it = std::lower_bound(filas_.begin(), filas_.end(), nMaq,
                                   [](const Fila& f, int n) { return f.nMaq < n; });
  return (it != filas_.end() && it->nMaq == nMaq) ? &*it : nullptr;
}

int PlotGantt::PrimeraTarea(int nMaq, double inicio) const {
  const Fila* fila = FilaDe(nMaq);
  if (!fila) return -1;
  const auto it = std::lower_bound(fila->barras.begin(), fila->barras.end(), inicio,
                                   [](const Barra& b, double v) { return b.inicio < v; });
  return (it != fila->barras.end() && it->inicio == inicio) ? it->indice : -1;
}

QColor PlotGantt::ColorBarra(int indice) const {
  if (indice < 0 || static_cast<std::size_t>(indice) >= colores_.size()) return QColor();
  return QColor(colores_[indice]);
}

int PlotGantt::TareaEn(const QPointF& pixel) const {
  QCPAxis* ejeX = mKeyAxis.data();
  QCPAxis* ejeY = mValueAxis.data();
  if (!ejeX || !ejeY || filas_.empty()) return -1;
  if (!clipRect().contains(pixel.toPoint())) return -1;

  const double medio = altoBarra_ / 2.0;
  const double dx = profundidad_.x();
  const double dy = -profundidad_.y();
  const int cerca = static_cast<int>(std::lround(ejeY->pixelToCoord(pixel.y())));

  for (int nMaq : {cerca, cerca - 1, cerca + 1}) {
    const Fila* fila = FilaDe(nMaq);
    if (!fila) continue;
    const double y = ejeY->coordToPixel(nMaq);
    if (pixel.y() < y - medio - dy || pixel.y() > y + medio) continue;
    // The top face leans to the right: a pixel above the front face belongs
    // to the bar shifted back along the depth by its height above it.
    const double encima = pixel.y() < y - medio ? (y - medio - pixel.y()) : 0.0;
    const double x = pixel.x() - (dy > 0 ? encima * dx / dy : 0.0);
    const double t = ejeX->pixelToCoord(x);
    // A bar is at least one pixel wide, as it is drawn.
    const double unPixel = std::fabs(ejeX->pixelToCoord(x + 1) - t);
    const auto fin = std::upper_bound(fila->barras.begin(), fila->barras.end(), t,
                                      [](double v, const Barra& b) { return v < b.inicio; });
    // Going back from the last bar that starts before the pointer finds the
    // bar painted last, the one on top.
    for (auto it = fin; it != fila->barras.begin();) {
      --it;
      if (it->inicio < t - fila->duracionMaxima - unPixel) break;
      if (t <= std::max(it->fin, it->inicio + unPixel)) return it->indice;
    }
  }
  return -1;
}

double PlotGantt::selectTest(const QPointF& pos, bool onlySelectable, QVariant*) const {
  if (onlySelectable && !selectable()) return -1;
  return TareaEn(pos) >= 0 ? 0.0 : -1.0;
}

QCPRange PlotGantt::getKeyRange(bool& foundRange, QCP::SignDomain) const {
  foundRange = !tareas_.empty();
  return QCPRange(inicioMinimo_, finMaximo_);
}

QCPRange PlotGantt::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
  foundRange = !filas_.empty();
  if (!foundRange) return QCPRange();
  return QCPRange(filas_.front().nMaq, filas_.back().nMaq);
}

void PlotGantt::PintaTramo(QCPPainter* painter, double x0, double x1, double y, QRgb color) const {
  const double medio = altoBarra_ / 2.0;
  if (!profundidad_.isNull()) {
    const QPointF a(x0, y - medio);
    const QPointF b(x1, y - medio);
    const QPointF arriba[4] = {a, a + profundidad_, b + profundidad_, b};
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(Luz(color)));
    painter->drawPolygon(arriba, 4);
  }
  painter->setBrush(QColor(color));
  painter->setPen(QPen(QColor(Mezcla(color, qRgb(0, 0, 0), 0.45)), 0));
  painter->drawRect(QRectF(x0, y - medio, x1 - x0, altoBarra_));
}

void PlotGantt::draw(QCPPainter* painter) {
  QCPAxis* ejeX = mKeyAxis.data();
  QCPAxis* ejeY = mValueAxis.data();
  if (!ejeX || !ejeY || filas_.empty() || altoBarra_ <= 0) return;

  const QRect recorte = clipRect();
  const QCPRange rx = ejeX->range();
  const double medio = altoBarra_ / 2.0;
  const double dx = profundidad_.x();
  const int dy = static_cast<int>(std::lround(-profundidad_.y()));
  const bool hayLados = !profundidad_.isNull();
  const bool anchas = altoBarra_ >= 4;  // outlines only where they leave colour to see
  // Time covered by the depth and one pixel, so that bars whose side face or
  // thin sliver reaches into view are drawn too.
  const double margen =
      std::fabs(ejeX->pixelToCoord(recorte.left() + dx + 1) - ejeX->pixelToCoord(recorte.left()));
  constexpr double kNada = std::numeric_limits<double>::lowest();

  // Narrow bars are collected per colour and painted with one call per
  // colour and row: the fronts and, in 3D, the top faces as one-pixel strips.
  // Whole pixels, which the raster engine fills fastest.
  struct Lote {
    QVector<QRect> frentes;
    QVector<QRect> techos;
  };
  QHash<QRgb, Lote> lotes;
  QVector<std::pair<double, QRgb>> lados;  // right ends of runs that show a side face

  // Rows from the top down, so that a lower row's top face, which reaches
  // up into the gap, is painted over the row above.
  for (auto fila = filas_.rbegin(); fila != filas_.rend(); ++fila) {
    const double y = ejeY->coordToPixel(fila->nMaq);
    if (y + medio < recorte.top() || y - medio - dy > recorte.bottom()) continue;
    for (Lote& lote : lotes) {
      lote.frentes.clear();
      lote.techos.clear();
    }
    lados.clear();

    const double desde = rx.lower - fila->duracionMaxima - margen;
    auto it = std::lower_bound(fila->barras.begin(), fila->barras.end(), desde,
                               [](const Barra& b, double v) { return b.inicio < v; });
    double pintado = kNada;  // right end of what is painted on this row
    QRgb colorFinal = 0;
    const auto cierraTramo = [&](double siguiente) {
      // A side face shows only where no bar follows at once.
      if (hayLados && pintado != kNada && siguiente > pintado + 0.5) lados.append({pintado, colorFinal});
    };
    const double limite = rx.upper + margen;
    for (; it != fila->barras.end() && it->inicio <= limite; ++it) {
      double a = ejeX->coordToPixel(it->inicio);
      double b = ejeX->coordToPixel(it->fin);
      if (b < a) std::swap(a, b);
      if (b + dx < recorte.left()) continue;
      if (b - a < 1.0) b = a + 1.0;
      if (b <= pintado + 0.5) continue;  // a sliver on pixels already painted
      a = std::max(a, pintado);
      cierraTramo(a);
      if (anchas && b - a >= 4.0) {
        PintaTramo(painter, a, b, y, it->color);
      } else {
        Lote& lote = lotes[it->color];
        const int x0 = static_cast<int>(std::floor(a));
        const int ancho = std::max(1, static_cast<int>(std::lround(b)) - x0);
        const int arriba = static_cast<int>(std::lround(y - medio));
        lote.frentes.append(QRect(x0, arriba, ancho, altoBarra_));
        for (int k = 1; k <= dy; ++k)
          lote.techos.append(QRect(x0 + static_cast<int>(std::lround(k * dx / dy)), arriba - k, ancho, 1));
      }
      pintado = b;
      colorFinal = it->color;
    }
    cierraTramo(std::numeric_limits<double>::max());

    painter->setPen(Qt::NoPen);
    for (auto l = lotes.cbegin(); l != lotes.cend(); ++l) {
      if (l->frentes.isEmpty()) continue;
      if (!l->techos.isEmpty()) {
        painter->setBrush(QColor(Luz(l.key())));
        painter->drawRects(l->techos);
      }
      painter->setBrush(QColor(l.key()));
      painter->drawRects(l->frentes);
    }
    for (const auto& [x, color] : lados) {
      const QPointF arriba(x, y - medio);
      const QPointF abajo(x, y + medio);
      const QPointF lado[4] = {arriba, arriba + profundidad_, abajo + profundidad_, abajo};
      painter->setBrush(QColor(Sombra(color)));
      painter->drawPolygon(lado, 4);
    }
  }
}

void PlotGantt::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
  painter->setPen(Qt::NoPen);
  painter->setBrush(Qt::darkGray);
  painter->drawRect(rect.adjusted(0, rect.height() / 4, 0, -rect.height() / 4));
}

}  // namespace vorsel
