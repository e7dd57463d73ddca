// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart tools need from any series of a chart.
#pragma once

#include <QColor>

class QCPAbstractPlottable;

namespace vorsel {

/// A series that the chart tools can switch: the marks on and off and the
/// colour from the chart editor. Title and visibility are those of the
/// plottable. The 3D view is read from the chart when the series draws,
/// so a switch reaches every series, also those made later.
class SerieGrafico {
 public:
  virtual ~SerieGrafico() = default;

  virtual QCPAbstractPlottable* Plottable() = 0;
  virtual const QCPAbstractPlottable* Plottable() const = 0;

  virtual bool MarcasVisibles() const = 0;
  virtual void PonerMarcasVisibles(bool visibles) = 0;

  /// The series' own colour (the automatic colour of its points).
  virtual QColor Color() const = 0;
  /// Paints the whole series in one colour, also points that had a colour
  /// of their own from the palette.
  virtual void PonerColor(const QColor& color) = 0;
};

}  // namespace vorsel
