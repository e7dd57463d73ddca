// SPDX-License-Identifier: GPL-3.0-or-later
// The commands every chart tool bar applies to its chart.
#pragma once

#include <QCoreApplication>

class QWidget;

namespace vorsel {

class DialogosCompartidos;
class Grafico;

/// Each command acts on the chart it is given only; the dialogs it shows
/// are the program's shared ones, which the caller passes. Cancelling a dialog changes nothing.
class HerramientasGrafico {
  Q_DECLARE_TR_FUNCTIONS(HerramientasGrafico)

 public:
  /// Puts an SVG and a bitmap of the whole chart on the clipboard.
  static void CopiaGrafico(Grafico* grafico);
  /// Save dialog, then the picture in the chosen format; the format's
  /// extension is appended unless the name already ends in it, and an
  /// existing file is replaced. A failure is shown through dialogos.
  /// True when a file was written.
  static bool GuardaGrafico(Grafico* grafico, DialogosCompartidos& dialogos, QWidget* padre);
  /// Print dialog, then the chart alone on one page. True when printed.
  static bool ImprimeGrafico(Grafico* grafico, DialogosCompartidos& dialogos, QWidget* padre);
  static void Activa3D(Grafico* grafico, bool activa);
  /// Shows or hides the marks of every series the chart holds now.
  static void ActivaEtiquetas(Grafico* grafico, bool activas);
  /// Colour dialog, then the chart's background. True when changed.
  static bool ColorFondo(Grafico* grafico, DialogosCompartidos& dialogos, QWidget* padre);
  /// The chart editor, modal; its changes last as long as the chart.
  static void EditaGrafico(Grafico* grafico, QWidget* padre);
  /// Puts the bars of every series side by side, or each at its own X over
  /// the others. Only for a chart whose series are all bar series; false
  /// (and nothing changed) otherwise.
  static bool ColocaBarras(Grafico* grafico, bool ladoALado);
};

}  // namespace vorsel
