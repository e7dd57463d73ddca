// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/AccionesMain.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>

#include "about/IconoVorsel.h"
#include "shell/IconosDibujados.h"

namespace vorsel {

// The order of steps matters: every action is created first, then icons are set, and only then are
// the menus and the tool bar built. CrearMenus and CrearBarra look actions up through Accion, and
// QHash::value gives nullptr for an id that was never created.
AccionesMain::AccionesMain(QMainWindow* ventana) : QObject(ventana) {
  using I = IdAccion;
  // Each call gives the id, the object name, the caption with its & accelerator and an optional
  // hint. When the hint is omitted, no tooltip or status tip is set.
  Crear(I::AbrirBaseDatos, "Abrirbasededatos1", tr("Abrir &base de datos"), tr("Abrir base de datos"));
  Crear(I::NuevoProblema, "Nuevoproblema1", tr("&Nuevo problema ..."), tr("Nuevo problema"));
  Crear(I::AbrirProblema, "Abrirproblema1", tr("&Abrir problema ..."), tr("Abrir problema"));
  Crear(I::ImportarInstancia, "Importarinstanciaclasica1", tr("&Importar instancia clásica ..."),
        tr("Importar una instancia clásica (OR-Library, Taillard)"));
  Crear(I::GuardarProblema, "Guardarproblema1", tr("&Guardar problema"), tr("Guardar problema"));
  Crear(I::GuardarProblemaComo, "Guardarproblemacomo1", tr("Guardar problema &como ..."));
  Crear(I::Cerrar, "Cerrar1", tr("&Cerrar"), tr("Salir de la aplicación"));
  // The four actions captioned "&Vaciar" can only be told apart by their object names (Vaciar1 to
  // Vaciar4) and by the Herramientas submenu that CrearMenus puts them in.
  Crear(I::VaciarMaquinas, "Vaciar3", tr("&Vaciar"));
  Crear(I::GenerarMaquinas, "Generarmquinas1", tr("&Generar máquinas ..."));
  Crear(I::SeleccionarRegla, "Seleccionarregladesecuenciacin1",
        tr("&Seleccionar regla de secuenciación ..."), tr("Seleccionar regla de secuenciación"));
  Crear(I::VaciarPiezas, "Vaciar4", tr("&Vaciar"));
  Crear(I::GenerarPiezas, "Generarpiezas1", tr("&Generar piezas ..."));
  Crear(I::VaciarHojaRuta, "Vaciar1", tr("&Vaciar"));
  Crear(I::GenerarHojaRuta, "Generaraleatoriamente1", tr("&Generar aleatoriamente ..."));
  Crear(I::VaciarPedidos, "Vaciar2", tr("&Vaciar"));
  Crear(I::GenerarPedidos, "Generaraleatoriamente2", tr("&Generar aleatoriamente ..."));
  Crear(I::RecalcularCargas, "Recalcular1", tr("&Recalcular"), tr("Recalcular cargas"));
  Crear(I::RefrescarGantt, "Refrescar1", tr("&Refrescar"));
  Crear(I::Calcular, "Calcular1", tr("&Calcular"), tr("Calcular secuenciación"));
  Crear(I::InformacionCalculo, "Informacinsobreclculo1", tr("&Información sobre cálculo"));
  Crear(I::VerRepositorio, "Verrepositoriodeinformacin1",
        tr("&Ver repositorio de información"), tr("Ver repositorio de información"));
  Crear(I::CalcularTodasLasReglas, "Calculartodaslasreglas1", tr("Calcular &todas las reglas"));
  Crear(I::CompararReglas, "Compararreglas1", tr("Com&parar reglas ..."), tr("Comparar reglas"));
  Crear(I::HastaFecha, "Hastafecha1", tr("&Hasta fecha ..."), tr("Simulación hasta fecha ..."));
  Crear(I::EstadoBuffers, "Estadodebuffers1", tr("&Estado de buffers"));
  Crear(I::PasoAPaso, "Pasoapaso1", tr("&Paso a paso ..."),
        tr("Recorre una a una las decisiones de las reglas en el último cálculo"));
  Crear(I::Graficos, "Grficos1", tr("&Gráficos"), tr("Estadísticas gráficas"));
  // Crear returns the new action, so the F1 shortcut is set on it right away and no second lookup
  // is needed.
  Crear(I::GuiaDeUso, "Guiadeuso1", tr("&Guía de uso"))->setShortcut(QKeySequence(Qt::Key_F1));
  Crear(I::AcercaDe, "Acercade1", tr("&Acerca de ..."));
  // The action and its tool button both carry the object name TBGANTT. The action is checkable and
  // starts checked, so automatic refresh is on from the start.
  QAction* gantt = Crear(I::GanttAutomatico, "TBGANTT", tr("Gantt automático"),
                         tr("Activar para refrescar el gráfico de Gantt y recalcular cargas automáticamente"));
  gantt->setCheckable(true);
  gantt->setChecked(true);
  // Enabled only while there is a calculation summary to show.
  Accion(I::InformacionCalculo)->setEnabled(false);

  // The icons come from the window's current style, so they follow the platform look. The lambda
  // captures the window pointer and is used only inside this constructor.
  const auto icono = [ventana](QStyle::StandardPixmap p) { return ventana->style()->standardIcon(p); };
  Accion(I::Cerrar)->setIcon(icono(QStyle::SP_DialogCloseButton));
  // Only three icons are not style icons: the database and rule-comparison icons drawn by
  // IconosDibujados, and the program icon on the Gantt toggle.
  Accion(I::AbrirBaseDatos)->setIcon(IconosDibujados::BaseDatos());
  Accion(I::NuevoProblema)->setIcon(icono(QStyle::SP_FileIcon));
  Accion(I::AbrirProblema)->setIcon(icono(QStyle::SP_DialogOpenButton));
  Accion(I::GuardarProblema)->setIcon(icono(QStyle::SP_DialogSaveButton));
  Accion(I::RecalcularCargas)->setIcon(icono(QStyle::SP_BrowserReload));
  Accion(I::SeleccionarRegla)->setIcon(icono(QStyle::SP_FileDialogListView));
  Accion(I::Calcular)->setIcon(icono(QStyle::SP_MediaPlay));
  Accion(I::HastaFecha)->setIcon(icono(QStyle::SP_MediaSeekForward));
  Accion(I::VerRepositorio)->setIcon(icono(QStyle::SP_FileDialogContentsView));
  Accion(I::Graficos)->setIcon(icono(QStyle::SP_FileDialogDetailedView));
  Accion(I::CompararReglas)->setIcon(IconosDibujados::CompararReglas());
  gantt->setIcon(IconoVorsel::Icono());

  // The menu bar is filled before the tool bar is added. Both steps only read actions that already
  // exist in acciones_.
  CrearMenus(ventana);
  CrearBarra(ventana);
}

// Each action is a child of this object, so Qt deletes it along with AccionesMain. If an id is
// inserted twice, the hash keeps the later action, and the earlier one can no longer be reached
// through Accion.
QAction* AccionesMain::Crear(IdAccion id, const char* nombre, const QString& texto, const QString& pista) {
  auto* accion = new QAction(texto, this);
  accion->setObjectName(QString::fromLatin1(nombre));
  // The status tip repeats the hint in the window's status bar while the item is hovered. With an
  // empty hint, QAction shows its caption as the tooltip.
  if (!pista.isEmpty()) {
    accion->setToolTip(pista);
    accion->setStatusTip(pista);
  }
  acciones_.insert(id, accion);
  return accion;
}

void AccionesMain::CrearMenus(QMainWindow* ventana) {
  using I = IdAccion;
  QMenuBar* barra = ventana->menuBar();
  barra->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* principal = barra->addMenu(tr("&Principal"));
  principal->setObjectName(QStringLiteral("Principal1"));
  principal->addAction(Accion(I::AbrirBaseDatos));
  principal->addSeparator();
  principal->addAction(Accion(I::NuevoProblema));
  principal->addAction(Accion(I::AbrirProblema));
  // This submenu is created empty and kept in ejemplos_, so the window can fill it later. It sits
  // between "Abrir problema" and "Importar instancia clásica".
  ejemplos_ = principal->addMenu(tr("Abrir &ejemplo"));
  ejemplos_->setObjectName(QStringLiteral("Abrirejemplo1"));
  principal->addAction(Accion(I::ImportarInstancia));
  for (I id : {I::GuardarProblema, I::GuardarProblemaComo}) principal->addAction(Accion(id));
  principal->addSeparator();
  principal->addAction(Accion(I::Cerrar));

  QMenu* herramientas = barra->addMenu(tr("&Herramientas"));
  herramientas->setObjectName(QStringLiteral("Herramientas1"));
  // The lambda adds one submenu under Herramientas with the given object name, and adds the
  // actions in the order of the list.
  const auto submenu = [herramientas, this](const QString& titulo, const char* nombre,
                                            std::initializer_list<I> ids) {
    QMenu* m = herramientas->addMenu(titulo);
    m->setObjectName(QString::fromLatin1(nombre));
    for (I id : ids) m->addAction(Accion(id));
  };
  submenu(tr("&Máquinas"), "Mquinas1", {I::VaciarMaquinas, I::GenerarMaquinas, I::SeleccionarRegla});
  submenu(tr("&Piezas"), "Piezas1", {I::VaciarPiezas, I::GenerarPiezas});
  submenu(tr("&Hoja de Ruta"), "HojadeRuta1", {I::VaciarHojaRuta, I::GenerarHojaRuta});
  submenu(tr("P&edidos"), "Pedidos1", {I::VaciarPedidos, I::GenerarPedidos});
  submenu(tr("&Cargas"), "Cargas1", {I::RecalcularCargas});
  submenu(tr("&Gantt"), "Gantt1", {I::RefrescarGantt});

  // This menu is kept in secuenciacion_ so the window can react when it opens, through
  // MenuSecuenciacion.
  secuenciacion_ = barra->addMenu(tr("&Secuenciación"));
  secuenciacion_->setObjectName(QStringLiteral("Secuenciacin1"));
  // The entries appear in this order. "Información sobre cálculo" starts disabled because of the
  // constructor.
  for (I id : {I::Calcular, I::InformacionCalculo, I::VerRepositorio,
               I::CalcularTodasLasReglas, I::CompararReglas})
    secuenciacion_->addAction(Accion(id));

  QMenu* simulacion = barra->addMenu(tr("Si&mulación"));
  simulacion->setObjectName(QStringLiteral("Simulacin1"));
  simulacion->addAction(Accion(I::HastaFecha));
  simulacion->addAction(Accion(I::EstadoBuffers));
  simulacion->addAction(Accion(I::PasoAPaso));

  QMenu* estadisticas = barra->addMenu(tr("&Estadísticas"));
  estadisticas->setObjectName(QStringLiteral("Estadsticas1"));
  estadisticas->addAction(Accion(I::Graficos));

  QMenu* ayuda = barra->addMenu(tr("&Ayuda"));
  ayuda->setObjectName(QStringLiteral("Ayuda1"));
  ayuda->addAction(Accion(I::GuiaDeUso));
  ayuda->addAction(Accion(I::AcercaDe));
}

void AccionesMain::CrearBarra(QMainWindow* ventana) {
  using I = IdAccion;
  // The bar cannot be moved and draws its icons at 24 by 24 pixels.
  barra_ = ventana->addToolBar(tr("Barra de herramientas"));
  barra_->setObjectName(QStringLiteral("ToolBar1"));
  barra_->setMovable(false);
  barra_->setIconSize(QSize(24, 24));
  // Each entry pairs an action with the object name for its tool button. An entry whose nombre is
  // nullptr only adds a separator, and its id is never read.
  struct Boton {
    I id;
    const char* nombre;
  };
  // nullptr marks a separator.
  const Boton botones[] = {
      {I::Cerrar, "ToolButton1"},       {I::Cerrar, nullptr},
      {I::AbrirBaseDatos, "TBBDD"},   {I::Cerrar, nullptr},
      {I::NuevoProblema, "ToolButton37"}, {I::AbrirProblema, "ToolButton26"},
      {I::GuardarProblema, "ToolButton27"}, {I::Cerrar, nullptr},
      {I::RecalcularCargas, "ToolButton16"},  {I::Cerrar, nullptr},
      {I::SeleccionarRegla, "ToolButton45"}, {I::Calcular, "ToolButton18"},
      {I::HastaFecha, "ToolButton40"},  {I::Cerrar, nullptr},
      {I::VerRepositorio, "ToolButton44"}, {I::CompararReglas, "TBCompararReglas"},
      {I::Cerrar, nullptr},
      {I::Graficos, "ToolButton35"},     {I::Cerrar, nullptr},
      {I::GanttAutomatico, "TBGANTT"},
  };
  // Entries are added in array order, so the array fixes both the order of the buttons and where
  // the separators fall.
  for (const Boton& b : botones) {
    if (!b.nombre) {
      barra_->addSeparator();
      continue;
    }
    // widgetForAction returns a widget only once the action is on the bar, so the button is named
    // after addAction. Its name can differ from the action's own name (ToolButton18 for
    // Calcular1).
    barra_->addAction(Accion(b.id));
    barra_->widgetForAction(Accion(b.id))->setObjectName(QString::fromLatin1(b.nombre));
  }
}

// This returns nullptr for an action that was never put on the bar, such as GuardarProblemaComo.
QWidget* AccionesMain::BotonDe(IdAccion id) const { return barra_->widgetForAction(Accion(id)); }

}  // namespace vorsel
