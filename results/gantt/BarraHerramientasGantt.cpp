// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/BarraHerramientasGantt.h"

#include <QAction>
#include <QActionGroup>
#include <QDate>
#include <QSignalBlocker>
#include <QSpinBox>

#include "results/gantt/CajaFecha.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/VistaGantt.h"
#include "results/graficos/BarraHerramientasGrafico.h"

namespace vorsel {

// The object names set here and below are what Accion() looks the actions up by; fixed names let
// the buttons be found by name.
BarraHerramientasGantt::BarraHerramientasGantt(VistaGantt* vista, DialogosCompartidos& dialogos, Lugar lugar,
                                               QWidget* parent)
    : QToolBar(parent), vista_(vista) {
  setObjectName(QStringLiteral("ToolBar4"));
  setIconSize(QSize(24, 24));
  setMovable(false);
  GraficoGantt* grafico = vista_->Grafico();

  // The first button depends on the place: the page offers full screen and the window offers a
  // close button. Each only emits a signal and leaves the handling to the owner.
  if (lugar == Lugar::Pagina) {
    connect(Nueva(QStringLiteral("ToolButton38"), Icono(QStringLiteral("pantalla_completa")),
                  tr("Pantalla completa")),
            &QAction::triggered, this, &BarraHerramientasGantt::pantallaCompletaPedida);
  } else {
    connect(Nueva(QStringLiteral("ToolButton1"), QIcon(QStringLiteral(":/graficos/iconos/cerrar.svg")), QString()),
            &QAction::triggered, this, &BarraHerramientasGantt::cerrarPedido);
  }
  addSeparator();
  // Builds one of the shared chart tools acting on this chart, then passes it through Agrega so
  // that it gets this toolbar as parent and the given object name.
  const auto herramienta = [&](HerramientaGrafico h, const QString& nombre) {
    QAction* accion = BarraHerramientasGrafico::CreaAccion(h, grafico, dialogos, TextosBarra::VentanaPrincipal, this);
    Agrega(accion, nombre);
    return accion;
  };
  herramienta(HerramientaGrafico::Copiar, QStringLiteral("ToolButton21"));
  herramienta(HerramientaGrafico::Guardar, QStringLiteral("ToolButton22"));
  herramienta(HerramientaGrafico::Imprimir, QStringLiteral("ToolButton23"));
  addSeparator();
  // Checked to match the chart, whose constructor already turns 3D on.
  herramienta(HerramientaGrafico::Vista3D, QStringLiteral("TB3Dx"))->setChecked(true);

  QAction* ajustar = Nueva(QStringLiteral("TBClient"), Icono(QStringLiteral("ajustar")), tr("Ajustar a panel"));
  ajustar->setCheckable(true);
  // Both start fitted; the page with the button up, the window with it down.
  vista_->PonerAjustado(true);
  ajustar->setChecked(lugar == Lugar::Ventana);
  connect(ajustar, &QAction::toggled, vista_, &VistaGantt::PonerAjustado);
  // Only an end to fitting is mirrored on the button. The blocker stops that uncheck from
  // re-entering PonerAjustado(false) through the toggled connection above.
  connect(vista_, &VistaGantt::ajustadoCambiado, ajustar, [ajustar](bool ajustado) {
    const QSignalBlocker bloqueo(ajustar);
    if (!ajustado) ajustar->setChecked(false);
  });

  connect(Nueva(QStringLiteral("TBAba"), Icono(QStringLiteral("aumenta_largo")), tr("Aumenta largo")),
          &QAction::triggered, vista_, &VistaGantt::AumentaLargo);
  connect(Nueva(QStringLiteral("TBDer"), Icono(QStringLiteral("aumenta_ancho")), tr("Aumenta ancho")),
          &QAction::triggered, vista_, &VistaGantt::AumentaAncho);
  connect(Nueva(QStringLiteral("TBArr"), Icono(QStringLiteral("disminuye_largo")), tr("Disminuye largo")),
          &QAction::triggered, vista_, &VistaGantt::DisminuyeLargo);
  connect(Nueva(QStringLiteral("TBIzq"), Icono(QStringLiteral("disminuye_ancho")), tr("Disminuye ancho")),
          &QAction::triggered, vista_, &VistaGantt::DisminuyeAncho);
  addSeparator();
  herramienta(HerramientaGrafico::Fondo, QStringLiteral("ToolButton33"));
  addSeparator();

  // Checked means the time range ends where the schedule ends; unchecking it shows the date box,
  // whose date then becomes the end of the range.
  maximoAutomatico_ =
      Nueva(QStringLiteral("TBMaxF"), Icono(QStringLiteral("maximo_automatico")), tr("Máximo automático"));
  maximoAutomatico_->setCheckable(true);
  maximoAutomatico_->setChecked(true);
  connect(maximoAutomatico_, &QAction::toggled, this, &BarraHerramientasGantt::AplicaMaximo);

  altoBarras_ = new QSpinBox(this);
  altoBarras_->setObjectName(QStringLiteral("RxSpinEdit1"));
  altoBarras_->setRange(0, 100);
  // The initial value is pushed to the chart by hand because valueChanged fires only on later
  // changes.
  altoBarras_->setValue(6);
  grafico->PonerAltoBarra(altoBarras_->value());
  connect(altoBarras_, &QSpinBox::valueChanged, grafico, &GraficoGantt::PonerAltoBarra);
  addWidget(altoBarras_);

  maxF_ = new CajaFecha(this);
  maxF_->setObjectName(QStringLiteral("MaxF"));
  // A widget in a toolbar is shown or hidden through the action that addWidget returns, so that
  // action is kept for AplicaMaximo.
  accionMaxF_ = addWidget(maxF_);
  accionMaxF_->setVisible(false);
  // cambiada fires on every text change, typed or set, so the chart follows each keystroke;
  // incomplete dates fall back to the automatic end in AplicaMaximo.
  connect(maxF_, &CajaFecha::cambiada, this, &BarraHerramientasGantt::AplicaMaximo);

  addSeparator();
  // In the exclusive group, checking one view unchecks the other, so porPedido_ toggles on every
  // switch and alone carries the handler.
  auto* vistas = new QActionGroup(this);
  vistas->setExclusive(true);
  porMaquina_ = Nueva(QStringLiteral("TBPorMaquina"), Icono(QStringLiteral("por_maquina")), tr("Por máquina"));
  porPedido_ = Nueva(QStringLiteral("TBPorPedido"), Icono(QStringLiteral("por_pedido")), tr("Por pedido"));
  for (QAction* a : {porMaquina_, porPedido_}) {
    a->setCheckable(true);
    vistas->addAction(a);
  }
  // Checked before the handler is connected, so no PonerVista reaches the chart at start.
  porMaquina_->setChecked(true);
  resaltar_ = Nueva(QStringLiteral("TBRetrasados"), Icono(QStringLiteral("resaltar_retrasados")),
                    tr("Resaltar pedidos retrasados"));
  resaltar_->setCheckable(true);
  connect(porPedido_, &QAction::toggled, this, [this, grafico](bool porPedido) {
    grafico->PonerVista(porPedido ? PlotGantt::Vista::PorPedido : PlotGantt::Vista::PorMaquina);
    // By order every late order stands out already.
    resaltar_->setEnabled(!porPedido);
  });
  connect(resaltar_, &QAction::toggled, grafico, &GraficoGantt::PonerResaltarRetrasados);
}

// Checking the button goes through the group and the porPedido_ handler, which updates the chart
// and the highlight button; a button already checked emits nothing.
void BarraHerramientasGantt::PonerVista(PlotGantt::Vista vista) {
  (vista == PlotGantt::Vista::PorPedido ? porPedido_ : porMaquina_)->setChecked(true);
}

QIcon BarraHerramientasGantt::Icono(const QString& nombre) {
  // For example "ajustar" becomes ":/gantt/iconos/ajustar.svg".
  return QIcon(QStringLiteral(":/gantt/iconos/%1.svg").arg(nombre));
}

void BarraHerramientasGantt::Agrega(QAction* accion, const QString& nombre) {
  // Reparenting makes actions created elsewhere, such as the shared tools, children of this
  // toolbar, so findChild in Accion() reaches them.
  accion->setParent(this);
  accion->setObjectName(nombre);
  addAction(accion);
  // The button that displays the action gets the same name, so the button can also be found by
  // name; widgetForAction returns null for an action with no button.
  if (QWidget* boton = widgetForAction(accion)) boton->setObjectName(nombre);
}

QAction* BarraHerramientasGantt::Nueva(const QString& nombre, const QIcon& icono, const QString& pista) {
  auto* accion = new QAction(icono, pista, this);
  accion->setToolTip(pista);
  Agrega(accion, nombre);
  return accion;
}

// findChild searches all descendants by object name and returns null when no action carries that
// name.
QAction* BarraHerramientasGantt::Accion(const QString& nombre) const { return findChild<QAction*>(nombre); }

bool BarraHerramientasGantt::MaximoFechaVisible() const { return accionMaxF_->isVisible(); }

// Called when the automatic button toggles and whenever the date text changes.
void BarraHerramientasGantt::AplicaMaximo() {
  GraficoGantt* grafico = vista_->Grafico();
  if (maximoAutomatico_->isChecked()) {
    accionMaxF_->setVisible(false);
    grafico->PonerMaximoTiempo(std::nullopt);
    return;
  }
  accionMaxF_->setVisible(true);
  // While the field holds no valid date (empty, or part-way through typing)
  // the range stays automatic rather than jumping back to 1899.
  const auto fecha = maxF_->Fecha();
  if (fecha)
    grafico->PonerMaximoTiempo(static_cast<double>(QDate(1899, 12, 30).daysTo(*fecha)));
  else
    grafico->PonerMaximoTiempo(std::nullopt);
}

}  // namespace vorsel
