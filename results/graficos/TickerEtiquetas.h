// SPDX-License-Identifier: GPL-3.0-or-later
// Axis labels taken from the points of a chart: one text per whole key.
#pragma once

#include <QMap>
#include <QString>
#include <qcustomplot.h>

namespace vorsel {

/// A tick at every key that has a text, labelled with that text. When there
/// are more labels than fit, PonerSalto(n) keeps one tick in n.
class TickerEtiquetas : public QCPAxisTicker {
 public:
  void PonerEtiquetas(const QMap<double, QString>& etiquetas) { etiquetas_ = etiquetas; }
  const QMap<double, QString>& Etiquetas() const { return etiquetas_; }
  void PonerSalto(int salto) { salto_ = salto < 1 ? 1 : salto; }
  int Salto() const { return salto_; }

 protected:
  double getTickStep(const QCPRange& range) override;
  int getSubTickCount(double tickStep) override;
  QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                       int precision) override;
  QVector<double> createTickVector(double tickStep, const QCPRange& range) override;

 private:
  QMap<double, QString> etiquetas_;
  int salto_ = 1;
};

}  // namespace vorsel
