// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/BarraHerramientasGrafico.h"

#include <QAction>
#include <QToolButton>

#include "results/graficos/Grafico.h"
#include "results/graficos/HerramientasGrafico.h"

namespace vorsel {

// The configuration is copied into configuracion_, so the 3D handler connected below reads the
// bar's own copy rather than the caller's.
BarraHerramientasGrafico::BarraHerramientasGrafico(Grafico* grafico, DialogosCompartidos& dialogos,
                                                   const ConfiguracionBarra& configuracion, QWidget* padre)
    : QToolBar(padre), grafico_(grafico), dialogos_(dialogos), configuracion_(configuracion) {
  setIconSize(QSize(24, 24));
  setMovable(false);
  const ConfiguracionBarra& c = configuracion_;
  // These calls and separators run in the buttons' left-to-right order. A tool with an empty name
  // gives nullptr, which the steps below check before use.
  Agrega(HerramientaGrafico::Copiar, c.copiar);
  Agrega(HerramientaGrafico::Guardar, c.guardar);
  Agrega(HerramientaGrafico::Imprimir, c.imprimir);
  addSeparator();
  QAction* v3d = Agrega(HerramientaGrafico::Vista3D, c.vista3D);
  QAction* marcas = Agrega(HerramientaGrafico::Marcas, c.marcas);
  addSeparator();
  Agrega(HerramientaGrafico::Fondo, c.fondo);
  addSeparator();
  QAction* editor = Agrega(HerramientaGrafico::Editor, c.editor);

  if (editor && c.editorSinHint) {
    // An action without a tooltip shows its text as one; the button keeps
    // its name for screen readers only.
    widgetForAction(editor)->setAccessibleName(editor->text());
    editor->setText(QString());
    editor->setToolTip(QString());
  }
  // The marks action starts unchecked, so checking it here emits toggled and its handler applies
  // the marks to the chart. With marcasAbajo false, nothing is emitted.
  if (marcas) marcas->setChecked(c.marcasAbajo);
  if (v3d) {
    if (c.alCambiar3D) {
      // Replace the plain 3D switch with the chart's own handler.
      disconnect(v3d, &QAction::toggled, nullptr, nullptr);
      connect(v3d, &QAction::toggled, this, [this](bool on) { configuracion_.alCambiar3D(grafico_, on); });
    }
    // The initial state is set without signals and applied once below instead. setChecked emits
    // nothing when the state does not change, for example vista3DAbajo false on an unchecked
    // action.
    const QSignalBlocker bloqueo(v3d);
    v3d->setChecked(c.vista3DAbajo);
  }
  // This runs even when the 3D button was left out, so the chart gets the configured 3D state in
  // every case.
  if (c.alCambiar3D) c.alCambiar3D(grafico_, c.vista3DAbajo);
  else HerramientasGrafico::Activa3D(grafico_, c.vista3DAbajo);
}

QAction* BarraHerramientasGrafico::Agrega(HerramientaGrafico herramienta, const QString& nombre) {
  if (nombre.isEmpty()) return nullptr;
  // The bar is passed as the window whose top-level window the action's dialogs open over.
  QAction* accion = CreaAccion(herramienta, grafico_, dialogos_, configuracion_.textos, this);
  accion->setParent(this);
  accion->setObjectName(nombre);
  addAction(accion);
  // Both the action and its tool button carry the name, so either can be found by object name.
  widgetForAction(accion)->setObjectName(nombre);
  // Keyed by the enum's integer value, which Accion and Boton look up.
  acciones_.insert(static_cast<int>(herramienta), accion);
  return accion;
}

QAction* BarraHerramientasGrafico::Accion(HerramientaGrafico herramienta) const {
  // Tools the bar left out are not in the hash and give nullptr.
  return acciones_.value(static_cast<int>(herramienta), nullptr);
}

QToolButton* BarraHerramientasGrafico::Boton(HerramientaGrafico herramienta) const {
  QAction* accion = Accion(herramienta);
  // Also gives nullptr when the action's widget is not a tool button.
  return accion ? qobject_cast<QToolButton*>(widgetForAction(accion)) : nullptr;
}

QString BarraHerramientasGrafico::Hint(HerramientaGrafico herramienta, TextosBarra textos) {
  // Only the copy and save hints depend on the window; the rest are the same in both.
  const bool principal = textos == TextosBarra::VentanaPrincipal;
  switch (herramienta) {
    case HerramientaGrafico::Copiar:
      return principal ? tr("Copiar en el portapapeles") : tr("Copiar gráfico");
    case HerramientaGrafico::Guardar:
      return principal ? tr("Grabar gráfico") : tr("Guardar gráfico");
    case HerramientaGrafico::Imprimir: return tr("Imprimir gráfico");
    case HerramientaGrafico::Vista3D: return tr("Activar 3D");
    case HerramientaGrafico::Marcas: return tr("Activar etiquetas");
    case HerramientaGrafico::Fondo: return tr("Color fondo");
    case HerramientaGrafico::Editor: return tr("Editar gráfico");
  }
  // Reached only for a value outside the enum.
  return {};
}

QIcon BarraHerramientasGrafico::Icono(HerramientaGrafico herramienta) {
  // Indexed by the enum's value, so this list must keep the enum's order: Vista3D, value 3, gives
  // ":/graficos/iconos/vista3d.svg".
  static const char* const kArchivos[] = {"copiar", "guardar", "imprimir", "vista3d",
                                          "marcas", "fondo",   "editor"};
  return QIcon(QStringLiteral(":/graficos/iconos/%1.svg")
                   .arg(QLatin1String(kArchivos[static_cast<int>(herramienta)])));
}

QAction* BarraHerramientasGrafico::CreaAccion(HerramientaGrafico herramienta, Grafico* grafico,
                                              DialogosCompartidos& dialogos, TextosBarra textos, QWidget* ventana) {
  auto* accion = new QAction(Icono(herramienta), Hint(herramienta, textos), ventana);
  accion->setToolTip(Hint(herramienta, textos));
  // The window the dialogs belong to is the one holding the bar.
  auto padre = [ventana] { return ventana ? ventana->window() : nullptr; };
  // padre runs when the action fires, not when it is made, so the dialogs open over whatever
  // window holds the bar at that moment.
  switch (herramienta) {
    case HerramientaGrafico::Copiar:
      // Each connection uses the chart as context, so it ends when the chart is destroyed.
      // dialogos is held by reference and must outlive the action.
      connect(accion, &QAction::triggered, grafico, [grafico] { HerramientasGrafico::CopiaGrafico(grafico); });
      break;
    case HerramientaGrafico::Guardar:
      connect(accion, &QAction::triggered, grafico,
              [grafico, &dialogos, padre] { HerramientasGrafico::GuardaGrafico(grafico, dialogos, padre()); });
      break;
    case HerramientaGrafico::Imprimir:
      connect(accion, &QAction::triggered, grafico,
              [grafico, &dialogos, padre] { HerramientasGrafico::ImprimeGrafico(grafico, dialogos, padre()); });
      break;
    case HerramientaGrafico::Vista3D:
      // A checkable action emits toggled both on a click and on setChecked, so the chart follows
      // either.
      accion->setCheckable(true);
      connect(accion, &QAction::toggled, grafico,
              [grafico](bool on) { HerramientasGrafico::Activa3D(grafico, on); });
      break;
    case HerramientaGrafico::Marcas:
      accion->setCheckable(true);
      connect(accion, &QAction::toggled, grafico,
              [grafico](bool on) { HerramientasGrafico::ActivaEtiquetas(grafico, on); });
      break;
    case HerramientaGrafico::Fondo:
      connect(accion, &QAction::triggered, grafico,
              [grafico, &dialogos, padre] { HerramientasGrafico::ColorFondo(grafico, dialogos, padre()); });
      break;
    case HerramientaGrafico::Editor:
      connect(accion, &QAction::triggered, grafico,
              [grafico, padre] { HerramientasGrafico::EditaGrafico(grafico, padre()); });
      break;
  }
  return accion;
}

}  // namespace vorsel
