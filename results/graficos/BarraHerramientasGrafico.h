// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar of a chart: copy, save, print, 3D, marks, background, editor.
#pragma once

#include <QIcon>
#include <QString>
#include <QToolBar>
#include <functional>

class QAction;
class QToolButton;

namespace vorsel {

class DialogosCompartidos;
class Grafico;

enum class HerramientaGrafico { Copiar, Guardar, Imprimir, Vista3D, Marcas, Fondo, Editor };

/// Which window the bar sits in: the copy and save hints differ.
enum class TextosBarra { VentanaPrincipal, Estadisticas };

struct ConfiguracionBarra {
  TextosBarra textos = TextosBarra::Estadisticas;
  /// Object names of the buttons; an empty name leaves that button out.
  QString copiar, guardar, imprimir, vista3D, marcas, fondo, editor;
  bool vista3DAbajo = true;   ///< the 3D button starts down
  bool marcasAbajo = true;    ///< the marks button starts down
  bool editorSinHint = false;
  /// Runs instead of Activa3D when the 3D button changes (and once at the
  /// start with its initial state), with the bar's chart.
  std::function<void(Grafico*, bool)> alCambiar3D;
};

/// Buttons left to right: copy, save, print | 3D, marks | background |
/// editor. The 3D and marks buttons are toggles: down means on. Building the
/// bar applies the 3D button's initial state to the chart; the marks of the
/// series are set by whoever makes them, to match the marks button.
class BarraHerramientasGrafico : public QToolBar {
  Q_OBJECT

 public:
  /// dialogos: the program's save, print and colour dialogs.
  BarraHerramientasGrafico(Grafico* grafico, DialogosCompartidos& dialogos, const ConfiguracionBarra& configuracion,
                           QWidget* padre = nullptr);

  /// The action of a tool; nullptr when the bar leaves it out.
  QAction* Accion(HerramientaGrafico herramienta) const;
  QToolButton* Boton(HerramientaGrafico herramienta) const;

  /// An action that applies herramienta to grafico, with its icon and hint;
  /// for tool bars laid out differently (the Gantt chart's). The 3D and
  /// marks actions are checkable and start unchecked; dialogs open over
  /// ventana.
  static QAction* CreaAccion(HerramientaGrafico herramienta, Grafico* grafico, DialogosCompartidos& dialogos,
                             TextosBarra textos, QWidget* ventana);
  static QString Hint(HerramientaGrafico herramienta, TextosBarra textos);
  static QIcon Icono(HerramientaGrafico herramienta);

 private:
  QAction* Agrega(HerramientaGrafico herramienta, const QString& nombre);

  Grafico* grafico_;
  DialogosCompartidos& dialogos_;
  ConfiguracionBarra configuracion_;
  QHash<int, QAction*> acciones_;
};

}  // namespace vorsel
