// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FormMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include "about/IconoVorsel.h"
#include "db/Ajustes.h"
#include "db/BaseDatos.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "results/calculo/FormInfo.h"
#include "results/calculo/FormMemo.h"
#include "results/calculo/FormSelRegla.h"
#include "results/calculo/OrdenesComparacion.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/cargas/PanelCargas.h"
#include "results/gantt/PanelGantt.h"
#include "results/graficos/DialogosCompartidos.h"
#include "shell/AccionesMain.h"
#include "shell/Dialogos.h"
#include "shell/EjecutorOrdenes.h"
#include "shell/EnlaceDecisiones.h"
#include "shell/ErrorOrden.h"
#include "shell/IconosDibujados.h"
#include "files/CatalogoEjemplos.h"
#include "shell/MapaOrdenes.h"
#include "shell/OrdenesInstancia.h"
#include "shell/OrdenesMain.h"
#include "shell/PaginaCargas.h"
#include "shell/PaginaEventos.h"
#include "shell/PaginaGantt.h"
#include "shell/PaginaHojaRutaPorPieza.h"
#include "shell/PaginaRejilla.h"
#include "shell/RejillaDatos.h"
#include "shell/SelectorColor.h"

namespace vorsel {

namespace {

// The bare window title; MostrarFicheroProblema appends the problem file's name to it.
const QString kTitulo = QStringLiteral("Vorsel");

}  // namespace

// The order of the steps below follows what each object needs. The runner needs the models. The
// calculation windows need the shared chart dialogs. The actions must exist before PonerGantt
// captures one of them. The instance commands need the runner and the main commands. The pages
// read charts from calculo_. EnlaceDecisiones and the load-chart connections read the pages.
FormMain::FormMain(Dialogos& dialogos, DialogosCalculo& dialogosCalculo, QWidget* parent)
    : QMainWindow(parent),
      dialogos_(dialogos),
      modelos_(new ModelosDatos(this)),
      color_(std::make_unique<SelectorColor>(dialogos)),
      graficos_(std::make_unique<DialogosCompartidos>()) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(kTitulo);
  setWindowIcon(IconoVorsel::Icono());
  // Closing only hides the window; whoever created it destroys it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  ejecutor_ = new EjecutorOrdenes(dialogos, *modelos_, this);
  calculo_ = new VentanasCalculo(dialogosCalculo, *graficos_, modelos_, this);
  acciones_ = new AccionesMain(this);
  // The lambda keeps the action pointer and reads its checked state at every call, so toggling
  // "Gantt automático" takes effect at once.
  calculo_->PonerGantt([gantt = acciones_->Accion(IdAccion::GanttAutomatico)] { return gantt->isChecked(); });
  ordenes_ = new OrdenesMain(dialogos, *modelos_, *calculo_, *color_, this);
  instancia_ = new OrdenesInstancia(dialogos, *ejecutor_, *ordenes_, this);
  // The chart background buttons share the part colour button's dialog.
  graficos_->PonerElegirColor(this, [this](QWidget* padre) { return color_->Elegir(padre); });
  graficos_->PonerAvisar(this, [this](QWidget* padre, const QString& titulo, const QString& texto) {
    dialogos_.Advertencia(padre, titulo, texto);
  });
  CrearPaginas();
  ConectarRejillas();
  // Must come after CrearPaginas, since it connects to the event log's grid and the Gantt page's
  // chart.
  decisiones_ = EnlaceDecisiones::Instalar(*this, &calculo_->Estado());
  MapaOrdenes::Conectar(*this);
  connect(ordenes_, &OrdenesMain::ficheroProblemaCambiado, this, &FormMain::MostrarFicheroProblema);
  connect(calculo_, &VentanasCalculo::irAlPrimerRegistro, this, &FormMain::IrAlPrimerRegistro);
  // Filling a load chart walks its query to the end, where its grid stays.
  connect(calculo_, &VentanasCalculo::graficoPiezasRelleno, cargas_->CargaPorPieza()->Rejilla(),
          &RejillaDatos::IrAlUltimo);
  connect(calculo_, &VentanasCalculo::graficoMaquinasRelleno, cargas_->CargaMaqPorMaq()->Rejilla(),
          &RejillaDatos::IrAlUltimo);
  // The task grid follows the task under the mouse, or clicked, on the chart.
  connect(calculo_->Gantt(), &PanelGantt::tareaElegida, gantt_, &PaginaGantt::MuestraTarea);
  // The comparison window names the problem file.
  calculo_->Comparacion().PonerNombreProblema([this] { return ordenes_->FicheroProblema(); });
  // The enabled state of "Información sobre cálculo" is worked out each time the menu opens, not
  // kept up to date.
  connect(acciones_->MenuSecuenciacion(), &QMenu::aboutToShow, this, &FormMain::ActualizarInformacion);
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  InicializaVariables();
}

FormMain::~FormMain() {
  // The grids go before the models they show, and no page change reaches
  // a window that is being destroyed.
  disconnect(paginas_, nullptr, this, nullptr);
  delete paginas_;
}

void FormMain::InicializaVariables() {
  ordenes_->PonerFicheroProblema(QString());
  // The next calculation is numbered from 1 again.
  calculo_->Estado().numExperimento = 0;
}

void FormMain::MostrarFicheroProblema(const QString& ruta) {
  // Where "Guardar problema" will write.
  setWindowTitle(ruta.isEmpty() ? kTitulo : kTitulo + QStringLiteral(" - ") + QFileInfo(ruta).fileName());
}

PaginaRejilla* FormMain::PaginaTabla(const QString& rejilla, const char* botones[3]) {
  // The grid's object name picks the table. Any name other than DBGrid2, DBGrid3 or DBGrid6 (here
  // DBGrid7) gets the orders.
  ModeloTabla* modelo = rejilla == QLatin1String("DBGrid2")   ? modelos_->Maquinas()
                        : rejilla == QLatin1String("DBGrid3") ? modelos_->Piezas()
                        : rejilla == QLatin1String("DBGrid6") ? modelos_->HojaRuta()
                                                              : modelos_->Pedidos();
  // The three names are the up, down and delete buttons of the page's panel. Every table page
  // shares the same pop-up menu name.
  return new PaginaRejilla(rejilla, modelo,
                           {QString::fromLatin1(botones[0]), QString::fromLatin1(botones[1]),
                            QString::fromLatin1(botones[2])},
                           QStringLiteral("PopupMenuTablas"), paginas_);
}

void FormMain::CrearPaginas() {
  paginas_ = new QTabWidget(this);
  paginas_->setObjectName(QStringLiteral("PageControl1"));
  setCentralWidget(paginas_);
  const char* maquinas[3] = {"SBArribaMaq", "SBAbajoMaq", "SpeedButton2"};
  const char* piezas[3] = {"SBArribaPieza", "SBAbajoPiezas", "SBBorrarPiezas"};
  const char* hojasRuta[3] = {"SpeedButton8", "SpeedButton9", "SpeedButton10"};
  const char* pedidos[3] = {"SpeedButton15", "SpeedButton16", "SpeedButton17"};
  maquinas_ = PaginaTabla(QStringLiteral("DBGrid2"), maquinas);
  piezas_ = PaginaTabla(QStringLiteral("DBGrid3"), piezas);
  // Only the parts page gets this fourth button.
  colorPieza_ = piezas_->Panel()->AnadirBoton(QStringLiteral("SpeedButton1"), tr("Color de la pieza en el GANTT"),
                                              IconosDibujados::Colores());
  hojasRuta_ = PaginaTabla(QStringLiteral("DBGrid6"), hojasRuta);
  pedidos_ = PaginaTabla(QStringLiteral("DBGrid7"), pedidos);
  rutaPieza_ = new PaginaHojaRutaPorPieza(*modelos_, paginas_);
  cargas_ = new PaginaCargas(*modelos_, calculo_->GraficoPiezas(), calculo_->GraficoMaquinas(), paginas_);
  eventos_ = new PaginaEventos(*modelos_, paginas_);
  gantt_ = new PaginaGantt(*modelos_, calculo_->Gantt(), paginas_);
  // The tabs are added in the order of the Pagina enum, because setCurrentIndex and the switch in
  // RefrescarPagina use the enum values as tab indexes.
  paginas_->addTab(maquinas_, tr("Maquinas"));
  paginas_->addTab(piezas_, tr("Piezas"));
  paginas_->addTab(rutaPieza_, tr("Hoja de Ruta por Pieza"));
  paginas_->addTab(hojasRuta_, tr("Hojas de Ruta"));
  paginas_->addTab(pedidos_, tr("Pedidos"));
  paginas_->addTab(cargas_, tr("Cargas"));
  paginas_->addTab(eventos_, tr("Registro de eventos"));
  paginas_->addTab(gantt_, tr("Gantt"));
  paginas_->setCurrentIndex(Maquinas);
  // Connected only after the tabs are filled, so adding the first tab does not already call
  // AlCambiarPagina.
  connect(paginas_, &QTabWidget::currentChanged, this, &FormMain::AlCambiarPagina);
}

void FormMain::ConectarRejillas() {
  // A text refused while editing is shown once the edit event is over.
  const auto avisar = [this](const QString& mensaje) { ejecutor_->AvisoEntrada(mensaje); };
  // Every table model's refused input goes through the runner's deferred notice, like the grids'
  // own errors below.
  for (ModeloTabla* t : modelos_->Tablas()) connect(t, &ModeloTabla::errorEntrada, this, avisar);
  connect(rutaPieza_, &PaginaHojaRutaPorPieza::errorDatos, this, avisar);
  const QString ayuda = tr("Flecha abajo en la última fila o Insert: fila nueva. "
                           "Esc: descartar los cambios de la fila.");
  for (RejillaDatos* rejilla : Rejillas()) {
    connect(rejilla, &RejillaDatos::errorDatos, this, avisar);
    // Only grids backed by a table get the editing help in the status bar.
    if (rejilla->Tabla()) rejilla->setStatusTip(ayuda);
  }
  // The two grids on the parts share their cursor, as they show one dataset.
  const auto seguir = [](RejillaDatos* origen, RejillaDatos* destino) {
    connect(origen->selectionModel(), &QItemSelectionModel::currentRowChanged, destino,
            [destino](const QModelIndex& actual) {
              // The row check ends the echo: moving destino fires its own currentRowChanged back
              // to origen, which is already on that row and stops.
              if (!actual.isValid() || destino->currentIndex().row() == actual.row()) return;
              // Keeps destino's own column; with no current index (column -1) it uses column 0.
              const int columna = qMax(0, destino->currentIndex().column());
              destino->setCurrentIndex(destino->model()->index(actual.row(), columna));
            });
  };
  seguir(piezas_->Rejilla(), rutaPieza_->Superior()->Rejilla());
  seguir(rutaPieza_->Superior()->Rejilla(), piezas_->Rejilla());
}

// Null when no grid has that object name.
RejillaDatos* FormMain::Rejilla(const QString& nombre) const { return findChild<RejillaDatos*>(nombre); }

QList<RejillaDatos*> FormMain::Rejillas() const { return findChildren<RejillaDatos*>(); }

QDialog* FormMain::FormSelRegla() const { return calculo_->SelRegla(); }

QDialog* FormMain::FormInfo() const { return calculo_->Info(); }

QDialog* FormMain::FormMemo() const { return calculo_->Memo(); }

void FormMain::ActualizarInformacion() {
  acciones_->Accion(IdAccion::InformacionCalculo)->setEnabled(calculo_->HayInformeCalculo());
}

void FormMain::IrAlPrimerRegistro() {
  for (RejillaDatos* rejilla : Rejillas()) rejilla->IrAlPrimero();
}

bool FormMain::Arrancar(const QString& carpetaPrograma, const QString& carpetaTrabajo) {
  return Arrancar(Ubicaciones::DelPrograma(carpetaPrograma, carpetaTrabajo));
}

bool FormMain::Arrancar(const Ubicaciones& donde) {
  ordenes_->PonerCarpetaTrabajo(donde.CarpetaEscritura());
  const QString ejemplos = CatalogoEjemplos::Carpeta(donde.programa);
  instancia_->LlenarMenuEjemplos(acciones_->MenuEjemplos(), ejemplos);
  // A user's first start of the installed program opens the first example.
  const ResultadoInicio inicio =
      Ajustes::AbrirBaseDatosInicial(donde, [&ejemplos](const QString& ruta, QString* error) {
        return CatalogoEjemplos::CrearBaseDatos(ruta, ejemplos, error);
      });
  // Without an open database the models are closed, so no grid shows stale tables.
  if (!inicio.abierta) modelos_->Cerrar();
  // Installed, a database that is no longer there is reported and the
  // program goes on with the user's default one.
  if (!inicio.error.isEmpty()) dialogos_.ErrorBaseDatos(this, inicio.error);
  if (inicio.abierta) {
    // Reopening runs as a command, so a failure shows its message box and start-up goes on. The
    // returned flag is not used.
    ejecutor_->Ejecutar([this] {
      QString error;
      ErrorOrden::Comprobar(modelos_->ReabrirTablas(&error), error);
      ordenes_->RecalculaCargas();
    });
    // The settings notice stays in the status bar for 10 seconds.
    if (!inicio.avisoAjustes.isEmpty()) statusBar()->showMessage(inicio.avisoAjustes, 10000);
  }
  calculo_->SincronizaGantt();
  paginas_->setCurrentIndex(Maquinas);
  return inicio.abierta;
}

void FormMain::AlCambiarPagina(int pagina) {
  // Set while jumping back below: that setCurrentIndex emits currentChanged again, and the guard
  // keeps it from trying to store the row a second time.
  if (volviendo_) return;
  QString error;
  if (!ejecutor_->GuardarLoEscrito(&error)) {
    // A row that cannot be stored keeps its page in front.
    volviendo_ = true;
    paginas_->setCurrentIndex(paginaAnterior_);
    volviendo_ = false;
    // Deferred through AvisoEntrada, so the message box opens after the tab change has been
    // handled.
    ejecutor_->AvisoEntrada(error);
    return;
  }
  // Updated only when the change succeeds, so a later refusal returns to the last page that was
  // really left.
  paginaAnterior_ = pagina;
  RefrescarPagina(pagina);
}

void FormMain::RefrescarPagina(int pagina) {
  // With no database there is nothing to query.
  if (!BaseDatos::EstaAbierta()) return;
  // Another grid may have changed the rows or the codes a lookup shows.
  const auto refrescar = [this](RejillaDatos* rejilla) {
    const QModelIndex actual = rejilla->currentIndex();
    QString error;
    // A failed query is reported, but the cursor is still put back below.
    if (!rejilla->Tabla()->Seleccionar(&error)) ejecutor_->MostrarError(error);
    const int n = rejilla->model()->rowCount();
    // Keeps the row and column, cut to the new last row. For example, row 9 with 5 rows left goes
    // to row 4. An empty result leaves the cursor alone.
    if (actual.isValid() && n > 0)
      rejilla->setCurrentIndex(rejilla->model()->index(qMin(actual.row(), n - 1), actual.column()));
  };
  switch (pagina) {
    case Maquinas:
      refrescar(maquinas_->Rejilla());
      break;
    case Piezas:
      refrescar(piezas_->Rejilla());
      break;
    case HojaRutaPorPieza:
      // The upper grid shows the parts through a read-only proxy.
      refrescar(piezas_->Rejilla());
      refrescar(rutaPieza_->Inferior()->Rejilla());
      break;
    case HojasRuta:
      refrescar(hojasRuta_->Rejilla());
      break;
    case Pedidos:
      refrescar(pedidos_->Rejilla());
      break;
    case Gantt:
      refrescar(gantt_->Rejilla());
      break;
    // The load and event log pages are not requeried when they are shown.
    default:
      break;
  }
}

void FormMain::closeEvent(QCloseEvent* evento) {
  // Closing is a command too: refused while another runs (the run over all
  // rules lets the window answer between rules), and a row that cannot be
  // stored keeps the window open with its message. It never asks anything.
  if (ejecutor_->Ejecutar([] { BaseDatos::Cerrar(); }))
    evento->accept();
  else
    evento->ignore();
}

}  // namespace vorsel
