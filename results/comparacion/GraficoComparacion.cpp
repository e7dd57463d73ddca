// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/comparacion/GraficoComparacion.h"

#include <QAbstractItemModel>

#include "results/comparacion/ModeloComparacion.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieBarras.h"

namespace vorsel {

namespace {

// Builds the comparison chart panel: a bar chart with no legend, the rule names as labels on the x
// axis and a single bar series. Rellena reads one measure column from whatever table model it is
// given, in that model's row order. It places a labelled slot for every row and a bar only where
// the cell has a value. It also marks the best cells with ColorMejor and fixes the x range so
// every slot stays visible. Configuracion gives the panel's tool bar its texts, its button names
// and the side each switch starts on.
ConfiguracionBarra Configuracion() {
  ConfiguracionBarra c;
  c.textos = TextosBarra::Estadisticas;
  c.copiar = QStringLiteral("TBCopiarComparacion");
  c.guardar = QStringLiteral("TBGuardarComparacion");
  c.imprimir = QStringLiteral("TBImprimirComparacion");
  c.vista3D = QStringLiteral("TB3DComparacion");
  c.marcas = QStringLiteral("TBEtiquetasComparacion");
  c.fondo = QStringLiteral("TBFondoComparacion");
  c.editor = QStringLiteral("TBEditorComparacion");
  c.vista3DAbajo = true;
  // Sixteen marks over sixteen bars hide one another; the table has the
  // figures.
  c.marcasAbajo = false;
  return c;
}

}  // namespace

GraficoComparacion::GraficoComparacion(DialogosCompartidos& dialogos, QWidget* padre)
    : PanelGrafico(QStringLiteral("ChartComparacion"), dialogos, Configuracion(), padre) {
  Grafico* g = GraficoPanel();
  g->PonerLeyendaVisible(false);
  // The x axis shows text labels, which Rellena places at the bar positions; the y axis shows
  // plain numbers.
  g->PonerTipoEje(g->xAxis, Grafico::TipoEje::Etiquetas);
  g->PonerTipoEje(g->yAxis, Grafico::TipoEje::Numero);
  serie_ = g->AgregaSerieBarras(tr("Reglas"));
  serie_->setObjectName(QStringLiteral("SeriesComparacion"));
  serie_->PonerColor(QColor(120, 144, 176));
  // Value marks are off; Configuracion also starts the marks switch off.
  serie_->PonerMarcasVisibles(false);
  // Every rule's name under its bar, read from top to bottom as in the
  // statistics charts.
  g->xAxis->setTickLabelRotation(90);
  Barra()->setObjectName(QStringLiteral("BarraComparacion"));
}

QColor GraficoComparacion::ColorMejor() { return QColor(46, 160, 67); }

void GraficoComparacion::Rellena(const QAbstractItemModel* tabla, int medida) {
  // Kept so that Medida() reports the measure last drawn.
  medida_ = medida;
  const DefinicionMedida d = DefinicionMedida::De(medida);
  Grafico* g = GraficoPanel();
  // Example title: "Duración (min): menor es mejor".
  g->PonerTitulo(tr("%1: %2").arg(d.TituloConUnidad(), d.mayorEsMejor ? tr("mayor es mejor") : tr("menor es mejor")));
  const int columna = ModeloComparacion::ColumnaDeMedida(medida);
  const int valor = static_cast<int>(ModeloComparacion::Rol::Valor);
  QList<PuntoGrafico> puntos;
  QMap<double, QString> etiquetas;
  // A null model gives no rows: an empty chart with no note.
  const int filas = tabla ? tabla->rowCount() : 0;
  for (int f = 0; f < filas; ++f) {
    // Row f sits at x = f + 1, so 16 rows occupy 1 to 16.
    const double x = f + 1;
    const QString nombre = tabla->index(f, ModeloComparacion::ColumnaNombre).data(valor).toString();
    // The label goes in before the empty-value check, so a row without a value keeps its name on
    // the axis.
    etiquetas.insert(x, nombre);
    const QModelIndex celda = tabla->index(f, columna);
    const QVariant v = celda.data(valor);
    if (v.isNull()) continue;
    PuntoGrafico p;
    p.x = x;
    p.valor = v.toDouble();
    p.etiqueta = nombre;
    // Cells the model marks as best (rank 1) get their own colour; ties at rank 1 all get it.
    if (celda.data(static_cast<int>(ModeloComparacion::Rol::Mejor)).toBool()) p.color = ColorMejor();
    puntos.append(p);
  }
  serie_->EstablecePuntos(puntos);
  g->PonerEtiquetasEje(g->xAxis, etiquetas);
  // The note appears only when there are rows but none of them has a value for this measure.
  g->PonerNota(filas > 0 && puntos.isEmpty() ? tr("Sin valores: la medida no tiene sentido en este cálculo.")
                                           : QString());
  g->AjustaRangos();
  // Every rule keeps its place on the axis, also those without a bar.
  if (!g->RangoFijo(g->xAxis) && filas > 0) g->xAxis->setRange(0.4, filas + 0.6);
  // Queued, so several refills in a row end in a single redraw.
  g->replot(QCustomPlot::rpQueuedReplot);
}

}  // namespace vorsel
