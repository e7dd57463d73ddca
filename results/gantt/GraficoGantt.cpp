// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/GraficoGantt.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "results/gantt/ElementoLeyendaMaquina.h"
#include "results/gantt/EtiquetasPedidos.h"
#include "results/graficos/TickerFechaHora.h"

namespace vorsel {

namespace {

// The time axis with no tasks: today, so the labels still read as dates.
QCPRange RangoVacio() {
  const double hoy = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
  return QCPRange(hoy, hoy + 1.0);
}

// Room between the plotting area and the row labels by order.
constexpr int kSeparacionEtiquetas = 10;
// 1 January of the year 1 and 31 December 9999, as day counts.
constexpr double kPrimerDia = -693593.0;
constexpr double kUltimoDia = 2958465.0;
constexpr double kUnSegundo = 1.0 / 86400.0;

}  // namespace

QCPRange GraficoGantt::RangoTiempoLimitado(const QCPRange& rango) {
  if (!std::isfinite(rango.lower) || !std::isfinite(rango.upper)) return RangoVacio();
  const double tamano = std::clamp(rango.size(), kUnSegundo, kUltimoDia - kPrimerDia);
  const double centro = std::clamp(rango.center(), kPrimerDia + tamano / 2, kUltimoDia - tamano / 2);
  return QCPRange(centro - tamano / 2, centro + tamano / 2);
}

GraficoGantt::GraficoGantt(QWidget* parent) : Grafico(parent) {
  setObjectName(QStringLiteral("DBChart1"));
  setMouseTracking(true);
  setNoAntialiasingOnDrag(true);

  PonerTitulo(QStringLiteral("GANTT"));
  QFont negrita = ElementoTitulo()->font();
  negrita.setBold(true);
  ElementoTitulo()->setFont(negrita);

  ejeTiempo_ = QSharedPointer<TickerFechaHora>::create(QStringLiteral("dd/MM/yy-hh:mm"));
  xAxis->setTicker(ejeTiempo_);
  xAxis->setTickLabelRotation(-90);
  xAxis->setSubTicks(false);
  PonerEtiquetasEje(yAxis, {});
  yAxis->setSubTicks(false);
  rellenoEje_ = yAxis->padding();

  barras_ = new PlotGantt(xAxis, yAxis);
  etiquetas_ = new EtiquetasPedidos(this, barras_, yAxis);
  etiquetas_->setVisible(false);
  legend->setIconSize(QSize(18, 12));

  barraFilas_ = new QScrollBar(Qt::Vertical, this);
  barraFilas_->setObjectName(QStringLiteral("BarraFilasPedidos"));
  barraFilas_->hide();
  connect(barraFilas_, &QScrollBar::valueChanged, this, [this](int valor) {
    superior_ = valor + 0.5;
    replot(rpQueuedReplot);
  });

  axisRect()->setRangeDrag(Qt::Horizontal);
  axisRect()->setRangeZoom(Qt::Horizontal);
  setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
  // Zooming and dragging stop at sane limits.
  connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this](const QCPRange& rango) {
    const QCPRange limitado = RangoTiempoLimitado(rango);
    if (limitado != rango) xAxis->setRange(limitado);
  });

  // What the user does to the axes (dragging, the wheel) is remembered:
  // the time range is then no longer the automatic one, and by order the
  // rows stay where they were dragged to.
  connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this] {
    if (!fijandoRango_) tiempoAutomatico_ = false;
  });
  connect(yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this](const QCPRange& r) {
    if (!fijandoRango_ && VistaActual() == Vista::PorPedido) superior_ = r.lower;
  });
  connect(this, &QCustomPlot::beforeReplot, this, &GraficoGantt::PreparaGantt);
  connect(this, &QCustomPlot::afterReplot, this, &GraficoGantt::ColocaBarraFilas);
  PonerVista3D(true);
  RangosAutomaticos();
}

const std::vector<TareaGantt>& GraficoGantt::Tareas() const { return barras_->Tareas(); }

void GraficoGantt::PonerTareas(std::vector<TareaGantt> tareas, std::vector<PedidoGantt> pedidos) {
  barras_->PonerTareas(std::move(tareas), std::move(pedidos));
  QMap<double, QString> etiquetas;
  legend->clearItems();
  for (const auto& [nMaq, codigo] : barras_->Maquinas()) {
    etiquetas.insert(nMaq, codigo);
    legend->addItem(new ElementoLeyendaMaquina(legend, codigo, PlotGantt::ColorMaquina(nMaq)));
  }
  PonerEtiquetasEje(yAxis, etiquetas);
  etiquetas_->Mide(yAxis->tickLabelFont());
  superior_ = 0.5;
  AplicaVista();
  RangosAutomaticos();
}

void GraficoGantt::PonerVista(Vista vista) {
  if (vista == VistaActual()) return;
  barras_->PonerVista(vista);
  AplicaVista();
  if (tiempoAutomatico_) RangoTiempoAutomatico();
  replot(rpQueuedReplot);
}

GraficoGantt::Vista GraficoGantt::VistaActual() const { return barras_->VistaActual(); }

void GraficoGantt::PonerResaltarRetrasados(bool resaltar) {
  barras_->PonerResaltarRetrasados(resaltar);
  replot(rpQueuedReplot);
}

void GraficoGantt::AplicaVista() {
  const bool porPedido = VistaActual() == Vista::PorPedido;
  // By order the labels are drawn beside the axis by EtiquetasPedidos,
  // which can colour each one; the axis keeps room for them.
  yAxis->setTicks(!porPedido);
  yAxis->setTickLabels(!porPedido);
  yAxis->setPadding(porPedido ? etiquetas_->Ancho() + kSeparacionEtiquetas : rellenoEje_);
  yAxis->setRangeReversed(porPedido);
  etiquetas_->setVisible(porPedido);
  PonerLeyendaVisible(porPedido && legend->itemCount() > 0);
  axisRect()->setRangeDrag(porPedido ? Qt::Horizontal | Qt::Vertical : Qt::Horizontal);
  fijandoRango_ = true;
  if (porPedido) {
    const double filas = std::max<double>(1.0, static_cast<double>(barras_->Pedidos().size()));
    yAxis->setRange(superior_, superior_ + std::min(FilasQueCaben(), filas + 0.5 - superior_));
  } else {
    double primera = 0.0;
    double ultima = 0.0;
    yAxis->setRange(barras_->RangoFilas(&primera, &ultima) ? QCPRange(primera - 0.5, ultima + 0.5)
                                                            : QCPRange(0.5, 1.5));
  }
  fijandoRango_ = false;
  if (!porPedido) barraFilas_->hide();
}

void GraficoGantt::PonerAltoBarra(int pixeles) {
  barras_->PonerAltoBarra(pixeles);
  replot(rpQueuedReplot);
}

void GraficoGantt::PonerMaximoTiempo(std::optional<double> maximo) {
  maximo_ = maximo;
  RangosAutomaticos();
}

void GraficoGantt::PonRangoTiempo(const QCPRange& rango) {
  fijandoRango_ = true;
  xAxis->setRange(rango);
  fijandoRango_ = false;
}

void GraficoGantt::RangoTiempoAutomatico() {
  bool hay = false;
  QCPRange tiempo = barras_->getKeyRange(hay);
  if (!hay) tiempo = RangoVacio();
  // By order the marks stand at the ends of the range: a little room
  // around it keeps them whole.
  if (hay && VistaActual() == Vista::PorPedido) {
    const double holgura = std::max(tiempo.size() * 0.02, 1.0 / 1440.0);
    tiempo = QCPRange(tiempo.lower - holgura, tiempo.upper + holgura);
  }
  if (maximo_) {
    // A maximum at or before the start of the schedule would leave nothing
    // to draw; the day before it is shown instead.
    tiempo.upper = *maximo_;
    if (tiempo.lower >= tiempo.upper) tiempo.lower = tiempo.upper - 1.0;
  }
  if (tiempo.size() <= 0) tiempo = QCPRange(tiempo.lower - 1.0 / 48, tiempo.upper + 1.0 / 48);
  PonRangoTiempo(tiempo);
  tiempoAutomatico_ = true;
}

void GraficoGantt::RangosAutomaticos() {
  RangoTiempoAutomatico();
  AplicaVista();
  replot(rpQueuedReplot);
}

int GraficoGantt::AltoFila() const {
  // A row holds the bar with its depth, the due-date tick above it, the
  // order-date triangle below it and a little air; never less than a line
  // of its label.
  const int profundidad = static_cast<int>(std::ceil(-barras_->Profundidad().y()));
  const int texto = QFontMetrics(yAxis->tickLabelFont()).height() + 4;
  return std::max(texto, barras_->AltoBarra() + profundidad + 18);
}

double GraficoGantt::FilasQueCaben() const {
  return std::max(1.0, static_cast<double>(axisRect()->height()) / AltoFila());
}

int GraficoGantt::PrimeraFilaVisible() const { return static_cast<int>(std::lround(superior_ - 0.5)); }

void GraficoGantt::PonerPrimeraFilaVisible(int fila) {
  superior_ = fila + 0.5;
  if (VistaActual() == Vista::PorPedido) AplicaVista();
  replot(rpQueuedReplot);
}

void GraficoGantt::PreparaGantt() {
  // Upright time labels take one line height each; a line of space between.
  // The chart has just been laid out for its present size.
  const int alto = QFontMetrics(xAxis->tickLabelFont()).height();
  ejeTiempo_->setTickCount(std::max(2, axisRect()->width() / std::max(1, 2 * alto)));
  // The bars' depth follows the chart's, but never much deeper than the
  // bars are high, so that thin bars keep the look of bars.
  QPointF grosor = Vista3D() ? Grosor3D() : QPointF();
  const double limite = std::max(3.0, barras_->AltoBarra() * 0.8);
  if (-grosor.y() > limite) grosor *= limite / -grosor.y();
  barras_->PonerProfundidad(grosor);

  if (VistaActual() != Vista::PorPedido) return;
  // By order the rows keep their height: the axis shows as many as fit,
  // from the row at the top, never scrolling past the last order. When all
  // fit they share the height, as the machines do.
  yAxis->grid()->setVisible(false);
  const double caben = FilasQueCaben();
  const int filas = static_cast<int>(barras_->Pedidos().size());
  const bool sobran = filas > static_cast<int>(std::floor(caben));
  const double ultimoSuperior = std::max(0.5, filas + 0.5 - std::floor(caben));
  superior_ = sobran ? std::clamp(superior_, 0.5, ultimoSuperior) : 0.5;
  fijandoRango_ = true;
  yAxis->setRange(superior_, sobran ? superior_ + caben : std::max(filas, 1) + 0.5);
  fijandoRango_ = false;

  if (sobran) {
    QMargins m = axisRect()->minimumMargins();
    m.setRight(m.right() + barraFilas_->sizeHint().width() + 4);
    axisRect()->setMinimumMargins(m);
  }
  const QSignalBlocker bloqueo(barraFilas_);
  barraFilas_->setRange(0, sobran ? static_cast<int>(std::lround(ultimoSuperior - 0.5)) : 0);
  barraFilas_->setPageStep(std::max(1, static_cast<int>(std::floor(caben))));
  barraFilas_->setValue(PrimeraFilaVisible());
}

void GraficoGantt::ColocaBarraFilas() {
  const bool mostrar = VistaActual() == Vista::PorPedido && barraFilas_->maximum() > 0;
  if (mostrar) {
    const QRect area = axisRect()->rect();
    const int ancho = barraFilas_->sizeHint().width();
    const int x = axisRect()->outerRect().right() - ancho - 1;
    barraFilas_->setGeometry(x, area.top(), ancho, area.height());
  }
  barraFilas_->setVisible(mostrar);
}

int GraficoGantt::TareaEn(const QPoint& pixel) const { return barras_->TareaEn(pixel); }

void GraficoGantt::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pulsado_ = event->position().toPoint();
  Grafico::mousePressEvent(event);
}

void GraficoGantt::mouseMoveEvent(QMouseEvent* event) {
  Grafico::mouseMoveEvent(event);
  const int indice = barras_->TareaEn(event->position());
  setCursor(indice >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  emit tareaSenalada(indice);
}

void GraficoGantt::mouseReleaseEvent(QMouseEvent* event) {
  Grafico::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  // A drag scrolls; only a click in place chooses a task.
  const QPoint aqui = event->position().toPoint();
  if ((aqui - pulsado_).manhattanLength() > QApplication::startDragDistance()) return;
  const int indice = barras_->TareaEn(aqui);
  if (indice >= 0) emit tareaPulsada(indice);
}

void GraficoGantt::mouseDoubleClickEvent(QMouseEvent* event) {
  Grafico::mouseDoubleClickEvent(event);
  RangosAutomaticos();
}

}  // namespace vorsel
