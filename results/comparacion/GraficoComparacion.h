// SPDX-License-Identifier: GPL-3.0-or-later
// The bar chart of the comparison window: one measure, one bar per rule in
// the order of the table, the best bar highlighted.
#pragma once

#include "results/graficos/PanelGrafico.h"

class QAbstractItemModel;

namespace vorsel {

class DialogosCompartidos;
class SerieBarras;

/// The chart tool bar above a bar chart without legend. Rows of the table
/// without a value keep their place and label but have no bar.
class GraficoComparacion : public PanelGrafico {
  Q_OBJECT

 public:
  explicit GraficoComparacion(DialogosCompartidos& dialogos, QWidget* padre = nullptr);

  /// One bar per row of tabla (a model with the columns of
  /// ModeloComparacion, in the order it shows them) for measure medida.
  void Rellena(const QAbstractItemModel* tabla, int medida);

  SerieBarras* Serie() const { return serie_; }
  int Medida() const { return medida_; }
  /// The colour of the best bar, and of the others.
  static QColor ColorMejor();

 private:
  SerieBarras* serie_ = nullptr;
  int medida_ = 0;
};

}  // namespace vorsel
