// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/estadisticas/TFormEstadisticasGraf.h"

#include <QAction>
#include <QIcon>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "results/estadisticas/CalculoEstadisticas.h"
#include "results/estadisticas/LecturaEstadisticas.h"
#include "results/graficos/DialogosCompartidos.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/HerramientasGrafico.h"
#include "results/graficos/PanelGrafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/SerieLineas.h"

namespace vorsel {

namespace {

// The order must match the paginas array in CreaPaginas, because paneles_ is indexed by these
// values.
enum Pagina { kEvolucion, kOcupacion, kBuffers, kEspera, kMargen };

// Builds one page's toolbar configuration, with the statistics texts, from the tool names and
// flags passed in.
ConfiguracionBarra Barra(const char* copiar, const char* guardar, const char* imprimir,
                         const char* v3d, bool v3dAbajo, const char* marcas, bool marcasAbajo,
                         const char* fondo, const char* editor) {
  ConfiguracionBarra c;
  c.textos = TextosBarra::Estadisticas;
  c.copiar = QLatin1String(copiar);
  c.guardar = QLatin1String(guardar);
  c.imprimir = QLatin1String(imprimir);
  c.vista3D = QLatin1String(v3d);
  c.vista3DAbajo = v3dAbajo;
  c.marcas = QLatin1String(marcas);
  c.marcasAbajo = marcasAbajo;
  c.fondo = QLatin1String(fondo);
  c.editor = QLatin1String(editor);
  return c;
}

// An absent Marks action counts as unchecked.
bool MarcasAbajo(PanelGrafico* panel) {
  QAction* a = panel->Barra()->Accion(HerramientaGrafico::Marcas);
  return a && a->isChecked();
}

// Copies x, value and label, leaving the colour default and the last field 0.
QList<PuntoGrafico> Puntos(const QList<PuntoEstadistica>& puntos) {
  QList<PuntoGrafico> l;
  l.reserve(puntos.size());
  for (const PuntoEstadistica& p : puntos) l.append({p.x, p.valor, p.etiqueta, QColor(), 0});
  return l;
}

// Maps each X to its label. For a repeated X, QMap::insert keeps the last label.
QMap<double, QString> Etiquetas(const QList<PuntoEstadistica>& puntos) {
  QMap<double, QString> m;
  for (const PuntoEstadistica& p : puntos) m.insert(p.x, p.etiqueta);
  return m;
}

}  // namespace

// The pages and their charts are built in the constructor. The figures are filled only on first
// show, in showEvent.
TFormEstadisticasGraf::TFormEstadisticasGraf(DialogosCompartidos& dialogos, QWidget* padre)
    : QDialog(padre), dialogos_(dialogos) {
  setObjectName(QStringLiteral("FormEstadisticasGraf"));
  setWindowTitle(tr("Estadísticas gráficas"));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);

  auto* barra = new QToolBar(this);
  barra->setIconSize(QSize(24, 24));
  QAction* cerrar = barra->addAction(QIcon(QStringLiteral(":/graficos/iconos/cerrar.svg")),
                                     tr("Cerrar"), this, &QDialog::accept);
  cerrar->setObjectName(QStringLiteral("ToolButton1"));
  barra->widgetForAction(cerrar)->setObjectName(QStringLiteral("ToolButton1"));

  paginas_ = new QTabWidget(this);
  paginas_->setObjectName(QStringLiteral("PageControl1"));
  CreaPaginas(dialogos);

  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(2, 2, 2, 2);
  capas->addWidget(barra);
  capas->addWidget(paginas_, 1);
}

void TFormEstadisticasGraf::Abrir(DialogosCompartidos& dialogos, QWidget* padre, const ResultadoConsulta* cargaMaqPorMaq,
                                  LectorDuracion lector) {
  // The window lives on the stack. exec blocks until it closes, and the window is destroyed on
  // return. The loads and the duration reader are set before exec because the first show starts
  // the calculation.
  TFormEstadisticasGraf ventana(dialogos, padre);
  if (cargaMaqPorMaq) ventana.PonerCargasMaquina(*cargaMaqPorMaq);
  ventana.PonerLectorDuracion(std::move(lector));
  ventana.Maximizar(padre);
  ventana.exec();
}

void TFormEstadisticasGraf::Maximizar(QWidget* padre) {
  // Uses padre's screen, or the window's own when padre is null. With no screen found, only the
  // maximised state is set.
  if (QScreen* pantalla = (padre ? padre->screen() : screen())) setGeometry(pantalla->availableGeometry());
  setWindowState(windowState() | Qt::WindowMaximized);
}

void TFormEstadisticasGraf::PonerCargasMaquina(const ResultadoConsulta& cargaMaqPorMaq) {
  cargasMaquina_ = cargaMaqPorMaq;
}

// The accessor numbers follow the chart names, not the page order: Chart3 is page 1 and Chart2 is
// page 2.
Grafico* TFormEstadisticasGraf::Chart1() const { return paneles_[kEvolucion]->GraficoPanel(); }
Grafico* TFormEstadisticasGraf::Chart3() const { return paneles_[kOcupacion]->GraficoPanel(); }
Grafico* TFormEstadisticasGraf::Chart2() const { return paneles_[kBuffers]->GraficoPanel(); }
Grafico* TFormEstadisticasGraf::Chart4() const { return paneles_[kEspera]->GraficoPanel(); }
Grafico* TFormEstadisticasGraf::Chart5() const { return paneles_[kMargen]->GraficoPanel(); }

// Builds one panel per entry in array order and appends it to paneles_, which the Pagina indexes
// rely on. Charts with a single series get it here. The per-machine and per-part charts get theirs
// each time they are filled.
void TFormEstadisticasGraf::CreaPaginas(DialogosCompartidos& dialogos) {
  ConfiguracionBarra espera = Barra("ToolButton18", "ToolButton19", "ToolButton24", "TB3DTE", true,
                                    "TBEtTE", false, "ToolButton29", "ToolButton46");
  // In 3D the parts stand one behind the other; in 2D their bars stand side
  // by side, so that none hides another.
  espera.alCambiar3D = [](Grafico* g, bool activa) {
    HerramientasGrafico::Activa3D(g, activa);
    HerramientasGrafico::ColocaBarras(g, !activa);
  };
  ConfiguracionBarra buffers = Barra("ToolButton6", "ToolButton7", "ToolButton8", "TB3DPB", true,
                                     "EtiquetasPB", false, "ToolButton15", "ToolButton44");
  buffers.editorSinHint = true;

  const struct {
    const char* titulo;
    const char* grafico;
    ConfiguracionBarra barra;
  } paginas[] = {
      {QT_TR_NOOP("Evolución fin pedidos"), "Chart1",
       Barra("ToolButton3", "ToolButton4", "ToolButton5", "ToolButton11", true, "ToolButton12",
             false, "ToolButton17", "ToolButton40")},
      {QT_TR_NOOP("Ocupación de máquinas"), "Chart3",
       Barra("ToolButton20", "ToolButton21", "ToolButton22", "TB3Dm", true, "TBLm", true,
             "ToolButton32", "ToolButton42")},
      {QT_TR_NOOP("Piezas en buffers"), "Chart2", buffers},
      {QT_TR_NOOP("Tiempos de espera"), "Chart4", espera},
      {QT_TR_NOOP("Margen de entrega"), "Chart5",
       Barra("ToolButton27", "ToolButton30", "ToolButton33", "ToolButton35", true, "ToolButton36",
             true, "ToolButton38", "ToolButton48")},
  };
  // addTab and paneles_ follow the same order, so tab index and Pagina value agree.
  for (const auto& p : paginas) {
    auto* panel = new PanelGrafico(QLatin1String(p.grafico), dialogos, p.barra, paginas_);
    paginas_->addTab(panel, tr(p.titulo));
    paneles_.append(panel);
  }

  Grafico* g = Chart1();
  g->PonerTitulo(tr("Evolución finalización de pedidos"));
  g->PonerTipoEje(g->xAxis, Grafico::TipoEje::Tiempo);
  g->PonerTipoEje(g->yAxis, Grafico::TipoEje::Entero);
  g->xAxis->setTickLabelRotation(90);
  g->yAxis->setLabel(tr("Piezas terminadas"));
  evolFin_ = g->AgregaSerieLineas(QStringLiteral("SeriesEvolFin1"));
  evolFin_->setObjectName(QStringLiteral("SeriesEvolFin1"));

  g = Chart3();
  g->PonerTitulo(tr("Ocupación por Máquina"));
  g->PonerTipoEje(g->xAxis, Grafico::TipoEje::Etiquetas);
  g->yAxis->setLabel(tr("Ocupación (1 = todo el programa)"));
  ocupacion_ = g->AgregaSerieBarras(QStringLiteral("SeriesOcupacionMaquina"));
  ocupacion_->setObjectName(QStringLiteral("SeriesOcupacionMaquina"));
  ocupacion_->PonerColorPorPunto(true);
  // Whether the markers show follows the page's Marks button as it is when the chart is built.
  ocupacion_->PonerMarcasVisibles(MarcasAbajo(paneles_[kOcupacion]));

  g = Chart2();
  g->PonerTitulo(tr("Piezas en Buffers"));
  g->PonerTipoEje(g->xAxis, Grafico::TipoEje::Tiempo);
  g->PonerTipoEje(g->yAxis, Grafico::TipoEje::Entero);
  g->xAxis->setTickLabelRotation(90);
  g->yAxis->setLabel(tr("Pedidos en cola"));
  // The legend names the one line per machine that RellenaBuffers adds.
  g->PonerLeyendaVisible(true);

  g = Chart4();
  g->PonerTitulo(tr("Tiempos de espera de piezas a pie de máquina"));
  g->PonerTipoEje(g->xAxis, Grafico::TipoEje::Etiquetas);
  g->xAxis->setLabel(tr("Máquina (número)"));
  g->yAxis->setLabel(tr("Minutos de espera"));
  // The legend names the one bar series per part.
  g->PonerLeyendaVisible(true);

  g = Chart5();
  g->PonerTitulo(tr("Margen en la entrega"));
  g->PonerTipoEje(g->xAxis, Grafico::TipoEje::Etiquetas);
  g->xAxis->setTickLabelRotation(90);
  g->yAxis->setLabel(tr("Días"));
  margen_ = g->AgregaSerieBarras(QStringLiteral("SeriesMargenEntrega"));
  margen_->setObjectName(QStringLiteral("SeriesMargenEntrega"));
  margen_->PonerColorPorPunto(true);
  margen_->PonerMarcasVisibles(MarcasAbajo(paneles_[kMargen]));
}

// calculado_ makes the database read happen only on the first show. The base showEvent runs first,
// so the window appears before the calculation.
void TFormEstadisticasGraf::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  if (calculado_) return;
  calculado_ = true;
  CalculaEstadisticas();
}

// The duration comes from the injected reader or, without one, from the events. The signal is sent
// as soon as the duration is read, even if the later reads fail. Lee runs only when the duration
// was read. On any failure a warning is shown and the charts stay empty.
void TFormEstadisticasGraf::CalculaEstadisticas() {
  EntradaEstadisticas entrada;
  QString error;
  bool leido = lectorDuracion_
                   ? lectorDuracion_(&entrada.inicioPrograma, &entrada.finPrograma, &error)
                   : LecturaEstadisticas::LeeDuracion(&entrada.inicioPrograma,
                                                      &entrada.finPrograma, &error);
  if (leido) emit DuracionProgramaLeida(entrada.inicioPrograma, entrada.finPrograma);
  leido = leido && LecturaEstadisticas::Lee(
                       &entrada, cargasMaquina_ ? &*cargasMaquina_ : nullptr, &error);
  if (!leido) {
    dialogos_.Aviso(this, windowTitle(), error);
    return;
  }
  Rellena(CalculoEstadisticas::Calcula(entrada));
}

// Fills the charts, then fits each one's ranges and queues a replot, which QCustomPlot draws once
// in the event loop.
void TFormEstadisticasGraf::Rellena(const Estadisticas& e) {
  RellenaEvolucionFin(e);
  RellenaBuffers(e);
  RellenaOcupacion(e);
  RellenaTiemposEspera(e);
  RellenaMargenEntrega(e);
  for (PanelGrafico* panel : paneles_) {
    panel->GraficoPanel()->AjustaRangos();
    panel->GraficoPanel()->replot(QCustomPlot::rpQueuedReplot);
  }
}

void TFormEstadisticasGraf::RellenaEvolucionFin(const Estadisticas& e) {
  evolFin_->EstablecePuntos(Puntos(e.evolucionFin));
}

// Removes every series and clears buffers_ before rebuilding, so the map holds only the series now
// on the chart. There is one line series per machine, titled with its code.
void TFormEstadisticasGraf::RellenaBuffers(const Estadisticas& e) {
  Grafico* g = Chart2();
  g->QuitaSeries();
  buffers_.clear();
  const bool marcas = MarcasAbajo(paneles_[kBuffers]);
  for (const SerieEstadistica& s : e.buffers) {
    SerieLineas* serie = g->AgregaSerieLineas(s.titulo);
    serie->EstablecePuntos(Puntos(s.puntos));
    serie->PonerMarcasVisibles(marcas);
    buffers_.insert(s.numero, serie);
  }
}

// The X axis shows the machine codes at positions 1..n. The note explains an empty chart, and is
// cleared in the normal case.
void TFormEstadisticasGraf::RellenaOcupacion(const Estadisticas& e) {
  ocupacion_->EstablecePuntos(Puntos(e.ocupacion));
  Grafico* g = Chart3();
  g->PonerEtiquetasEje(g->xAxis, Etiquetas(e.ocupacion));
  switch (e.estadoOcupacion) {
    case EstadoOcupacion::Normal: g->PonerNota(QString()); break;
    case EstadoOcupacion::SinPrograma:
      g->PonerNota(tr("No hay ningún programa calculado (su duración es 0):\n"
                    "no se puede calcular la ocupación de las máquinas."));
      break;
    case EstadoOcupacion::SinOperacionTerminada:
      g->PonerNota(tr("Ninguna operación ha terminado todavía:\n"
                    "no se puede calcular la ocupación de las máquinas."));
      break;
  }
}

// Rebuilt like the buffers chart, with one bar series per part. Every machine number that appears
// in any series labels the X axis with its own number; the QMap holds each number once.
void TFormEstadisticasGraf::RellenaTiemposEspera(const Estadisticas& e) {
  Grafico* g = Chart4();
  g->QuitaSeries();
  espera_.clear();
  const bool marcas = MarcasAbajo(paneles_[kEspera]);
  QMap<double, QString> maquinas;
  for (const SerieEstadistica& s : e.tiemposEspera) {
    SerieBarras* serie = g->AgregaSerieBarras(s.titulo);
    serie->EstablecePuntos(Puntos(s.puntos));
    serie->PonerMarcasVisibles(marcas);
    espera_.insert(s.numero, serie);
    for (const PuntoEstadistica& p : s.puntos) maquinas.insert(p.x, QString::number(p.x));
  }
  g->PonerEtiquetasEje(g->xAxis, maquinas);
}

// The X axis takes each bar's part-order label.
void TFormEstadisticasGraf::RellenaMargenEntrega(const Estadisticas& e) {
  margen_->EstablecePuntos(Puntos(e.margenEntrega));
  Chart5()->PonerEtiquetasEje(Chart5()->xAxis, Etiquetas(e.margenEntrega));
}

}  // namespace vorsel
