// SPDX-License-Identifier: GPL-3.0-or-later
// The small labels with the points' values that a series shows as marks.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QCPPainter;

namespace vorsel {

/// Draws the marks of one series: each text in a small framed box whose
/// bottom centre (above a point) or top centre (below it) is a few pixels
/// from the point. A mark that would cover one already drawn is left out,
/// so that crowded charts stay readable.
class MarcaValor {
 public:
  explicit MarcaValor(QCPPainter* painter) : painter_(painter) {}

  /// The box of a mark, without drawing it.
  QRectF Caja(const QPointF& punta, const QString& texto, bool encima) const;
  /// Draws the mark unless it would cover another; true when drawn.
  bool Pinta(const QPointF& punta, const QString& texto, bool encima);

 private:
  QCPPainter* painter_;
  QList<QRectF> dibujadas_;
};

}  // namespace vorsel
