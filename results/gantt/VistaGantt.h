// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll box that holds a Gantt chart: either fitted to the box or at a
// size of its own that the box scrolls.
#pragma once

#include <QScrollArea>
#include <QSize>

namespace vorsel {

class GraficoGantt;

class VistaGantt : public QScrollArea {
  Q_OBJECT

 public:
  explicit VistaGantt(QWidget* parent = nullptr);

  GraficoGantt* Grafico() const { return grafico_; }

  /// Fitted: the chart fills the box. Not fitted: the chart keeps its size
  /// (the size it had when fitting ended) and the box scrolls it.
  void PonerAjustado(bool ajustado);
  bool Ajustado() const { return widgetResizable(); }

  /// The chart's height or width times 1.1, or divided by 1.1, rounded to
  /// the nearest pixel (halves to even). A fitted chart stops fitting first,
  /// so that the new size can show.
  void AumentaLargo();
  void DisminuyeLargo();
  void AumentaAncho();
  void DisminuyeAncho();

  QSize TamanoGrafico() const;
  /// Stops fitting and gives the chart this size (kept within the limits).
  void PonerTamanoGrafico(const QSize& tamano);

  /// A side is never smaller or larger than these, so that repeated clicks
  /// neither lose the chart nor ask for a picture too large to paint.
  static constexpr int kLadoMinimo = 60;
  static constexpr int kLadoMaximo = 8000;

  /// The side after one enlarging (factor 1.1) or shrinking (1 / 1.1) step.
  static int Escala(int lado, bool aumenta);

 signals:
  /// Fitting was switched on or off (also by the enlarge and shrink steps).
  void ajustadoCambiado(bool ajustado);

 private:
  GraficoGantt* grafico_ = nullptr;
};

}  // namespace vorsel
