// SPDX-License-Identifier: GPL-3.0-or-later
// The row labels of the Gantt chart by order.
#pragma once

#include <qcustomplot.h>

namespace vorsel {

class PlotGantt;

/// Each order row is labelled at the left of the plotting area with its
/// IdPedido, right-aligned, and its CodPieza, left-aligned, so that the
/// labels read as two columns; the label of a late order is dark red. Only
/// the rows in view are drawn. The chart leaves room for Ancho() pixels of
/// labels beside its row axis.
class EtiquetasPedidos : public QCPLayerable {
  Q_OBJECT

 public:
  EtiquetasPedidos(QCustomPlot* grafico, PlotGantt* barras, QCPAxis* ejeFilas);

  /// Measures the labels of the orders the bars hold now, in this font.
  void Mide(const QFont& fuente);
  /// The width the labels take, in pixels.
  int Ancho() const { return anchoId_ + kHueco + anchoPieza_; }

  /// The colour of the label of a late order.
  static QColor ColorRetrasado() { return QColor(0x8B, 0x00, 0x00); }

 protected:
  void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
  void draw(QCPPainter* painter) override;

 private:
  static constexpr int kHueco = 6;

  PlotGantt* barras_ = nullptr;
  QCPAxis* eje_ = nullptr;
  QFont fuente_;
  int anchoId_ = 0;
  int anchoPieza_ = 0;
};

}  // namespace vorsel
