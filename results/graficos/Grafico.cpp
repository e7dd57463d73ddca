// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/Grafico.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

#include "results/graficos/ElementoLeyendaCasilla.h"
#include "results/graficos/FormatoGrafico.h"
#include "results/graficos/Paleta.h"
#include "results/graficos/Paredes3D.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/SerieGrafico.h"
#include "results/graficos/SerieLineas.h"
#include "results/graficos/TickerEtiquetas.h"
#include "results/graficos/TickerFechaHora.h"
#include "results/graficos/TickerNumero.h"

namespace vorsel {

namespace {
// Direction of depth in the 3D view: up and to the right.
const QPointF kDireccionFondo(0.8, -0.6);
// Minimum margin in pixels on every side of the plotting area; PreparaDibujo adds the 3D depth to
// the top and right margins.
constexpr int kMargen = 8;
}  // namespace

Grafico::Grafico(QWidget* parent) : QCustomPlot(parent) {
  // Series get legend entries only through IntegraSerie, where they get the check-box entry rather
  // than the default one.
  setAutoAddPlottableToLegend(false);
  // Saved so that an invalid colour in PonerColorFondo can bring back the original window brush.
  fondoPredeterminado_ = palette().window();

  QFont fuenteTitulo = font();
  fuenteTitulo.setPixelSize(16);
  titulo_ = new QCPTextElement(this, QString(), fuenteTitulo);
  titulo_->setTextColor(QColor(0x80, 0x00, 0x00));  // maroon
  // The new row 0 takes the title, which pushes the plotting area to row 1; the legend zone then
  // goes beside it at (1, 1).
  plotLayout()->insertRow(0);
  plotLayout()->addElement(0, 0, titulo_);

  // The legend stands at the right of the plotting area, not over it, at
  // the top of its column: an empty element below it takes the rest of the
  // height (and keeps the column from limiting the plotting area's height
  // when the legend is hidden).
  axisRect()->insetLayout()->take(legend);
  zonaLeyenda_ = new QCPLayoutGrid;
  plotLayout()->addElement(1, 1, zonaLeyenda_);
  // The tiny stretch factor gives the legend column only its minimum width, and the plotting area
  // gets the rest.
  plotLayout()->setColumnStretchFactor(1, 0.001);
  zonaLeyenda_->setRowSpacing(0);
  zonaLeyenda_->addElement(1, 0, new QCPLayoutElement(this));
  // Row 0 hardly stretches, so the legend stays at the top and the filler in row 1 takes the spare
  // height.
  zonaLeyenda_->setRowStretchFactor(0, 0.001);
  // The legend starts outside every layout and hidden, which matches leyendaVisible_ being false;
  // PonerLeyendaVisible puts it in.
  legend->setVisible(false);
  legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
  legend->setSelectableParts(QCPLegend::spNone);

  paredes_ = new Paredes3D(this);
  // Width 0 is a cosmetic one-pixel pen, so the grey zero line keeps its thickness when scaled for
  // printing.
  for (QCPAxis* eje : {xAxis, yAxis}) eje->grid()->setZeroLinePen(QPen(QColor(0x90, 0x90, 0x90), 0));
  PonerTipoEje(xAxis, TipoEje::Numero);
  PonerTipoEje(yAxis, TipoEje::Numero);

  // PreparaDibujo runs before every replot, so the 3D margins, label thinning and legend wrapping
  // follow the chart's current size.
  connect(this, &QCustomPlot::beforeReplot, this, &Grafico::PreparaDibujo);
  connect(this, &QCustomPlot::legendClick, this,
          [this](QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent*) {
            // The cast skips legend items of other kinds, and a click anywhere on an entry toggles
            // its series.
            if (auto* entrada = qobject_cast<ElementoLeyendaCasilla*>(item))
              AlternaSerie(entrada->plottable());
          });
  AplicaAspecto();
}

Grafico::~Grafico() {
  // A hidden legend lives outside the layout, so the layout will not delete it.
  if (!leyendaVisible_) {
    // The plottables are removed while the legend still exists. The pointer is then nulled, so
    // nothing run later by the base destructor reaches the deleted legend.
    clearPlottables();
    delete legend;
    legend = nullptr;
  }
}

QSize Grafico::minimumSizeHint() const { return {240, 180}; }

QSize Grafico::sizeHint() const { return {640, 420}; }

void Grafico::PonerTitulo(const QString& titulo) { titulo_->setText(titulo); }

QString Grafico::Titulo() const { return titulo_->text(); }

void Grafico::PonerTipoEje(QCPAxis* eje, TipoEje tipo) {
  // The type is remembered per axis. An axis never set reads as Numero in TipoDeEje.
  tipos_[eje] = tipo;
  switch (tipo) {
    case TipoEje::Numero:
      // Each call installs a fresh ticker. The shared pointer releases the old one, along with any
      // labels or step it held.
      eje->setTicker(QSharedPointer<QCPAxisTicker>(new TickerNumero(false)));
      break;
    case TipoEje::Entero:
      eje->setTicker(QSharedPointer<QCPAxisTicker>(new TickerNumero(true)));
      break;
    case TipoEje::Tiempo:
      eje->setTicker(QSharedPointer<QCPAxisTicker>(
          new TickerFechaHora(FormatoGrafico::FormatoEjeFechaHora())));
      break;
    case TipoEje::Etiquetas:
      eje->setTicker(QSharedPointer<QCPAxisTicker>(new TickerEtiquetas));
      break;
  }
}

Grafico::TipoEje Grafico::TipoDeEje(const QCPAxis* eje) const {
  return tipos_.value(eje, TipoEje::Numero);
}

void Grafico::PonerEtiquetasEje(QCPAxis* eje, const QMap<double, QString>& etiquetas) {
  // Switching the type first guarantees that the static_cast below sees a TickerEtiquetas. An axis
  // already of that type keeps its ticker, and only its texts change.
  if (TipoDeEje(eje) != TipoEje::Etiquetas) PonerTipoEje(eje, TipoEje::Etiquetas);
  static_cast<TickerEtiquetas*>(eje->ticker().data())->PonerEtiquetas(etiquetas);
}

QMap<double, QString> Grafico::EtiquetasEje(const QCPAxis* eje) const {
  // For any other type an empty map is returned, so the cast is never applied to another kind of
  // ticker.
  if (TipoDeEje(eje) != TipoEje::Etiquetas) return {};
  return static_cast<const TickerEtiquetas*>(eje->ticker().data())->Etiquetas();
}

void Grafico::PonerRangoFijo(const QCPAxis* eje, bool fijo) { rangoFijo_[eje] = fijo; }

bool Grafico::RangoFijo(const QCPAxis* eje) const { return rangoFijo_.value(eje, false); }

void Grafico::AjustaRangos() {
  for (QCPAxis* eje : {xAxis, yAxis}) {
    if (RangoFijo(eje)) continue;
    bool hay = false;
    QCPRange rango;
    bool esClave = false;
    bool barras = false;
    for (int i = 0; i < plottableCount(); ++i) {
      QCPAbstractPlottable* p = plottable(i);
      // realVisibility leaves out hidden series, so hiding one from the legend can shrink the
      // fitted range.
      if (!p->realVisibility()) continue;
      bool encontrado = false;
      QCPRange r;
      // A plottable adds its key range to its key axis and its value range to its value axis. An
      // axis it does not use gets nothing from it.
      if (p->keyAxis() == eje) {
        r = p->getKeyRange(encontrado);
        esClave = true;
        barras = barras || qobject_cast<QCPBars*>(p);
      } else if (p->valueAxis() == eje) {
        r = p->getValueRange(encontrado);
      }
      if (!encontrado) continue;
      if (hay) rango.expand(r); else rango = r;
      hay = true;
    }
    if (!hay) continue;
    const bool fecha = TipoDeEje(eje) == TipoEje::Tiempo;
    if (esClave) {
      // Bars reach half their width (at most 0.4) beyond their key.
      double holgura = fecha ? rango.size() * 0.03 : (barras ? 0.6 : 0.25);
      // A single key has a span of zero, so it gets half a unit on each side, or half an hour
      // (1/48 of a day) on a time axis.
      if (rango.size() == 0) holgura = fecha ? 1.0 / 48.0 : 0.5;
      rango = QCPRange(rango.lower - holgura, rango.upper + holgura);
    } else {
      // Values start at zero and leave room for the marks above the top.
      rango.expand(0.0);
      double alto = rango.size();
      if (alto == 0) {
        rango.upper = 1;
        alto = 1;
      }
      rango.upper += alto * 0.12;
      if (rango.lower < 0) rango.lower -= alto * 0.12;
    }
    eje->setRange(rango);
  }
}

void Grafico::PonerVista3D(bool activa) {
  vista3D_ = activa;
  AplicaAspecto();
  // A queued replot folds several changes made in a row into one redraw.
  replot(rpQueuedReplot);
}

int Grafico::FilasProfundidad() const {
  int filas = 0;
  bool barrasContadas = false;
  for (SerieGrafico* s : Series()) {
    const QCPAbstractPlottable* p = s->Plottable();
    if (!p->visible()) continue;
    // With bars side by side, all the bar series together take a single depth row.
    if (ladoALado_ && qobject_cast<const QCPBars*>(p)) {
      if (barrasContadas) continue;
      barrasContadas = true;
    }
    ++filas;
  }
  // At least one row, so PasoProfundidad never divides by zero.
  return std::max(filas, 1);
}

int Grafico::FilaDe(const QCPAbstractPlottable* serie) const {
  int fila = 0;
  int filaBarras = -1;
  for (SerieGrafico* s : Series()) {
    const QCPAbstractPlottable* p = s->Plottable();
    // The series asked about keeps a row even when hidden; other hidden series are skipped. With
    // lines A, then bars B and C side by side, A gets row 0 and both B and C get row 1.
    if (!p->visible() && p != serie) continue;
    const bool barraJunta = ladoALado_ && qobject_cast<const QCPBars*>(p);
    if (barraJunta && filaBarras >= 0) {
      if (p == serie) return filaBarras;
      continue;
    }
    if (p == serie) return fila;
    if (barraJunta) filaBarras = fila;
    ++fila;
  }
  // A plottable that is not among Series() is placed in the front row.
  return 0;
}

double Grafico::PasoProfundidad() const {
  if (!vista3D_) return 0;
  const QRect v = viewport();
  // A 600×400 viewport gives a total depth of 72 pixels. With 3 rows that is 24 per row, which the
  // clamp cuts to 14.
  const double total = 0.18 * std::min(v.width(), v.height());
  return std::clamp(total / FilasProfundidad(), 2.0, 14.0);
}

QPointF Grafico::Desplazamiento3D(const QCPAbstractPlottable* serie) const {
  return kDireccionFondo * (PasoProfundidad() * FilaDe(serie));
}

// The body is 0.8 of a row's depth, which leaves a gap before the next row.
QPointF Grafico::Grosor3D() const { return kDireccionFondo * (PasoProfundidad() * 0.8); }

QPointF Grafico::Fondo3D() const {
  return kDireccionFondo * (PasoProfundidad() * FilasProfundidad());
}

void Grafico::PonerColorFondo(const QColor& color) {
  colorFondo_ = color;
  AplicaAspecto();
  replot(rpQueuedReplot);
}

QColor Grafico::ColorFondo() const {
  return colorFondo_.isValid() ? colorFondo_ : fondoPredeterminado_.color();
}

QBrush Grafico::BrochaPared() const {
  // Once a colour of its own is chosen, the walls become transparent so that the colour shows
  // through them.
  return colorFondo_.isValid() ? QBrush(Qt::NoBrush) : QBrush(Qt::white);
}

QList<SerieGrafico*> Grafico::Series() const {
  QList<SerieGrafico*> series;
  // Only plottables that are also SerieGrafico count, in the order of mPlottables, which is the
  // order they were added.
  for (QCPAbstractPlottable* p : mPlottables)
    if (auto* s = dynamic_cast<SerieGrafico*>(p)) series.append(s);
  return series;
}

SerieBarras* Grafico::AgregaSerieBarras(const QString& titulo) {
  auto* serie = new SerieBarras(this);
  serie->setName(titulo);
  IntegraSerie(serie);
  return serie;
}

SerieLineas* Grafico::AgregaSerieLineas(const QString& titulo) {
  auto* serie = new SerieLineas(this);
  serie->setName(titulo);
  IntegraSerie(serie);
  return serie;
}

void Grafico::IntegraSerie(SerieGrafico* serie) {
  QCPAbstractPlottable* p = serie->Plottable();
  // Series are drawn newest first: in 3D a later series stands behind the
  // earlier ones, and the front rows must cover it. Setting a layer again
  // moves a layerable to its end.
  const QList<SerieGrafico*> series = Series();
  // The loop goes newest to oldest, and each setLayer moves a series to the layer's end. The
  // oldest therefore ends up last and is drawn on top. The new series is already in the list,
  // because its constructor registered it with this chart.
  for (auto it = series.crbegin(); it != series.crend(); ++it)
    (*it)->Plottable()->setLayer(QStringLiteral("main"));
  // The check avoids a second entry when a series is integrated twice.
  if (!legend->hasItemWithPlottable(p)) legend->addItem(new ElementoLeyendaCasilla(legend, p));
  if (auto* barras = qobject_cast<QCPBars*>(p)) {
    // Widths are in key units, so the 0.6 and 0.8/n widths set later are measured along the axis.
    barras->setWidthType(QCPBars::wtPlotCoords);
  }
  // Recomputes widths and grouping, so a new bar series joins the others at once.
  PonerBarrasLadoALado(ladoALado_);
  emit SeriesCambiadas();
}

void Grafico::QuitaSeries() {
  for (SerieGrafico* s : Series()) removePlottable(s->Plottable());
  emit SeriesCambiadas();
}

void Grafico::PonerBarrasLadoALado(bool ladoALado) {
  ladoALado_ = ladoALado;
  QList<QCPBars*> barras;
  for (SerieGrafico* s : Series())
    if (auto* b = qobject_cast<QCPBars*>(s->Plottable())) barras.append(b);
  QCPBarsGroup* grupo = nullptr;
  for (QCPBars* b : barras) {
    if (b->barsGroup() && !grupo) grupo = b->barsGroup();
  }
  // Four bar series side by side get 0.2 each, filling 0.8 of a key step. A single bar series, or
  // bars drawn over each other, get 0.6.
  const double ancho = ladoALado && barras.size() > 1 ? 0.8 / barras.size() : 0.6;
  for (QCPBars* b : barras) {
    b->setWidth(ancho);
    if (ladoALado && barras.size() > 1) {
      if (!grupo) {
        grupo = new QCPBarsGroup(this);
        grupo->setSpacing(0);
      }
      if (b->barsGroup() != grupo) b->setBarsGroup(grupo);
    } else if (b->barsGroup()) {
      b->setBarsGroup(nullptr);
    }
  }
  replot(rpQueuedReplot);
}

void Grafico::PonerLeyendaVisible(bool visible) {
  // Returning early keeps the legend from being added to, or taken from, the zone twice.
  if (visible == leyendaVisible_) return;
  leyendaVisible_ = visible;
  if (visible) {
    zonaLeyenda_->addElement(0, 0, legend);
  } else {
    // take removes the legend without deleting it, which is why the destructor deletes a hidden
    // legend itself.
    zonaLeyenda_->take(legend);
  }
  legend->setVisible(visible);
  replot(rpQueuedReplot);
}

void Grafico::AlternaSerie(QCPAbstractPlottable* serie) {
  if (!serie) return;
  serie->setVisible(!serie->visible());
  emit SeriesCambiadas();
  replot(rpQueuedReplot);
}

void Grafico::PonerNota(const QString& nota) {
  if (nota.isEmpty()) {
    if (nota_) removeItem(nota_);
    nota_ = nullptr;
  } else {
    if (!nota_) {
      nota_ = new QCPItemText(this);
      // On the legend layer the note stays above the series, and clipping is off so it can reach
      // past the plotting area.
      nota_->setLayer(QStringLiteral("legend"));
      nota_->setClipToAxisRect(false);
      // Ratio coordinates (0.5, 0.5) keep the note centred in the plotting area whatever the axis
      // ranges are.
      nota_->position->setType(QCPItemPosition::ptAxisRectRatio);
      nota_->position->setCoords(0.5, 0.5);
      nota_->setPositionAlignment(Qt::AlignCenter);
      nota_->setPadding(QMargins(10, 6, 10, 6));
      nota_->setPen(QPen(QColor(0x80, 0x80, 0x80)));
      nota_->setBrush(QColor(0xff, 0xfb, 0xe6));
      QFont f = font();
      f.setPointSizeF(f.pointSizeF() * 1.1);
      nota_->setFont(f);
    }
    nota_->setText(nota);
  }
  replot(rpQueuedReplot);
}

QString Grafico::Nota() const { return nota_ ? nota_->text() : QString(); }

// The index grows on every call, so each series made on this chart asks Paleta for the next
// colour.
QColor Grafico::SiguienteColorSerie() { return Paleta::Color(siguienteColor_++); }

void Grafico::Pinta(QCPPainter* painter) {
  // The immediate replot runs PreparaDibujo and the layout first, so toPainter draws the chart
  // exactly as it now looks.
  replot(rpImmediateRefresh);
  toPainter(painter, width(), height());
}

void Grafico::AplicaAspecto() {
  setBackground(colorFondo_.isValid() ? QBrush(colorFondo_) : fondoPredeterminado_);
  // In 3D the flat background and grid give way to Paredes3D, which draws the walls.
  axisRect()->setBackground(vista3D_ ? QBrush(Qt::NoBrush) : BrochaPared());
  xAxis->grid()->setVisible(!vista3D_);
  yAxis->grid()->setVisible(!vista3D_);
  paredes_->setVisible(vista3D_);
}

void Grafico::PreparaDibujo() {
  AplicaAspecto();
  const QPointF fondo = Fondo3D();
  // The top margin grows by the upward depth and the right margin by the rightward depth. With a
  // 14-pixel step and 3 rows, Fondo3D is (33.6, -25.2), so the top margin is 34 and the right
  // margin is 42.
  axisRect()->setMinimumMargins(QMargins(kMargen, kMargen + static_cast<int>(std::ceil(-fondo.y())),
                                         kMargen + static_cast<int>(std::ceil(fondo.x())),
                                         kMargen));
  // The plotting area of the size the chart has now, which the replot would
  // only work out after the labels had been chosen.
  updateLayout();
  for (QCPAxis* eje : {xAxis, yAxis})
    if (TipoDeEje(eje) == TipoEje::Etiquetas) AjustaEtiquetasEje(eje);
  AjustaLeyenda();
}

void Grafico::AjustaEtiquetasEje(QCPAxis* eje) {
  auto* ticker = static_cast<TickerEtiquetas*>(eje->ticker().data());
  const auto& etiquetas = ticker->Etiquetas();
  if (etiquetas.isEmpty()) return;
  const QFontMetrics fm(eje->tickLabelFont());
  // The rotation is taken modulo 180; anything beyond 45 degrees counts as turned.
  const bool girada = std::fabs(std::fmod(eje->tickLabelRotation(), 180.0)) > 45.0;
  const bool horizontal = eje->orientation() == Qt::Horizontal;
  int necesario = fm.height() + 4;
  // Unturned labels on a horizontal axis, or turned ones on a vertical axis, take up their text
  // width along the axis.
  if (girada != horizontal) {
    // Labels lie along the axis: their width counts.
    int ancho = 0;
    for (const QString& t : etiquetas) ancho = std::max(ancho, fm.horizontalAdvance(t));
    necesario = ancho + 8;
  }
  // Only the labels inside the visible range share the axis' length.
  int visibles = 0;
  for (auto it = etiquetas.cbegin(); it != etiquetas.cend(); ++it)
    if (eje->range().contains(it.key())) ++visibles;
  const int largo = std::max(1, horizontal ? axisRect()->width() : axisRect()->height());
  // Twenty visible labels needing 60 pixels each on a 400-pixel axis give ceil(1200 / 400) = 3 for
  // PonerSalto.
  ticker->PonerSalto(static_cast<int>(std::ceil(static_cast<double>(visibles) * necesario / largo)));
}

void Grafico::AjustaLeyenda() {
  if (!leyendaVisible_ || legend->itemCount() == 0) return;
  // The first entry's height, plus row spacing, stands for every row.
  const int alto = legend->item(0)->minimumOuterSizeHint().height() + legend->rowSpacing();
  const int disponible = std::max(alto, viewport().height() - titulo_->outerRect().height() - 20);
  // The title and 20 pixels are taken off the viewport height. With rows 20 high, a 400-pixel
  // viewport and a 30-pixel title, that is 350 / 20 = 17 rows per column.
  const int filas = std::max(1, disponible / std::max(alto, 1));
  if (legend->wrap() != filas) {
    legend->setWrap(filas);
    // Setting the fill order again with rearranging on moves the existing entries into the new
    // number of rows.
    legend->setFillOrder(QCPLayoutGrid::foRowsFirst, true);
  }
  // Capping the maximum at the minimum keeps the legend from stretching to fill its cell.
  legend->setMaximumSize(legend->minimumOuterSizeHint());
}

}  // namespace vorsel
