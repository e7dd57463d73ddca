// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/EtiquetasPedidos.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

#include "results/gantt/PlotGantt.h"

namespace vorsel {

EtiquetasPedidos::EtiquetasPedidos(QCustomPlot* grafico, PlotGantt* barras, QCPAxis* ejeFilas)
    : QCPLayerable(grafico, QStringLiteral("axes")), barras_(barras), eje_(ejeFilas) {}

void EtiquetasPedidos::Mide(const QFont& fuente) {
  fuente_ = fuente;
  const QFontMetrics fm(fuente_);
  // Ids are digits: the widest is as wide as that many digits. Part codes
  // differ in length, so each is measured, but each code only once.
  int digitos = 1;
  QSet<QString> piezas;
  for (const PedidoGantt& p : barras_->Pedidos()) {
    digitos = std::max(digitos, static_cast<int>(QString::number(p.idPedido).size()));
    piezas.insert(p.codPieza);
  }
  anchoId_ = fm.horizontalAdvance(QString(digitos, QLatin1Char('0')));
  anchoPieza_ = 0;
  for (const QString& pieza : piezas) anchoPieza_ = std::max(anchoPieza_, fm.horizontalAdvance(pieza));
}

void EtiquetasPedidos::applyDefaultAntialiasingHint(QCPPainter* painter) const {
  applyAntialiasingHint(painter, true, QCP::aeAxes);
}

void EtiquetasPedidos::draw(QCPPainter* painter) {
  const auto& pedidos = barras_->Pedidos();
  if (pedidos.empty()) return;
  const QRect zona = eje_->axisRect()->rect();
  const QFontMetrics fm(fuente_);
  const int alto = fm.height();
  const int derecha = zona.left() - 6;
  const int izquierda = derecha - Ancho();
  painter->setFont(fuente_);
  // Without clipping the bars show only for rows wholly in view; so do
  // their labels.
  const bool sinRecorte = PlotGantt::SinRecorte(painter);
  // Only the rows in view, found from the axis range: a row's value is its
  // position plus one.
  const QCPRange r = eje_->range();
  const int desde = std::max(0, static_cast<int>(std::floor(r.lower)) - 1);
  const int hasta = std::min(static_cast<int>(pedidos.size()), static_cast<int>(std::ceil(r.upper)) + 1);
  for (int i = desde; i < hasta; ++i) {
    const double y = eje_->coordToPixel(i + 1);
    if (y < zona.top() || y > zona.bottom()) continue;
    if (sinRecorte && !barras_->FilaEntera(y)) continue;
    const PedidoGantt& p = pedidos[static_cast<std::size_t>(i)];
    painter->setPen(p.Retrasado() ? ColorRetrasado() : eje_->tickLabelColor());
    const int arriba = static_cast<int>(std::lround(y - alto / 2.0));
    painter->drawText(QRect(izquierda, arriba, anchoId_, alto), Qt::AlignRight | Qt::AlignVCenter,
                      QString::number(p.idPedido));
    painter->drawText(QRect(izquierda + anchoId_ + kHueco, arriba, anchoPieza_ + 2, alto),
                      Qt::AlignLeft | Qt::AlignVCenter, p.codPieza);
  }
}

}  // namespace vorsel
