// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/GraficoGantt.h"

#include <QDate>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include "results/gantt/PlotGantt.h"
#include "results/graficos/TickerFechaHora.h"

namespace vorsel {

namespace {

// The time axis with no tasks: today, so the labels still read as dates.
QCPRange RangoVacio() {
  const double hoy = static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
  return QCPRange(hoy, hoy + 1.0);
}

}  // namespace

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

  barras_ = new PlotGantt(xAxis, yAxis);

  axisRect()->setRangeDrag(Qt::Horizontal);
  axisRect()->setRangeZoom(Qt::Horizontal);
  setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);

  connect(this, &QCustomPlot::beforeReplot, this, &GraficoGantt::PreparaGantt);
  PonerVista3D(true);
  RangosAutomaticos();
}

const std::vector<TareaGantt>& GraficoGantt::Tareas() const { return barras_->Tareas(); }

void GraficoGantt::PonerTareas(std::vector<TareaGantt> tareas) {
  barras_->PonerTareas(std::move(tareas));
  QMap<double, QString> etiquetas;
  for (const auto& [nMaq, codigo] : barras_->Maquinas()) etiquetas.insert(nMaq, codigo);
  PonerEtiquetasEje(yAxis, etiquetas);
  RangosAutomaticos();
}

void GraficoGantt::PonerAltoBarra(int pixeles) {
  barras_->PonerAltoBarra(pixeles);
  replot(rpQueuedReplot);
}

void GraficoGantt::PonerMaximoTiempo(std::optional<double> maximo) {
  maximo_ = maximo;
  RangosAutomaticos();
}

void GraficoGantt::RangosAutomaticos() {
  bool hay = false;
  QCPRange tiempo = barras_->getKeyRange(hay);
  if (!hay) tiempo = RangoVacio();
  if (maximo_) {
    // A maximum at or before the start of the schedule would leave nothing
    // to draw; the day before it is shown instead.
    tiempo.upper = *maximo_;
    if (tiempo.lower >= tiempo.upper) tiempo.lower = tiempo.upper - 1.0;
  }
  if (tiempo.size() <= 0) tiempo = QCPRange(tiempo.lower - 1.0 / 48, tiempo.upper + 1.0 / 48);
  xAxis->setRange(tiempo);

  bool hayMaquinas = false;
  const QCPRange maquinas = barras_->getValueRange(hayMaquinas);
  yAxis->setRange(hayMaquinas ? QCPRange(maquinas.lower - 0.5, maquinas.upper + 0.5) : QCPRange(0.5, 1.5));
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
}

int GraficoGantt::TareaEn(const QPoint& pixel) const { return barras_->TareaEn(pixel); }

void GraficoGantt::mouseMoveEvent(QMouseEvent* event) {
  Grafico::mouseMoveEvent(event);
  const int indice = barras_->TareaEn(event->position());
  setCursor(indice >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  emit tareaSenalada(indice);
}

void GraficoGantt::mouseDoubleClickEvent(QMouseEvent* event) {
  Grafico::mouseDoubleClickEvent(event);
  RangosAutomaticos();
}

}  // namespace vorsel
