// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FormMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "about/AboutBox.h"
#include "about/IconoVorsel.h"
#include "about/VentanaGuia.h"
#include "db/Ajustes.h"
#include "db/BaseDatos.h"
#include "db/modelos/ModeloTabla.h"
#include "db/modelos/ModelosDatos.h"
#include "shell/AccionesMain.h"
#include "shell/CursorEspera.h"
#include "shell/Dialogos.h"
#include "shell/EjecutorOrdenes.h"
#include "shell/ErrorOrden.h"
#include "shell/IconosDibujados.h"
#include "files/CatalogoEjemplos.h"
#include "shell/OrdenesCalculo.h"
#include "shell/OrdenesInstancia.h"
#include "shell/OrdenesMain.h"
#include "shell/PaginaCargas.h"
#include "shell/PaginaEventos.h"
#include "shell/PaginaGantt.h"
#include "shell/PaginaHojaRutaPorPieza.h"
#include "shell/PaginaRejilla.h"
#include "shell/RejillaDatos.h"
#include "shell/SelectorColor.h"
#include "shell/VentanaProvisional.h"
#include "results/estadisticas/TFormEstadisticasGraf.h"
#include "results/graficos/DialogosCompartidos.h"

namespace vorsel {

FormMain::FormMain(Dialogos& dialogos, QWidget* parent)
    : QMainWindow(parent),
      dialogos_(dialogos),
      modelos_(new ModelosDatos(this)),
      color_(std::make_unique<SelectorColor>(dialogos)),
      ejecutor_(std::make_unique<EjecutorOrdenes>(dialogos, *modelos_, this)),
      calculo_(std::make_unique<OrdenesCalculo>()) {
  setObjectName(QStringLiteral("FormMain"));
  setWindowTitle(QStringLiteral("Vorsel"));
  setWindowIcon(IconoVorsel::Icono());
  setAttribute(Qt::WA_DeleteOnClose, false);
  acciones_ = new AccionesMain(this);
  ordenes_ = new OrdenesMain(dialogos, *modelos_, *ejecutor_, *color_, this);
  ordenes_->PonerCalculo(calculo_.get());
  instancia_ = new OrdenesInstancia(dialogos, *modelos_, *ejecutor_, *ordenes_, this);
  // The chart background buttons share the part colour button's dialog.
  DialogosCompartidos::Instancia()->PonerElegirColor(
      this, [this](QWidget* padre) { return color_->Elegir(padre); });
  CrearPaginas();
  ConectarAcciones();
  ConectarRejillas();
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
}

PaginaRejilla* FormMain::PaginaTabla(const QString& rejilla, const char* botones[3]) {
  ModeloTabla* modelo = nullptr;
  for (ModeloTabla* t : modelos_->Tablas()) {
    const bool esta = (rejilla == QLatin1String("DBGrid2") && t == modelos_->Maquinas()) ||
                      (rejilla == QLatin1String("DBGrid3") && t == modelos_->Piezas()) ||
                      (rejilla == QLatin1String("DBGrid6") && t == modelos_->HojaRuta()) ||
                      (rejilla == QLatin1String("DBGrid7") && t == modelos_->Pedidos());
    if (esta) modelo = t;
  }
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
  PaginaRejilla* paginaPiezas = PaginaTabla(QStringLiteral("DBGrid3"), piezas);
  QToolButton* color = paginaPiezas->Panel()->AnadirBoton(
      QStringLiteral("SpeedButton1"), tr("Color de la pieza en el GANTT"),
      IconosDibujados::Colores());
  connect(color, &QToolButton::clicked, this,
          [this, paginaPiezas] { ordenes_->ColorPieza(paginaPiezas->Rejilla()); });
  rutaPieza_ = new PaginaHojaRutaPorPieza(*modelos_, paginas_);
  cargas_ = new PaginaCargas(*modelos_, paginas_);
  eventos_ = new PaginaEventos(*modelos_, paginas_);
  gantt_ = new PaginaGantt(*modelos_, paginas_);
  paginas_->addTab(PaginaTabla(QStringLiteral("DBGrid2"), maquinas), tr("Maquinas"));
  paginas_->addTab(paginaPiezas, tr("Piezas"));
  paginas_->addTab(rutaPieza_, tr("Hoja de Ruta por Pieza"));
  paginas_->addTab(PaginaTabla(QStringLiteral("DBGrid6"), hojasRuta), tr("Hojas de Ruta"));
  paginas_->addTab(PaginaTabla(QStringLiteral("DBGrid7"), pedidos), tr("Pedidos"));
  paginas_->addTab(cargas_, tr("Cargas"));
  paginas_->addTab(eventos_, tr("Registro de eventos"));
  paginas_->addTab(gantt_, tr("Gantt"));
  paginas_->setCurrentIndex(Maquinas);
  connect(paginas_, &QTabWidget::currentChanged, this, &FormMain::AlCambiarPagina);
}

void FormMain::ConectarAcciones() {
  using I = IdAccion;
  const auto al = [this](I id, auto&& orden) {
    connect(acciones_->Accion(id), &QAction::triggered, this, std::forward<decltype(orden)>(orden));
  };
  al(I::Abrirbasededatos1, [this] { ordenes_->ElegirBaseDatos(); });
  al(I::Nuevoproblema1, [this] { ordenes_->NuevoProblema(); });
  al(I::Abrirproblema1, [this] { ordenes_->AbrirProblema(); });
  al(I::ImportarInstancia, [this] { instancia_->ImportarInstancia(); });
  al(I::Guardarproblema1, [this] { ordenes_->GuardarProblema(); });
  al(I::Guardarproblemacomo1, [this] { ordenes_->GuardarProblemaComo(); });
  al(I::Cerrar1, [this] { close(); });
  al(I::Vaciar3, [this] { ordenes_->Vaciar(Vaciado::Maquinas); });
  al(I::Vaciar4, [this] { ordenes_->Vaciar(Vaciado::Piezas); });
  al(I::Vaciar1, [this] { ordenes_->Vaciar(Vaciado::HojaRuta); });
  al(I::Vaciar2, [this] { ordenes_->Vaciar(Vaciado::Pedidos); });
  al(I::Recalcular1, [this] { ordenes_->RecalculaCargas(); });
  al(I::Calcular1, [this] { Pendiente(calculo_->Calcular()); });
  al(I::Informacinsobreclculo1, [this] { Pendiente(calculo_->InformacionCalculo()); });
  al(I::Verrepositoriodeinformacin1, [this] { Pendiente(calculo_->VerRepositorio()); });
  al(I::Calculartodaslasreglas1, [this] { Pendiente(calculo_->CalcularTodasLasReglas()); });
  al(I::CompararReglas, [this] { Pendiente(calculo_->CompararReglas()); });
  al(I::Seleccionarregladesecuenciacin1, [this] { Pendiente(calculo_->SeleccionarRegla()); });
  al(I::Hastafecha1, [this] { Pendiente(calculo_->HastaFecha()); });
  al(I::Estadodebuffers1, [this] { Pendiente(calculo_->EstadoBuffers()); });
  al(I::Grficos1, [this] {
    if (!calculo_->Graficos()) TFormEstadisticasGraf::Abrir(this);
  });
  al(I::Generarmquinas1, [this] { ordenes_->Generar(Generador::Maquinas); });
  al(I::Generarpiezas1, [this] { ordenes_->Generar(Generador::Piezas); });
  al(I::Generaraleatoriamente1, [this] { ordenes_->Generar(Generador::HojaRuta); });
  al(I::Generaraleatoriamente2, [this] { ordenes_->Generar(Generador::Pedidos); });
  al(I::Refrescar1, [this] { Pendiente(calculo_->RefrescarGantt()); });
  al(I::Guiadeuso1, [this] { VentanaGuia::Mostrar(this); });
  al(I::Acercade1, [this] {
    AboutBox caja(this);
    caja.exec();
  });
  connect(acciones_->MenuSecuenciacion(), &QMenu::aboutToShow, this, &FormMain::ActualizarInformacion);
  connect(eventos_, &PaginaEventos::ordenSolicitado, ordenes_, &OrdenesMain::OrdenarEventos);
}

void FormMain::ConectarRejillas() {
  const auto mostrar = [this](const QString& mensaje) { ejecutor_->MostrarError(mensaje); };
  for (ModeloTabla* t : modelos_->Tablas())
    connect(t, &ModeloTabla::errorEntrada, this, mostrar, Qt::QueuedConnection);
  connect(rutaPieza_, &PaginaHojaRutaPorPieza::errorDatos, this, mostrar, Qt::QueuedConnection);
  const QString ayuda = tr("Flecha abajo en la última fila o Insert: fila nueva. "
                           "Esc: descartar los cambios de la fila.");
  for (RejillaDatos* rejilla : findChildren<RejillaDatos*>()) {
    connect(rejilla, &RejillaDatos::errorDatos, this, mostrar, Qt::QueuedConnection);
    connect(rejilla, &RejillaDatos::exportarSolicitado, this, [this, rejilla] { ordenes_->Exportar(rejilla); });
    if (rejilla->Tabla()) rejilla->setStatusTip(ayuda);
  }
  for (PaginaRejilla* pagina : findChildren<PaginaRejilla*>()) {
    if (!pagina->Panel()->Borrar()) continue;
    connect(pagina->Panel(), &PanelRegistros::borrarPulsado, this,
            [this, pagina] { ordenes_->BorrarRegistro(pagina->Rejilla()); });
  }
  // The task grid has no record buttons; Ctrl+Delete deletes there too.
  RejillaDatos* tareas = gantt_->Rejilla();
  connect(tareas, &RejillaDatos::borrarSolicitado, this, [this, tareas] { ordenes_->BorrarRegistro(tareas); });
  // The two grids on the parts share their cursor, as they show one dataset.
  RejillaDatos* a = Rejilla(QStringLiteral("DBGrid3"));
  RejillaDatos* b = Rejilla(QStringLiteral("DBGrid4"));
  const auto seguir = [](RejillaDatos* origen, RejillaDatos* destino) {
    connect(origen->selectionModel(), &QItemSelectionModel::currentRowChanged, destino,
            [destino](const QModelIndex& actual) {
              if (!actual.isValid() || destino->currentIndex().row() == actual.row()) return;
              const int columna = qMax(0, destino->currentIndex().column());
              destino->setCurrentIndex(destino->model()->index(actual.row(), columna));
            });
  };
  seguir(a, b);
  seguir(b, a);
}

RejillaDatos* FormMain::Rejilla(const QString& nombre) const {
  return findChild<RejillaDatos*>(nombre);
}

void FormMain::PonerOrdenesCalculo(std::unique_ptr<OrdenesCalculo> ordenes) {
  calculo_ = ordenes ? std::move(ordenes) : std::make_unique<OrdenesCalculo>();
  ordenes_->PonerCalculo(calculo_.get());
}

void FormMain::PonerVentanasResidentes(QDialog* selRegla, QDialog* info, QDialog* memo) {
  for (auto [actual, nueva] : {std::pair{&formSelRegla_, selRegla}, std::pair{&formInfo_, info},
                               std::pair{&formMemo_, memo}}) {
    if (*actual == nueva) continue;
    delete *actual;
    *actual = nueva;
  }
}

void FormMain::Pendiente(bool disponible) {
  if (!disponible) statusBar()->showMessage(tr("Esta orden todavía no está disponible."), 5000);
}

void FormMain::ActualizarInformacion() {
  acciones_->Accion(IdAccion::Informacinsobreclculo1)->setEnabled(calculo_->HayInformeCalculo());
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
  if (!inicio.abierta) modelos_->Cerrar();
  // Installed, a database that is no longer there is reported and the
  // program goes on with the user's default one.
  if (!inicio.error.isEmpty()) dialogos_.ErrorBaseDatos(this, inicio.error);
  if (inicio.abierta) {
    ejecutor_->Ejecutar([this] {
      CursorEspera espera;
      QString error;
      ErrorOrden::Comprobar(modelos_->ReabrirTablas(&error), error);
      ordenes_->RecalculaCargasSinEjecutor();
    });
    if (!inicio.avisoAjustes.isEmpty()) statusBar()->showMessage(inicio.avisoAjustes, 10000);
  }
  PonerVentanasResidentes(
      new VentanaProvisional(QStringLiteral("FormSelRegla"), tr("Selección"), this),
      new VentanaProvisional(QStringLiteral("FormInfo"), tr("Información sobre cálculos"), this),
      new VentanaProvisional(QStringLiteral("FormMemo"), tr("Repositorio de información"), this));
  paginas_->setCurrentIndex(Maquinas);
  return inicio.abierta;
}

void FormMain::AlCambiarPagina(int pagina) {
  if (volviendo_) return;
  QString error;
  if (!modelos_->GuardarPendientes(&error)) {
    // A row that cannot be stored keeps its page in front.
    volviendo_ = true;
    paginas_->setCurrentIndex(paginaAnterior_);
    volviendo_ = false;
    QTimer::singleShot(0, this, [this, error] { ejecutor_->MostrarError(error); });
    return;
  }
  paginaAnterior_ = pagina;
  RefrescarPagina(pagina);
}

void FormMain::RefrescarPagina(int pagina) {
  if (!BaseDatos::EstaAbierta()) return;
  // Another grid may have changed the rows or the codes a lookup shows.
  const auto refrescar = [this](RejillaDatos* rejilla, ModeloTabla* tabla) {
    const QModelIndex actual = rejilla->currentIndex();
    QString error;
    if (!tabla->Seleccionar(&error)) ejecutor_->MostrarError(error);
    const int n = rejilla->model()->rowCount();
    if (actual.isValid() && n > 0)
      rejilla->setCurrentIndex(rejilla->model()->index(qMin(actual.row(), n - 1), actual.column()));
  };
  switch (pagina) {
    case Maquinas:
      refrescar(Rejilla(QStringLiteral("DBGrid2")), modelos_->Maquinas());
      break;
    case Piezas:
      refrescar(Rejilla(QStringLiteral("DBGrid3")), modelos_->Piezas());
      break;
    case HojaRutaPorPieza:
      refrescar(Rejilla(QStringLiteral("DBGrid4")), modelos_->Piezas());
      refrescar(Rejilla(QStringLiteral("DBGrid5")), modelos_->HojaRutaSlv());
      break;
    case HojasRuta:
      refrescar(Rejilla(QStringLiteral("DBGrid6")), modelos_->HojaRuta());
      break;
    case Pedidos:
      refrescar(Rejilla(QStringLiteral("DBGrid7")), modelos_->Pedidos());
      break;
    case Gantt:
      refrescar(Rejilla(QStringLiteral("DBGrid1")), modelos_->ProgTareas());
      break;
    default:
      break;
  }
}

void FormMain::closeEvent(QCloseEvent* evento) {
  QString error;
  if (BaseDatos::EstaAbierta() && !modelos_->GuardarPendientes(&error)) {
    // Closing never asks; but a row that cannot be stored is not thrown away
    // without a word.
    evento->ignore();
    ejecutor_->MostrarError(error);
    return;
  }
  BaseDatos::Cerrar();
  evento->accept();
}

}  // namespace vorsel
