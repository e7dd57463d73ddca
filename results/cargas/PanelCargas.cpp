// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/cargas/PanelCargas.h"

#include <QAction>
#include <QVBoxLayout>

#include "db/ResultadoConsulta.h"
#include "results/graficos/BarraHerramientasGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieBarras.h"

namespace vorsel {

// Builds a load chart panel from one of two definitions, which differ only in object names, title,
// series and code column. The constructor makes a Grafico with a bar series and places above it a
// chart tool bar configured with the definition's button names. It puts a refresh action in front
// of the bar's tools; that action only emits refrescoPedido, for the owner to answer. Rellena
// replaces every bar with one per row of a query result and returns the sum of their loads.
DefinicionPanelCargas DefinicionPanelCargas::Piezas() {
  DefinicionPanelCargas d;
  // The constructor sets these texts as the Qt object names of the chart, the series and the
  // buttons.
  d.nombreGrafico = QStringLiteral("Chart2");
  d.titulo = QStringLiteral("Carga generada por Pieza");
  d.nombreSerie = QStringLiteral("SeriesCargaPieza");
  d.columnaCodigo = QStringLiteral("CodPieza");
  d.refrescar = QStringLiteral("ToolButton3");
  d.copiar = QStringLiteral("ToolButton5");
  d.guardar = QStringLiteral("ToolButton6");
  d.imprimir = QStringLiteral("ToolButton7");
  d.vista3D = QStringLiteral("TB3Dp");
  d.marcas = QStringLiteral("TBLp");
  d.fondo = QStringLiteral("ToolButton30");
  d.editor = QStringLiteral("ToolButton48");
  return d;
}

DefinicionPanelCargas DefinicionPanelCargas::Maquinas() {
  DefinicionPanelCargas d;
  d.nombreGrafico = QStringLiteral("Chart1");
  d.titulo = QStringLiteral("Carga soportada por Máquina");
  d.nombreSerie = QStringLiteral("SeriesCargaMaquina");
  d.columnaCodigo = QStringLiteral("CodMaquina");
  d.refrescar = QStringLiteral("ToolButton9");
  d.copiar = QStringLiteral("ToolButton11");
  d.guardar = QStringLiteral("ToolButton12");
  d.imprimir = QStringLiteral("ToolButton13");
  d.vista3D = QStringLiteral("TB3Dm");
  d.marcas = QStringLiteral("TBLm");
  d.fondo = QStringLiteral("ToolButton32");
  d.editor = QStringLiteral("ToolButton50");
  return d;
}

PanelCargas::PanelCargas(const DefinicionPanelCargas& definicion, DialogosCompartidos& dialogos, QWidget* parent)
    : QWidget(parent), definicion_(definicion) {
  grafico_ = new Grafico(this);
  grafico_->setObjectName(definicion_.nombreGrafico);
  grafico_->PonerTitulo(definicion_.titulo);
  grafico_->PonerLeyendaVisible(false);
  // The X axis shows one text label per bar; the Y axis shows numbers.
  grafico_->PonerTipoEje(grafico_->xAxis, Grafico::TipoEje::Etiquetas);
  grafico_->PonerTipoEje(grafico_->yAxis, Grafico::TipoEje::Numero);
  serie_ = grafico_->AgregaSerieBarras(definicion_.nombreSerie);
  serie_->setObjectName(definicion_.nombreSerie);
  serie_->PonerColorPorPunto(true);
  serie_->PonerMarcasVisibles(true);

  ConfiguracionBarra configuracion;
  configuracion.textos = TextosBarra::VentanaPrincipal;
  configuracion.copiar = definicion_.copiar;
  configuracion.guardar = definicion_.guardar;
  configuracion.imprimir = definicion_.imprimir;
  configuracion.vista3D = definicion_.vista3D;
  configuracion.marcas = definicion_.marcas;
  configuracion.fondo = definicion_.fondo;
  configuracion.editor = definicion_.editor;
  // The 3D view and marks buttons both start pressed.
  configuracion.vista3DAbajo = true;
  configuracion.marcasAbajo = true;
  barra_ = new BarraHerramientasGrafico(grafico_, dialogos, configuracion, this);
  barra_->setObjectName(definicion_.nombreGrafico + QStringLiteral("Barra"));

  // The refresh button and a separator open the bar.
  QAction* primera = barra_->actions().value(0);
  auto* refrescar = new QAction(QIcon(QStringLiteral(":/cargas/iconos/refrescar.svg")), tr("Refrescar gráfico"), barra_);
  refrescar->setObjectName(definicion_.refrescar);
  refrescar->setToolTip(tr("Refrescar gráfico"));
  barra_->insertAction(primera, refrescar);
  barra_->insertSeparator(primera);
  // The action only emits the signal; VentanasCalculo answers it by refilling the chart from the
  // query's current result.
  connect(refrescar, &QAction::triggered, this, &PanelCargas::refrescoPedido);

  auto* capa = new QVBoxLayout(this);
  capa->setContentsMargins(0, 0, 0, 0);
  capa->setSpacing(0);
  capa->addWidget(barra_);
  // Stretch 1 gives the chart all the height the tool bar does not need.
  capa->addWidget(grafico_, 1);
}

double PanelCargas::Rellena(const ResultadoConsulta& resultado) {
  // The old bars are removed first, so an empty result leaves an empty chart and a total of 0.
  serie_->Limpia();
  QMap<double, QString> etiquetas;
  double total = 0.0;
  QList<PuntoGrafico> puntos;
  for (int i = 0; i < resultado.filas.size(); ++i) {
    // X counts from 1 in the result's row order, so the third row becomes bar 3, labelled with
    // that row's code.
    const double x = i + 1;
    const double carga = resultado.Valor(i, QStringLiteral("Carga")).toDouble();
    const QString codigo = resultado.Valor(i, definicion_.columnaCodigo).toString();
    PuntoGrafico punto;
    punto.x = x;
    punto.valor = carga;
    punto.etiqueta = codigo;
    puntos.append(punto);
    // The map from X to code gives the axis its tick labels; each X is different, so no label is
    // lost.
    etiquetas.insert(x, codigo);
    // Loads of 2.5, 4 and 0 give bars at 1, 2 and 3 and a return value of 6.5.
    total += carga;
  }
  serie_->EstablecePuntos(puntos);
  grafico_->PonerEtiquetasEje(grafico_->xAxis, etiquetas);
  grafico_->AjustaRangos();
  // A queued replot draws once, at the next pass of the event loop, instead of at once.
  grafico_->replot(QCustomPlot::rpQueuedReplot);
  return total;
}

}  // namespace vorsel
