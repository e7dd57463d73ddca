// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/VistaGantt.h"

#include <algorithm>

#include <vorsel/engine/Tiempo.h>

#include "results/gantt/GraficoGantt.h"

namespace vorsel {

// The chart starts fitted to the box. The scroll area takes ownership of the widget given to
// setWidget.
VistaGantt::VistaGantt(QWidget* parent) : QScrollArea(parent) {
  grafico_ = new GraficoGantt;
  grafico_->setObjectName(QStringLiteral("DBChart1"));
  grafico_->setMinimumSize(kLadoMinimo, kLadoMinimo);
  setWidget(grafico_);
  setWidgetResizable(true);
  setFrameShape(QFrame::StyledPanel);
  // While the chart is not fitted and is smaller than the box, it sits in the top left corner.
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void VistaGantt::PonerAjustado(bool ajustado) {
  // No change, no signal: listeners hear only real switches.
  if (ajustado == widgetResizable()) return;
  const QSize actual = grafico_->size();
  setWidgetResizable(ajustado);
  // The size is read before the switch and set again after it, so a chart that stops fitting keeps
  // the size it had on screen.
  if (!ajustado) grafico_->resize(actual);
  emit ajustadoCambiado(ajustado);
}

QSize VistaGantt::TamanoGrafico() const { return grafico_->size(); }

void VistaGantt::PonerTamanoGrafico(const QSize& tamano) {
  // Fitting goes off first, because while fitted the box would impose its own size on the chart.
  PonerAjustado(false);
  grafico_->resize(std::clamp(tamano.width(), kLadoMinimo, kLadoMaximo),
                   std::clamp(tamano.height(), kLadoMinimo, kLadoMaximo));
}

int VistaGantt::Escala(int lado, bool aumenta) {
  // For example, 100 grows to 110 and shrinks to 91 (100 / 1.1 ≈ 90.9). At the lower limit, 60
  // shrinks to 55, which the clamp lifts back to 60.
  const double nuevo = aumenta ? lado * 1.1 : lado / 1.1;
  return std::clamp(static_cast<int>(RedondeoPar(nuevo)), kLadoMinimo, kLadoMaximo);
}

void VistaGantt::AumentaLargo() {
  const QSize t = TamanoGrafico();
  PonerTamanoGrafico(QSize(t.width(), Escala(t.height(), true)));
}

void VistaGantt::DisminuyeLargo() {
  const QSize t = TamanoGrafico();
  PonerTamanoGrafico(QSize(t.width(), Escala(t.height(), false)));
}

void VistaGantt::AumentaAncho() {
  const QSize t = TamanoGrafico();
  PonerTamanoGrafico(QSize(Escala(t.width(), true), t.height()));
}

void VistaGantt::DisminuyeAncho() {
  const QSize t = TamanoGrafico();
  PonerTamanoGrafico(QSize(Escala(t.width(), false), t.height()));
}

}  // namespace vorsel
