// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar of a Gantt chart, on the Gantt page and in the Gantt window.
#pragma once

#include <QIcon>
#include <QToolBar>

#include "results/gantt/PlotGantt.h"

class QAction;
class QSpinBox;

namespace vorsel {

class CajaFecha;
class DialogosCompartidos;
class VistaGantt;

/// Left to right: full screen (page) or close (window), copy, save, print,
/// 3D, fit to panel, enlarge and shrink length and width, background colour,
/// automatic maximum, bar height and the maximum date; then the view: "Por
/// máquina" and "Por pedido", one of them down, and, by machine, "Resaltar
/// pedidos retrasados". Each action has the object name of the button it
/// stands for ("TB3Dx", "TBClient"...). Copy, save, print, 3D and background
/// are the shared chart tools.
class BarraHerramientasGantt : public QToolBar {
  Q_OBJECT

 public:
  enum class Lugar {
    Pagina,   ///< the Gantt page: "Pantalla completa" first, fitting up at start
    Ventana,  ///< the Gantt window: a close button first, fitting down at start
  };

  BarraHerramientasGantt(VistaGantt* vista, DialogosCompartidos& dialogos, Lugar lugar, QWidget* parent = nullptr);

  QAction* Accion(const QString& nombre) const;
  QSpinBox* AltoBarras() const { return altoBarras_; }
  CajaFecha* MaximoFecha() const { return maxF_; }
  /// Whether the date field is shown (only while "Máximo automático" is up).
  bool MaximoFechaVisible() const;

  /// Puts down the button of a view, which the chart then shows.
  void PonerVista(PlotGantt::Vista vista);

  static QIcon Icono(const QString& nombre);

 signals:
  void pantallaCompletaPedida();
  void cerrarPedido();

 private:
  QAction* Nueva(const QString& nombre, const QIcon& icono, const QString& pista);
  void Agrega(QAction* accion, const QString& nombre);
  void AplicaMaximo();

  VistaGantt* vista_ = nullptr;
  QSpinBox* altoBarras_ = nullptr;
  CajaFecha* maxF_ = nullptr;
  QAction* accionMaxF_ = nullptr;
  QAction* maximoAutomatico_ = nullptr;
  QAction* porMaquina_ = nullptr;
  QAction* porPedido_ = nullptr;
  QAction* resaltar_ = nullptr;
};

}  // namespace vorsel
