// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/PlotGantt.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "base/ColorTabla.h"
#include "results/graficos/Paleta.h"

namespace vorsel {

namespace {

// c blended toward o by the fraction f (0 keeps c).
QRgb Mezcla(QRgb c, QRgb o, double f) {
  const auto canal = [f](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * f)); };
  return qRgb(canal(qRed(c), qRed(o)), canal(qGreen(c), qGreen(o)), canal(qBlue(c), qBlue(o)));
}

QRgb Luz(QRgb c) { return Mezcla(c, qRgb(255, 255, 255), 0.35); }
QRgb Sombra(QRgb c) { return Mezcla(c, qRgb(0, 0, 0), 0.35); }
QRgb Borde(QRgb c) { return Mezcla(c, qRgb(0, 0, 0), 0.45); }

const QColor kRojo(220, 0, 0);
const QColor kFondoRetraso(230, 40, 40, 60);
const QColor kLineaPedido(110, 110, 110);
const QColor kMarca(40, 40, 40);

}  // namespace

/// The bars of one row too narrow for an outline, painted together when the
/// row is done: the fronts and, in 3D, the top faces, which lean right by
/// one step per pixel of depth. Whole pixels. On the screen (a raster
/// engine) they are written into a line of pixels that is copied down the
/// bar's height and drawn once per face, which costs the same however many
/// bars share the row; on a vector device (printer, file) each bar is a
/// rectangle, in one call per colour.
class PlotGantt::BarrasFinas {
 public:
  BarrasFinas(bool raster, int izquierda, int ancho, int alto)
      : raster_(raster), izquierda_(izquierda) {
    if (!raster_) return;
    frente_ = QImage(std::max(1, ancho), std::max(1, alto), QImage::Format_ARGB32_Premultiplied);
    techo_ = QImage(std::max(1, ancho), 1, QImage::Format_ARGB32_Premultiplied);
    frente_.fill(Qt::transparent);
    techo_.fill(Qt::transparent);
  }

  void Agrega(int x0, int ancho, QRgb color) {
    if (!raster_) {
      lotes_[color].append(QRect(x0, 0, ancho, 1));
      return;
    }
    const int desde = std::max(0, x0 - izquierda_);
    const int hasta = std::min(frente_.width(), x0 - izquierda_ + ancho);
    if (desde >= hasta) return;
    auto* f = reinterpret_cast<QRgb*>(frente_.scanLine(0));
    auto* t = reinterpret_cast<QRgb*>(techo_.scanLine(0));
    const QRgb luz = Luz(color) | 0xFF000000u;
    std::fill(f + desde, f + hasta, color | 0xFF000000u);
    std::fill(t + desde, t + hasta, luz);
    minimo_ = std::min(minimo_, desde);
    maximo_ = std::max(maximo_, hasta);
  }

  /// Paints what was added, the fronts from arriba down alto pixels, and
  /// empties the row for the next one.
  void Pinta(QCPPainter* painter, int arriba, int alto, int dy, double dx) {
    if (!raster_) {
      painter->setPen(Qt::NoPen);
      QVector<QRect> rects;
      for (auto l = lotes_.begin(); l != lotes_.end(); ++l) {
        if (l->isEmpty()) continue;
        if (dy > 0) {
          rects.clear();
          for (const QRect& r : *l)
            for (int k = 1; k <= dy; ++k)
              rects.append(QRect(r.x() + static_cast<int>(std::lround(k * dx / dy)), arriba - k, r.width(), 1));
          painter->setBrush(QColor(Luz(l.key())));
          painter->drawRects(rects);
        }
        rects.clear();
        for (const QRect& r : *l) rects.append(QRect(r.x(), arriba, r.width(), alto));
        painter->setBrush(QColor(l.key()));
        painter->drawRects(rects);
        l->clear();
      }
      return;
    }
    if (minimo_ >= maximo_) return;
    const int ancho = maximo_ - minimo_;
    const auto* linea = reinterpret_cast<const QRgb*>(frente_.constScanLine(0));
    for (int fila = 1; fila < std::min(alto, frente_.height()); ++fila)
      std::copy(linea + minimo_, linea + maximo_, reinterpret_cast<QRgb*>(frente_.scanLine(fila)) + minimo_);
    for (int k = 1; k <= dy; ++k)
      painter->drawImage(QPoint(izquierda_ + minimo_ + static_cast<int>(std::lround(k * dx / dy)), arriba - k), techo_,
                         QRect(minimo_, 0, ancho, 1));
    painter->drawImage(QPoint(izquierda_ + minimo_, arriba), frente_,
                       QRect(minimo_, 0, ancho, std::min(alto, frente_.height())));
    std::fill(reinterpret_cast<QRgb*>(frente_.scanLine(0)) + minimo_,
              reinterpret_cast<QRgb*>(frente_.scanLine(0)) + maximo_, 0u);
    std::fill(reinterpret_cast<QRgb*>(techo_.scanLine(0)) + minimo_,
              reinterpret_cast<QRgb*>(techo_.scanLine(0)) + maximo_, 0u);
    minimo_ = std::numeric_limits<int>::max();
    maximo_ = 0;
  }

 private:
  bool raster_ = false;
  int izquierda_ = 0;
  QImage frente_;
  QImage techo_;
  int minimo_ = std::numeric_limits<int>::max();
  int maximo_ = 0;
  QHash<QRgb, QVector<QRect>> lotes_;
};

PlotGantt::PlotGantt(QCPAxis* ejeTiempo, QCPAxis* ejeFilas) : QCPAbstractPlottable(ejeTiempo, ejeFilas) {
  setSelectable(QCP::stNone);
  setAntialiasedFill(false);
  setAntialiased(false);
}

QColor PlotGantt::ColorMaquina(int nMaq) {
  // The program's palette without its first colour, red, which marks late
  // orders here; once as it is, then lighter, then darker, so that three
  // times as many machines still differ from their neighbours.
  const int n = Paleta::Cuenta() - 1;
  const int i = std::max(0, nMaq - 1);
  const QColor base = Paleta::Color(1 + i % n);
  switch ((i / n) % 3) {
    case 1: return base.lighter(145);
    case 2: return base.darker(150);
    default: return base;
  }
}

void PlotGantt::PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos) {
  tareas_ = std::move(tareas);
  porMaquina_.clear();
  maquinas_.clear();
  colores_.assign(tareas_.size(), qRgb(0, 0, 0));
  inicioMinimo_ = std::numeric_limits<double>::max();
  finMaximo_ = std::numeric_limits<double>::lowest();

  std::map<int, std::size_t> posicionFila;
  for (std::size_t i = 0; i < tareas_.size(); ++i) {
    const TareaGantt& t = tareas_[i];
    auto [it, nueva] = posicionFila.try_emplace(t.nMaq, porMaquina_.size());
    if (nueva) {
      porMaquina_.push_back(Fila{t.nMaq, {}, 0.0});
      maquinas_.emplace_back(t.nMaq, t.codMaquina);
    }
    Fila& fila = porMaquina_[it->second];
    fila.barras.push_back(Barra{t.inicio, t.fin, RgbDeColorTabla(t.colorPieza), static_cast<int>(i)});
    fila.duracionMaxima = std::max(fila.duracionMaxima, std::fabs(t.fin - t.inicio));
    inicioMinimo_ = std::min(inicioMinimo_, std::min(t.inicio, t.fin));
    finMaximo_ = std::max(finMaximo_, std::max(t.inicio, t.fin));
  }
  hayTiempos_ = !tareas_.empty();
  inicioTareas_ = hayTiempos_ ? inicioMinimo_ : 0.0;
  finTareas_ = hayTiempos_ ? finMaximo_ : 0.0;
  std::sort(porMaquina_.begin(), porMaquina_.end(), [](const Fila& a, const Fila& b) { return a.valor < b.valor; });
  std::sort(maquinas_.begin(), maquinas_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (Fila& fila : porMaquina_) {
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
  PreparaPedidos(std::move(pedidos));
}

void PlotGantt::PreparaPedidos(std::vector<PedidoGantt> pedidos) {
  pedidos_ = std::move(pedidos);
  std::stable_sort(pedidos_.begin(), pedidos_.end(),
                   [](const PedidoGantt& a, const PedidoGantt& b) { return a.idPedido < b.idPedido; });
  // Tasks of an order that is not among the orders (deleted since the
  // calculation) still get a row of their own.
  // The tasks by order, in table order within an order; small keys sort
  // faster than the tasks they stand for.
  std::vector<std::pair<int, int>> claves;
  claves.reserve(tareas_.size());
  for (std::size_t i = 0; i < tareas_.size(); ++i) claves.emplace_back(tareas_[i].idPedido, static_cast<int>(i));
  std::sort(claves.begin(), claves.end());
  std::vector<int> porPedido;
  porPedido.reserve(claves.size());
  for (const auto& [pedido, i] : claves) porPedido.push_back(i);
  std::vector<PedidoGantt> sinFicha;
  for (int i : porPedido) {
    const TareaGantt& t = tareas_[i];
    if (!sinFicha.empty() && sinFicha.back().idPedido == t.idPedido) continue;
    const auto it = std::lower_bound(pedidos_.begin(), pedidos_.end(), t.idPedido,
                                     [](const PedidoGantt& p, int id) { return p.idPedido < id; });
    if (it == pedidos_.end() || it->idPedido != t.idPedido) sinFicha.push_back({t.idPedido, t.codPieza, {}, {}, {}});
  }
  if (!sinFicha.empty()) {
    pedidos_.insert(pedidos_.end(), sinFicha.begin(), sinFicha.end());
    std::stable_sort(pedidos_.begin(), pedidos_.end(),
                     [](const PedidoGantt& a, const PedidoGantt& b) { return a.idPedido < b.idPedido; });
  }

  // The range by order takes in every date of the orders. Due dates after
  // the end of the work count only when they at most double the range: a
  // far due date would squeeze every bar into a corner. Without any task
  // the due dates count anyway.
  porPedido_.assign(pedidos_.size(), Fila{});
  double entregaMaxima = std::numeric_limits<double>::lowest();
  for (std::size_t f = 0; f < pedidos_.size(); ++f) {
    porPedido_[f].valor = static_cast<int>(f) + 1;
    const PedidoGantt& p = pedidos_[f];
    const auto incluye = [this](const std::optional<double>& fecha, bool tambienFin) {
      if (!fecha) return;
      inicioMinimo_ = std::min(inicioMinimo_, *fecha);
      if (tambienFin) finMaximo_ = std::max(finMaximo_, *fecha);
      hayTiempos_ = true;
    };
    incluye(p.fechaPedido, true);
    incluye(p.fin, true);
    incluye(p.fechaEntrega, tareas_.empty());
    if (p.fechaEntrega) entregaMaxima = std::max(entregaMaxima, *p.fechaEntrega);
  }
  pedidoDeTarea_.assign(tareas_.size(), -1);
  retrasada_.assign(tareas_.size(), 0);
  std::size_t f = 0;
  for (int i : porPedido) {
    const TareaGantt& t = tareas_[i];
    while (f < pedidos_.size() && pedidos_[f].idPedido < t.idPedido) ++f;
    if (f == pedidos_.size()) break;  // cannot happen: every order has a row
    Fila& fila = porPedido_[f];
    fila.barras.push_back(Barra{t.inicio, t.fin, ColorMaquina(t.nMaq).rgb(), i});
    fila.duracionMaxima = std::max(fila.duracionMaxima, std::fabs(t.fin - t.inicio));
    pedidoDeTarea_[i] = static_cast<int>(f);
    retrasada_[i] = pedidos_[f].Retrasado() ? 1 : 0;
  }
  for (Fila& fila : porPedido_)
    std::stable_sort(fila.barras.begin(), fila.barras.end(),
                     [](const Barra& a, const Barra& b) { return a.inicio < b.inicio; });
  if (!hayTiempos_) inicioMinimo_ = finMaximo_ = 0.0;
  if (entregaMaxima > finMaximo_ && entregaMaxima - inicioMinimo_ <= 2.0 * (finMaximo_ - inicioMinimo_))
    finMaximo_ = entregaMaxima;
}

void PlotGantt::PonerAltoBarra(int pixeles) { altoBarra_ = std::clamp(pixeles, 0, 100); }

void PlotGantt::PonerProfundidad(const QPointF& profundidad) {
  // Depth always leans up and to the right.
  profundidad_ = QPointF(std::fabs(profundidad.x()), -std::fabs(profundidad.y()));
}

const PlotGantt::Fila* PlotGantt::FilaDe(int valor) const {
  const auto& filas = FilasVista();
  const auto it =
      std::lower_bound(filas.begin(), filas.end(), valor, [](const Fila& f, int n) { return f.valor < n; });
  return (it != filas.end() && it->valor == valor) ? &*it : nullptr;
}

int PlotGantt::PrimeraTarea(int nMaq, double inicio) const {
  const auto it = std::lower_bound(porMaquina_.begin(), porMaquina_.end(), nMaq,
                                   [](const Fila& f, int n) { return f.valor < n; });
  if (it == porMaquina_.end() || it->valor != nMaq) return -1;
  const auto b = std::lower_bound(it->barras.begin(), it->barras.end(), inicio,
                                  [](const Barra& x, double v) { return x.inicio < v; });
  return (b != it->barras.end() && b->inicio == inicio) ? b->indice : -1;
}

int PlotGantt::PedidoDeTarea(int indice) const {
  if (indice < 0 || static_cast<std::size_t>(indice) >= pedidoDeTarea_.size()) return -1;
  return pedidoDeTarea_[indice];
}

QColor PlotGantt::ColorBarra(int indice) const {
  if (indice < 0 || static_cast<std::size_t>(indice) >= colores_.size()) return QColor();
  const QRgb color = vista_ == Vista::PorPedido ? ColorMaquina(tareas_[indice].nMaq).rgb() : colores_[indice];
  return QColor(ColorPintado(Barra{0.0, 0.0, color, indice}));
}

QRgb PlotGantt::ColorPintado(const Barra& barra) const {
  // Highlighting late orders by machine fades every other task, so that the
  // red outlines stand out among the colours of the parts.
  if (vista_ == Vista::PorMaquina && resaltar_ && retrasada_[barra.indice] == 0)
    return Mezcla(barra.color, qRgb(255, 255, 255), 0.7);
  return barra.color;
}

bool PlotGantt::ContornoRojo(int indice) const {
  if (indice < 0 || static_cast<std::size_t>(indice) >= retrasada_.size()) return false;
  return Rojo(Barra{0.0, 0.0, 0, indice});
}

bool PlotGantt::Rojo(const Barra& barra) const {
  return (vista_ == Vista::PorPedido || resaltar_) && retrasada_[barra.indice] != 0;
}

bool PlotGantt::RangoFilas(double* primera, double* ultima) const {
  const auto& filas = FilasVista();
  if (filas.empty()) return false;
  *primera = filas.front().valor;
  *ultima = filas.back().valor;
  return true;
}

int PlotGantt::TareaEn(const QPointF& pixel) const {
  QCPAxis* ejeX = mKeyAxis.data();
  QCPAxis* ejeY = mValueAxis.data();
  if (!ejeX || !ejeY || FilasVista().empty()) return -1;
  if (!clipRect().contains(pixel.toPoint())) return -1;

  const double medio = altoBarra_ / 2.0;
  const double dx = profundidad_.x();
  const double dy = -profundidad_.y();
  const int cerca = static_cast<int>(std::lround(ejeY->pixelToCoord(pixel.y())));

  for (int valor : {cerca, cerca - 1, cerca + 1}) {
    const Fila* fila = FilaDe(valor);
    if (!fila) continue;
    const double y = ejeY->coordToPixel(valor);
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
  // By machine the range is that of the tasks; by order it also takes in
  // the order and due dates, so that every mark can be seen.
  if (vista_ == Vista::PorMaquina) {
    foundRange = !tareas_.empty();
    return foundRange ? QCPRange(inicioTareas_, finTareas_) : QCPRange();
  }
  foundRange = hayTiempos_;
  return QCPRange(inicioMinimo_, finMaximo_);
}

QCPRange PlotGantt::getValueRange(bool& foundRange, QCP::SignDomain, const QCPRange&) const {
  double primera = 0.0;
  double ultima = 0.0;
  foundRange = RangoFilas(&primera, &ultima);
  return foundRange ? QCPRange(primera, ultima) : QCPRange();
}

void PlotGantt::PintaTramo(QCPPainter* painter, double x0, double x1, double y, QRgb color, bool rojo) const {
  const double medio = altoBarra_ / 2.0;
  if (!profundidad_.isNull()) {
    const QPointF a(x0, y - medio);
    const QPointF b(x1, y - medio);
    const QPointF arriba[4] = {a, a + profundidad_, b + profundidad_, b};
    painter->setPen(rojo ? QPen(kRojo, 0) : QPen(Qt::NoPen));
    painter->setBrush(QColor(Luz(color)));
    painter->drawPolygon(arriba, 4);
  }
  painter->setBrush(QColor(color));
  if (rojo)
    painter->setPen(QPen(kRojo, 2));
  else
    painter->setPen(QPen(QColor(Borde(color)), 0));
  painter->drawRect(QRectF(x0, y - medio, x1 - x0, altoBarra_));
}

void PlotGantt::PintaFila(QCPPainter* painter, const Fila& fila, double y, BarrasFinas& finas) const {
  QCPAxis* ejeX = mKeyAxis.data();
  const QRect recorte = clipRect();
  const QCPRange rx = ejeX->range();
  const double medio = altoBarra_ / 2.0;
  const double dx = profundidad_.x();
  const int dy = static_cast<int>(std::lround(-profundidad_.y()));
  const bool hayLados = !profundidad_.isNull();
  const bool anchas = altoBarra_ >= 4;  // outlines only where they leave colour to see
  // Time covered by the depth and one pixel, so that bars whose side face or
  // thin sliver reaches into view are drawn too.
  const double margen = std::fabs(ejeX->pixelToCoord(recorte.left() + dx + 1) - ejeX->pixelToCoord(recorte.left()));
  constexpr double kNada = std::numeric_limits<double>::lowest();
  const int arriba = static_cast<int>(std::lround(y - medio));
  const std::pair<double, double> afuera{recorte.left() - std::fabs(dx) - 2.0, recorte.right() + std::fabs(dx) + 2.0};

  QVector<QRect> rojos;  // narrow bars outlined in red
  QVector<std::pair<double, QRgb>> lados;  // right ends of runs that show a side face

  const double desde = rx.lower - fila.duracionMaxima - margen;
  auto it = std::lower_bound(fila.barras.begin(), fila.barras.end(), desde,
                             [](const Barra& b, double v) { return b.inicio < v; });
  double pintado = kNada;  // right end of what is painted on this row
  int pixelLibre = std::numeric_limits<int>::min();  // first pixel column no narrow bar took
  QRgb colorFinal = 0;
  const auto cierraTramo = [&](double siguiente) {
    // A side face shows only where no bar follows at once.
    if (hayLados && pintado != kNada && siguiente > pintado + 0.5) lados.append({pintado, colorFinal});
  };
  const double limite = rx.upper + margen;
  for (; it != fila.barras.end() && it->inicio <= limite; ++it) {
    double a = ejeX->coordToPixel(it->inicio);
    double b = ejeX->coordToPixel(it->fin);
    if (!std::isfinite(a) || !std::isfinite(b)) continue;
    if (b < a) std::swap(a, b);
    if (b + dx < recorte.left()) continue;
    // What lies far outside the view is cut off, so that at any zoom every
    // position painted fits the pixel coordinates.
    a = std::clamp(a, afuera.first, afuera.second);
    b = std::clamp(b, afuera.first, afuera.second);
    if (cortaAMano_) {
      // The bar and its top and side faces stay inside the plotting area.
      a = std::max(a, static_cast<double>(recorte.left()));
      b = std::min(b, recorte.right() - dx);
      if (b <= a) continue;
    }
    if (b - a < 1.0) b = a + 1.0;
    if (b <= pintado + 0.5) continue;  // a sliver on pixels already painted
    a = std::max(a, pintado);
    cierraTramo(a);
    const bool rojo = Rojo(*it);
    const QRgb color = ColorPintado(*it);
    if (anchas && b - a >= 4.0) {
      PintaTramo(painter, a, b, y, color, rojo);
    } else {
      // Each pixel column goes to one bar only, the first that reaches it,
      // so that the picture does not depend on the order of painting.
      const int x0 = std::max(static_cast<int>(std::floor(a)), pixelLibre);
      const int ancho = std::max(1, static_cast<int>(std::lround(b)) - x0);
      finas.Agrega(x0, ancho, color);
      pixelLibre = x0 + ancho;
      if (rojo) rojos.append(QRect(x0 - 1, arriba - 1, ancho + 1, altoBarra_ + 1));
    }
    pintado = b;
    colorFinal = color;
  }
  cierraTramo(std::numeric_limits<double>::max());

  finas.Pinta(painter, arriba, altoBarra_, dy, dx);
  painter->setPen(Qt::NoPen);
  if (!rojos.isEmpty()) {
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(kRojo, 0));
    painter->drawRects(rojos);
    painter->setPen(Qt::NoPen);
  }
  for (const auto& [x, color] : lados) {
    const QPointF a(x, y - medio);
    const QPointF b(x, y + medio);
    const QPointF lado[4] = {a, a + profundidad_, b + profundidad_, b};
    painter->setBrush(QColor(Sombra(color)));
    painter->drawPolygon(lado, 4);
  }
}

void PlotGantt::PintaFondoPedido(QCPPainter* painter, const Fila& fila, double y) const {
  QCPAxis* ejeX = mKeyAxis.data();
  const PedidoGantt& pedido = pedidos_[static_cast<std::size_t>(fila.valor - 1)];
  const double medio = altoBarra_ / 2.0;
  const double dy = -profundidad_.y();
  const QRect recorte = clipRect();
  // Cut to the plotting area by hand where the painter would not, and
  // always near it, so that at any zoom the positions fit the pixel
  // coordinates.
  const double holgura = cortaAMano_ ? 0.0 : 2.0;
  const auto corta = [&](double x) { return std::clamp(x, recorte.left() - holgura, recorte.right() + holgura); };
  // Late: the stretch from the due date to the finish, a little taller
  // than the bars.
  if (pedido.Retrasado() && pedido.fechaEntrega) {
    const double a = corta(ejeX->coordToPixel(*pedido.fechaEntrega));
    const double b = corta(ejeX->coordToPixel(*pedido.fin));
    painter->setPen(Qt::NoPen);
    painter->setBrush(kFondoRetraso);
    QRectF sombra(QPointF(std::min(a, b), y - medio - dy - 3), QPointF(std::max(a, b), y + medio + 3));
    if (cortaAMano_) sombra = sombra.intersected(QRectF(recorte));
    painter->drawRect(sombra);
  }
  // The waiting between operations shows as a line along the row between
  // the first start and the last end, which the bars cover where they run.
  if (fila.barras.size() > 1) {
    double desde = fila.barras.front().inicio;
    double hasta = desde;
    for (const Barra& b : fila.barras) hasta = std::max(hasta, b.fin);
    painter->setPen(QPen(kLineaPedido, 1));
    const double yl = std::round(y);
    painter->drawLine(QPointF(corta(ejeX->coordToPixel(desde)), yl), QPointF(corta(ejeX->coordToPixel(hasta)), yl));
  }
}

void PlotGantt::PintaMarcasPedido(QCPPainter* painter, const PedidoGantt& pedido, double y) const {
  QCPAxis* ejeX = mKeyAxis.data();
  const double medio = altoBarra_ / 2.0;
  const double dy = -profundidad_.y();
  const double lado = 4.0;
  const QRect recorte = clipRect();
  // The order date: a small triangle under the row pointing up at it.
  const double xPedido = pedido.fechaPedido ? ejeX->coordToPixel(*pedido.fechaPedido) : 0.0;
  const double base = y + medio + 2 + 1.7 * lado;
  // Marks out of view are left out; without clipping, also those partly out.
  const bool trianguloVisible =
      cortaAMano_ ? xPedido - lado >= recorte.left() && xPedido + lado <= recorte.right() && base <= recorte.bottom() + 1
                  : xPedido + lado >= recorte.left() && xPedido - lado <= recorte.right();
  if (pedido.fechaPedido && trianguloVisible) {
    const double x = xPedido;
    const QPointF triangulo[3] = {{x, y + medio + 2}, {x - lado, base}, {x + lado, base}};
    painter->setPen(Qt::NoPen);
    painter->setBrush(kMarca);
    painter->drawPolygon(triangulo, 3);
  }
  // The due date: a vertical tick through the row; when it lies beyond the
  // right edge, a small arrow at the edge says so.
  if (pedido.fechaEntrega) {
    const QColor color = pedido.Retrasado() ? kRojo.darker(140) : kMarca;
    const double x = std::round(ejeX->coordToPixel(*pedido.fechaEntrega)) + 0.5;
    const double borde = recorte.right() - 1;
    if (x < recorte.left() - (cortaAMano_ ? 0.0 : 2.0)) {
      // Before the left edge: nothing to mark in view.
    } else if (x <= borde + 1) {
      double alto = y - medio - dy - 4;
      double bajo = y + medio + 4;
      if (cortaAMano_) {
        alto = std::max(alto, recorte.top() + 1.0);
        bajo = std::min(bajo, recorte.bottom() + 0.0);
      }
      painter->setPen(QPen(color, 2));
      painter->drawLine(QPointF(x, alto), QPointF(x, bajo));
    } else {
      const QPointF flecha[3] = {{borde, y}, {borde - lado - 1, y - lado}, {borde - lado - 1, y + lado}};
      painter->setPen(Qt::NoPen);
      painter->setBrush(color);
      painter->drawPolygon(flecha, 3);
    }
  }
}

bool PlotGantt::SinRecorte(const QPainter* painter) {
  return painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::SVG;
}

bool PlotGantt::FilaEntera(double y) const {
  const QRect recorte = clipRect();
  const double medio = altoBarra_ / 2.0;
  return y - medio + profundidad_.y() >= recorte.top() && y + medio <= recorte.bottom() + 1;
}

void PlotGantt::draw(QCPPainter* painter) {
  QCPAxis* ejeX = mKeyAxis.data();
  QCPAxis* ejeY = mValueAxis.data();
  const auto& filas = FilasVista();
  if (!ejeX || !ejeY || filas.empty()) return;
  // A device that ignores clipping gets only the rows whose bars lie wholly
  // in the plotting area, and the bars and marks cut to it.
  cortaAMano_ = SinRecorte(painter);

  const QRect recorte = clipRect();
  const double medio = altoBarra_ / 2.0;
  const int dy = static_cast<int>(std::lround(-profundidad_.y()));
  const bool porPedido = vista_ == Vista::PorPedido;
  // Marks reach beyond the bars: the triangle below, the tick above.
  const double arriba = medio + dy + (porPedido ? 6 : 0);
  const double abajo = medio + (porPedido ? 10 : 0);

  // Only the rows whose value lies in the visible range, and one beyond.
  const QCPRange ry = ejeY->range();
  const auto primera = std::lower_bound(filas.begin(), filas.end(), ry.lower - 1.0,
                                        [](const Fila& f, double v) { return f.valor < v; });
  const auto ultima = std::upper_bound(filas.begin(), filas.end(), ry.upper + 1.0,
                                       [](double v, const Fila& f) { return v < f.valor; });
  if (primera == ultima) return;
  // Rows from the top down, so that a lower row's top face, which reaches
  // up into the gap, is painted over the row above.
  std::vector<std::pair<const Fila*, double>> visibles;
  for (auto f = primera; f != ultima; ++f) {
    const double y = ejeY->coordToPixel(f->valor);
    if (y + abajo < recorte.top() || y - arriba > recorte.bottom()) continue;
    if (cortaAMano_ && !FilaEntera(y)) continue;
    visibles.emplace_back(&*f, y);
  }
  std::sort(visibles.begin(), visibles.end(), [](const auto& a, const auto& b) { return a.second < b.second; });

  // Narrow bars may start a little left of the plotting area, where their
  // side or top face reaches into it.
  const int izquierda = recorte.left() - static_cast<int>(std::ceil(profundidad_.x())) - 2;
  const bool raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
  BarrasFinas finas(raster, izquierda, recorte.right() + 2 - izquierda, altoBarra_);
  for (const auto& [fila, y] : visibles) {
    if (porPedido) PintaFondoPedido(painter, *fila, y);
    if (altoBarra_ > 0) PintaFila(painter, *fila, y, finas);
    if (porPedido) PintaMarcasPedido(painter, pedidos_[static_cast<std::size_t>(fila->valor - 1)], y);
  }
}

void PlotGantt::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
  painter->setPen(Qt::NoPen);
  painter->setBrush(Qt::darkGray);
  painter->drawRect(rect.adjusted(0, rect.height() / 4, 0, -rect.height() / 4));
}

}  // namespace vorsel
