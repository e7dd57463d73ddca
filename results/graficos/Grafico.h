// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the program: a QCustomPlot with a title, a legend with a check
// box per series, an optional note, a background colour and a 3D view.
#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <qcustomplot.h>

namespace vorsel {

class Paredes3D;
class SerieBarras;
class SerieGrafico;
class SerieLineas;

/// Every chart of the program is a Grafico, so that the chart tools (copy,
/// save, print, 3D, marks, background colour, editor) work on all of them.
///
/// The 3D view gives the plotting area side and floor walls and gives every
/// series a depth: series stand one behind the other, the first added at
/// the front, unless bar series are placed side by side, in which case they
/// share the front row. The view is read by each series when it draws, so a
/// switch reaches every series, also those added later.
class Grafico : public QCustomPlot {
  Q_OBJECT

 public:
  enum class TipoEje {
    Numero,     ///< "#,##0.###" labels
    Entero,     ///< the same, ticks only at whole numbers
    Tiempo,     ///< day counts, "dd/MM/yy hh:mm" labels
    Etiquetas,  ///< one given text per whole key
  };

  explicit Grafico(QWidget* parent = nullptr);
  ~Grafico() override;

  void PonerTitulo(const QString& titulo);
  QString Titulo() const;
  QCPTextElement* ElementoTitulo() const { return titulo_; }

  /// Installs the labels of tipo on eje (xAxis or yAxis).
  void PonerTipoEje(QCPAxis* eje, TipoEje tipo);
  TipoEje TipoDeEje(const QCPAxis* eje) const;
  /// The texts of an axis of type Etiquetas, by key.
  void PonerEtiquetasEje(QCPAxis* eje, const QMap<double, QString>& etiquetas);
  QMap<double, QString> EtiquetasEje(const QCPAxis* eje) const;

  /// A fixed range is kept by AjustaRangos (the editor sets it).
  void PonerRangoFijo(const QCPAxis* eje, bool fijo);
  bool RangoFijo(const QCPAxis* eje) const;
  /// Fits every axis whose range is not fixed to the visible series, with
  /// room above the highest value for marks; the value axis includes 0.
  void AjustaRangos();

  void PonerVista3D(bool activa);
  bool Vista3D() const { return vista3D_; }
  /// The offset of a series' front face in the 3D view ((0, 0) in 2D).
  QPointF Desplazamiento3D(const QCPAbstractPlottable* serie) const;
  /// The depth of a series' own body (side and top faces); (0, 0) in 2D.
  QPointF Grosor3D() const;
  /// Where the back wall stands relative to the front plane; (0, 0) in 2D.
  QPointF Fondo3D() const;

  /// The background of the whole chart; the plotting area shows through
  /// (its wall becomes transparent). An invalid colour restores the default
  /// look: window-coloured panel and a white plotting area.
  void PonerColorFondo(const QColor& color);
  QColor ColorFondo() const;
  bool FondoPropio() const { return colorFondo_.isValid(); }
  /// The colour the plotting area's walls are filled with (transparent
  /// once a background colour has been chosen).
  QBrush BrochaPared() const;

  /// Series of the chart that the tools can switch, in the order added.
  QList<SerieGrafico*> Series() const;
  SerieBarras* AgregaSerieBarras(const QString& titulo);
  SerieLineas* AgregaSerieLineas(const QString& titulo);
  /// Gives a series made elsewhere its place in depth and its legend entry
  /// (with a check box). AgregaSerie... call it themselves.
  void IntegraSerie(SerieGrafico* serie);
  /// Takes every series off the chart and deletes it.
  void QuitaSeries();

  /// Side by side: the bar series of the chart share each X, one beside the
  /// other; otherwise each draws at its own X, over the others.
  void PonerBarrasLadoALado(bool ladoALado);
  bool BarrasLadoALado() const { return ladoALado_; }

  /// Shows or hides the legend at the right of the chart.
  void PonerLeyendaVisible(bool visible);
  bool LeyendaVisible() const { return leyendaVisible_; }
  /// Hides or shows a series from its legend entry, as a click on the
  /// entry's check box does.
  void AlternaSerie(QCPAbstractPlottable* serie);

  /// A short text in the middle of the plotting area; empty removes it.
  void PonerNota(const QString& nota);
  QString Nota() const;

  /// The next automatic colour for a series made on this chart.
  QColor SiguienteColorSerie();

  /// Redraws now, then paints the chart at its current size into painter
  /// (for files, the clipboard and the printer).
  void Pinta(QCPPainter* painter);

 protected:
  /// Small, whatever the chart holds: a long legend wraps into columns and
  /// a crowded axis thins its labels, so the window need not grow for them.
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 signals:
  /// Series were added, removed, renamed, recoloured, shown or hidden.
  void SeriesCambiadas();

 private:
  void PreparaDibujo();
  void AplicaAspecto();
  int FilasProfundidad() const;
  int FilaDe(const QCPAbstractPlottable* serie) const;
  double PasoProfundidad() const;
  void AjustaLeyenda();
  void AjustaEtiquetasEje(QCPAxis* eje);

  QCPTextElement* titulo_ = nullptr;
  QCPLayoutGrid* zonaLeyenda_ = nullptr;
  QCPItemText* nota_ = nullptr;
  Paredes3D* paredes_ = nullptr;
  QHash<const QCPAxis*, TipoEje> tipos_;
  QHash<const QCPAxis*, bool> rangoFijo_;
  QBrush fondoPredeterminado_;
  QColor colorFondo_;
  bool vista3D_ = false;
  bool ladoALado_ = false;
  bool leyendaVisible_ = false;
  int siguienteColor_ = 0;
};

}  // namespace vorsel
