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

AccionesMain::AccionesMain(QMainWindow* ventana) : QObject(ventana) {
  using I = IdAccion;
  Crear(I::Abrirbasededatos1, "Abrirbasededatos1", tr("Abrir &base de datos"), tr("Abrir base de datos"));
  Crear(I::Nuevoproblema1, "Nuevoproblema1", tr("&Nuevo problema ..."), tr("Nuevo problema"));
  Crear(I::Abrirproblema1, "Abrirproblema1", tr("&Abrir problema ..."), tr("Abrir problema"));
  Crear(I::ImportarInstancia, "Importarinstanciaclasica1", tr("&Importar instancia clásica ..."),
        tr("Importar una instancia clásica (OR-Library, Taillard)"));
  Crear(I::Guardarproblema1, "Guardarproblema1", tr("&Guardar problema"), tr("Guardar problema"));
  Crear(I::Guardarproblemacomo1, "Guardarproblemacomo1", tr("Guardar problema &como ..."));
  Crear(I::Cerrar1, "Cerrar1", tr("&Cerrar"), tr("Salir de la aplicación"));
  Crear(I::Vaciar3, "Vaciar3", tr("&Vaciar"));
  Crear(I::Generarmquinas1, "Generarmquinas1", tr("&Generar máquinas ..."));
  Crear(I::Seleccionarregladesecuenciacin1, "Seleccionarregladesecuenciacin1",
        tr("&Seleccionar regla de secuenciación ..."), tr("Seleccionar regla de secuenciación"));
  Crear(I::Vaciar4, "Vaciar4", tr("&Vaciar"));
  Crear(I::Generarpiezas1, "Generarpiezas1", tr("&Generar piezas ..."));
  Crear(I::Vaciar1, "Vaciar1", tr("&Vaciar"));
  Crear(I::Generaraleatoriamente1, "Generaraleatoriamente1", tr("&Generar aleatoriamente ..."));
  Crear(I::Vaciar2, "Vaciar2", tr("&Vaciar"));
  Crear(I::Generaraleatoriamente2, "Generaraleatoriamente2", tr("&Generar aleatoriamente ..."));
  Crear(I::Recalcular1, "Recalcular1", tr("&Recalcular"), tr("Recalcular cargas"));
  Crear(I::Refrescar1, "Refrescar1", tr("&Refrescar"));
  Crear(I::Calcular1, "Calcular1", tr("&Calcular"), tr("Calcular secuenciación"));
  Crear(I::Informacinsobreclculo1, "Informacinsobreclculo1", tr("&Información sobre cálculo"));
  Crear(I::Verrepositoriodeinformacin1, "Verrepositoriodeinformacin1",
        tr("&Ver repositorio de información"), tr("Ver repositorio de información"));
  Crear(I::Calculartodaslasreglas1, "Calculartodaslasreglas1", tr("Calcular &todas las reglas"));
  Crear(I::CompararReglas, "Compararreglas1", tr("Com&parar reglas ..."), tr("Comparar reglas"));
  Crear(I::Hastafecha1, "Hastafecha1", tr("&Hasta fecha ..."), tr("Simulación hasta fecha ..."));
  Crear(I::Estadodebuffers1, "Estadodebuffers1", tr("&Estado de buffers"));
  Crear(I::Grficos1, "Grficos1", tr("&Gráficos"), tr("Estadísticas gráficas"));
  Crear(I::Guiadeuso1, "Guiadeuso1", tr("&Guía de uso"))->setShortcut(QKeySequence(Qt::Key_F1));
  Crear(I::Acercade1, "Acercade1", tr("&Acerca de ..."));
  QAction* gantt = Crear(I::TBGANTT, "TBGANTT", tr("Gantt automático"),
                         tr("Activar para refrescar el gráfico de Gantt y recalcular cargas automáticamente"));
  gantt->setCheckable(true);
  gantt->setChecked(true);
  // Enabled only while there is a calculation summary to show.
  Accion(I::Informacinsobreclculo1)->setEnabled(false);

  const auto icono = [ventana](QStyle::StandardPixmap p) { return ventana->style()->standardIcon(p); };
  Accion(I::Cerrar1)->setIcon(icono(QStyle::SP_DialogCloseButton));
  Accion(I::Abrirbasededatos1)->setIcon(IconosDibujados::BaseDatos());
  Accion(I::Nuevoproblema1)->setIcon(icono(QStyle::SP_FileIcon));
  Accion(I::Abrirproblema1)->setIcon(icono(QStyle::SP_DialogOpenButton));
  Accion(I::Guardarproblema1)->setIcon(icono(QStyle::SP_DialogSaveButton));
  Accion(I::Recalcular1)->setIcon(icono(QStyle::SP_BrowserReload));
  Accion(I::Seleccionarregladesecuenciacin1)->setIcon(icono(QStyle::SP_FileDialogListView));
  Accion(I::Calcular1)->setIcon(icono(QStyle::SP_MediaPlay));
  Accion(I::Hastafecha1)->setIcon(icono(QStyle::SP_MediaSeekForward));
  Accion(I::Verrepositoriodeinformacin1)->setIcon(icono(QStyle::SP_FileDialogContentsView));
  Accion(I::Grficos1)->setIcon(icono(QStyle::SP_FileDialogDetailedView));
  Accion(I::CompararReglas)->setIcon(IconosDibujados::CompararReglas());
  gantt->setIcon(IconoVorsel::Icono());

  CrearMenus(ventana);
  CrearBarra(ventana);
}

QAction* AccionesMain::Crear(IdAccion id, const char* nombre, const QString& texto, const QString& pista) {
  auto* accion = new QAction(texto, this);
  accion->setObjectName(QString::fromLatin1(nombre));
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
  principal->addAction(Accion(I::Abrirbasededatos1));
  principal->addSeparator();
  principal->addAction(Accion(I::Nuevoproblema1));
  principal->addAction(Accion(I::Abrirproblema1));
  ejemplos_ = principal->addMenu(tr("Abrir &ejemplo"));
  ejemplos_->setObjectName(QStringLiteral("Abrirejemplo1"));
  principal->addAction(Accion(I::ImportarInstancia));
  for (I id : {I::Guardarproblema1, I::Guardarproblemacomo1}) principal->addAction(Accion(id));
  principal->addSeparator();
  principal->addAction(Accion(I::Cerrar1));

  QMenu* herramientas = barra->addMenu(tr("&Herramientas"));
  herramientas->setObjectName(QStringLiteral("Herramientas1"));
  const auto submenu = [herramientas, this](const QString& titulo, const char* nombre,
                                            std::initializer_list<I> ids) {
    QMenu* m = herramientas->addMenu(titulo);
    m->setObjectName(QString::fromLatin1(nombre));
    for (I id : ids) m->addAction(Accion(id));
  };
  submenu(tr("&Máquinas"), "Mquinas1", {I::Vaciar3, I::Generarmquinas1, I::Seleccionarregladesecuenciacin1});
  submenu(tr("&Piezas"), "Piezas1", {I::Vaciar4, I::Generarpiezas1});
  submenu(tr("&Hoja de Ruta"), "HojadeRuta1", {I::Vaciar1, I::Generaraleatoriamente1});
  submenu(tr("P&edidos"), "Pedidos1", {I::Vaciar2, I::Generaraleatoriamente2});
  submenu(tr("&Cargas"), "Cargas1", {I::Recalcular1});
  submenu(tr("&Gantt"), "Gantt1", {I::Refrescar1});

  secuenciacion_ = barra->addMenu(tr("&Secuenciación"));
  secuenciacion_->setObjectName(QStringLiteral("Secuenciacin1"));
  for (I id : {I::Calcular1, I::Informacinsobreclculo1, I::Verrepositoriodeinformacin1,
               I::Calculartodaslasreglas1, I::CompararReglas})
    secuenciacion_->addAction(Accion(id));

  QMenu* simulacion = barra->addMenu(tr("Si&mulación"));
  simulacion->setObjectName(QStringLiteral("Simulacin1"));
  simulacion->addAction(Accion(I::Hastafecha1));
  simulacion->addAction(Accion(I::Estadodebuffers1));

  QMenu* estadisticas = barra->addMenu(tr("&Estadísticas"));
  estadisticas->setObjectName(QStringLiteral("Estadsticas1"));
  estadisticas->addAction(Accion(I::Grficos1));

  QMenu* ayuda = barra->addMenu(tr("&Ayuda"));
  ayuda->setObjectName(QStringLiteral("Ayuda1"));
  ayuda->addAction(Accion(I::Guiadeuso1));
  ayuda->addAction(Accion(I::Acercade1));
}

void AccionesMain::CrearBarra(QMainWindow* ventana) {
  using I = IdAccion;
  barra_ = ventana->addToolBar(tr("Barra de herramientas"));
  barra_->setObjectName(QStringLiteral("ToolBar1"));
  barra_->setMovable(false);
  barra_->setIconSize(QSize(24, 24));
  struct Boton {
    I id;
    const char* nombre;
  };
  // nullptr marks a separator.
  const Boton botones[] = {
      {I::Cerrar1, "ToolButton1"},       {I::Cerrar1, nullptr},
      {I::Abrirbasededatos1, "TBBDD"},   {I::Cerrar1, nullptr},
      {I::Nuevoproblema1, "ToolButton37"}, {I::Abrirproblema1, "ToolButton26"},
      {I::Guardarproblema1, "ToolButton27"}, {I::Cerrar1, nullptr},
      {I::Recalcular1, "ToolButton16"},  {I::Cerrar1, nullptr},
      {I::Seleccionarregladesecuenciacin1, "ToolButton45"}, {I::Calcular1, "ToolButton18"},
      {I::Hastafecha1, "ToolButton40"},  {I::Cerrar1, nullptr},
      {I::Verrepositoriodeinformacin1, "ToolButton44"}, {I::CompararReglas, "TBCompararReglas"},
      {I::Cerrar1, nullptr},
      {I::Grficos1, "ToolButton35"},     {I::Cerrar1, nullptr},
      {I::TBGANTT, "TBGANTT"},
  };
  for (const Boton& b : botones) {
    if (!b.nombre) {
      barra_->addSeparator();
      continue;
    }
    barra_->addAction(Accion(b.id));
    barra_->widgetForAction(Accion(b.id))->setObjectName(QString::fromLatin1(b.nombre));
  }
}

QWidget* AccionesMain::BotonDe(IdAccion id) const { return barra_->widgetForAction(Accion(id)); }

}  // namespace vorsel
