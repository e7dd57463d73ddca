// SPDX-License-Identifier: GPL-3.0-or-later
// The small label with a point's value that a series shows as its mark.
#pragma once

#include <QPointF>
#include <QString>

class QCPPainter;

namespace vorsel {

class MarcaValor {
 public:
  /// Draws texto in a small framed box whose bottom centre (encima) or top
  /// centre (!encima) is punta, a few pixels away from it.
  static void Pinta(QCPPainter* painter, const QPointF& punta, const QString& texto, bool encima);
};

}  // namespace vorsel
