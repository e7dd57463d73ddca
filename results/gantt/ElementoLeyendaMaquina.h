// SPDX-License-Identifier: GPL-3.0-or-later
// A legend entry of the Gantt chart by order: a machine and its colour.
#pragma once

#include <qcustomplot.h>

namespace vorsel {

class ElementoLeyendaMaquina : public QCPAbstractLegendItem {
  Q_OBJECT

 public:
  ElementoLeyendaMaquina(QCPLegend* leyenda, const QString& codigo, const QColor& color);

  const QString& Codigo() const { return codigo_; }
  const QColor& Color() const { return color_; }

 protected:
  void draw(QCPPainter* painter) override;
  QSize minimumOuterSizeHint() const override;

 private:
  QString codigo_;
  QColor color_;
};

}  // namespace vorsel
