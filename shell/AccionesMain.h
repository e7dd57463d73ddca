// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu item and tool button of the main window, created in one place:
// captions with their accelerator marks, hints, the main menu and the tool
// bar. The window connects the actions to its commands.
#pragma once

#include <QHash>
#include <QObject>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace vorsel {

/// The actions, named after what they do. The object name of each action
/// (Calcular1, Vaciar3, TBGANTT...) is set where it is created.
enum class IdAccion {
  AbrirBaseDatos,
  NuevoProblema,
  AbrirProblema,
  GuardarProblema,
  GuardarProblemaComo,
  Cerrar,
  VaciarMaquinas,
  GenerarMaquinas,
  SeleccionarRegla,
  VaciarPiezas,
  GenerarPiezas,
  VaciarHojaRuta,
  GenerarHojaRuta,
  VaciarPedidos,
  GenerarPedidos,
  RecalcularCargas,
  RefrescarGantt,
  Calcular,
  InformacionCalculo,
  VerRepositorio,
  CalcularTodasLasReglas,
  HastaFecha,
  EstadoBuffers,
  PasoAPaso,
  Graficos,
  GuiaDeUso,
  AcercaDe,
  GanttAutomatico,  ///< the toggle TBGANTT
  ImportarInstancia,  ///< "&Importar instancia clásica ..."
  CompararReglas,     ///< "Com&parar reglas ..."
};

class AccionesMain : public QObject {
  Q_OBJECT

 public:
  /// Creates the actions, fills the window's menu bar and adds the tool bar.
  explicit AccionesMain(QMainWindow* ventana);

  QAction* Accion(IdAccion id) const { return acciones_.value(id); }
  /// The menu "&Secuenciación"; opening it updates "&Información sobre cálculo".
  QMenu* MenuSecuenciacion() const { return secuenciacion_; }
  QToolBar* Barra() const { return barra_; }
  /// The submenu "Abrir &ejemplo" of "&Principal"; the window fills it.
  QMenu* MenuEjemplos() const { return ejemplos_; }
  /// The tool button that stands for an action on the tool bar.
  QWidget* BotonDe(IdAccion id) const;

 private:
  QAction* Crear(IdAccion id, const char* nombre, const QString& texto, const QString& pista = QString());
  void CrearMenus(QMainWindow* ventana);
  void CrearBarra(QMainWindow* ventana);

  QHash<IdAccion, QAction*> acciones_;
  QMenu* secuenciacion_ = nullptr;
  QMenu* ejemplos_ = nullptr;
  QToolBar* barra_ = nullptr;
};

}  // namespace vorsel
