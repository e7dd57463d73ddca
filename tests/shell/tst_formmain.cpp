// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start-up, opening databases, the menu and tool-bar map,
// emptying, the grids (routing of a part, lookups, texts that do not
// convert), the event log sort, text export, problem files and the part
// colour.
#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "BaseDatosPrueba.h"
#include "DialogosPrueba.h"
#include "ProgramaPrueba.h"
#include "db/Ajustes.h"
#include "db/Consultas.h"
#include "db/Esquema.h"
#include "modelos/ModeloConsultaPaginada.h"
#include "modelos/ModeloResultado.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "shell/AccionesMain.h"
#include "shell/BarraOrdenEventos.h"
#include "shell/FormMain.h"
#include "results/graficos/Grafico.h"
#include "shell/Programa.h"
#include "results/calculo/VentanasCalculo.h"
#include "shell/OrdenesMain.h"
#include "shell/PaginaEventos.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosCalculoPrueba;
using vorsel::prueba::DialogosPrueba;
using vorsel::prueba::ProgramaPrueba;

namespace {

/// A small problem: three machines (one without rule), three parts, a
/// routing, two orders and some events and tasks.
bool LlenarProblema() {
  return BaseDatosPrueba::Maquina("M1", "Torno", 2) && BaseDatosPrueba::Maquina("M2", "Fresa", QVariant()) &&
         BaseDatosPrueba::Maquina("M3", "Taladro", 4) && BaseDatosPrueba::Pieza("P1", "Eje", 255) &&
         BaseDatosPrueba::Pieza("P'2", "Brida", 0) && BaseDatosPrueba::Pieza("P3", "Tapa", 0) &&
         BaseDatosPrueba::Fase("P1", "M1", 10, 10, 1) && BaseDatosPrueba::Fase("P1", "M2", 20, 0, 2) &&
         BaseDatosPrueba::Fase("P'2", "M1", 10, 5, 2) && BaseDatosPrueba::Pedido("P1", 5, 39521.25, 39523) &&
         BaseDatosPrueba::Pedido("P'2", 5, 39521.5, 39524) &&
         BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Maquinas SET NMaq = rowid")) &&
         BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Piezas SET NPieza = rowid")) &&
         BaseDatosPrueba::Ejecutar(QStringLiteral(
             "INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) VALUES "
             "(3414614400000, 1, 1, 10, 1, 1, 1), (3414614400000, 1, 1, 10, 2, 1, 1), "
             "(3414615300000, 1, 1, 10, 3, 1, 1), (3414632400000, 2, 1, 10, 1, 0, 2)")) &&
         BaseDatosPrueba::Ejecutar(QStringLiteral(
             "INSERT INTO ProgTareas (NMaq, CodMaquina, CodPieza, Inicio, Fin, ColorPieza, IdPedido) "
             "VALUES (1, 'M1', 'P1', 3414614400000, 3414615300000, 255, 1)"));
}

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Escribir(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

/// Types texto into a cell through its editor and presses Enter.
void Teclear(RejillaDatos* rejilla, const QModelIndex& celda, const QString& texto) {
  rejilla->setCurrentIndex(celda);
  rejilla->edit(celda);
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : rejilla->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  QVERIFY(editor);
  editor->selectAll();
  QTest::keyClicks(editor, texto);
  QTest::keyClick(editor, Qt::Key_Return);
}

}  // namespace

class PruebaFormMain : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void arranqueSinAjustes();
  void arranqueQueFalla_data();
  void arranqueQueFalla();
  void abrirOtraBaseDatos_data();
  void abrirOtraBaseDatos();
  void mapaDeMenus_data();
  void mapaDeMenus();
  void barraDeHerramientas();
  void informacionSobreCalculo();
  void paginasYRejillas();
  void vaciar_data();
  void vaciar();
  void botonesDeRegistro();
  void insertarEnRutaDePieza();
  void filaDeRutaNoValida();
  void listaDeReglas();
  void textoQueNoConvierteEnRejilla();
  void botonesDeOrden_data();
  void botonesDeOrden();
  void menuExportar_data();
  void menuExportar();
  void exportarRejilla_data();
  void exportarRejilla();
  void guardarProblema();
  void abrirProblema_data();
  void abrirProblema();
  void colorDePieza();
  void errorDeOrden();
  void cerrarConFilaNoValida();
  void paginaQueNoSePuedeLeer();

 private:
  /// Creates Vorsel.abs in the program folder with the small problem and
  /// starts the window on it.
  void Arrancar(bool llenar = true);
  RejillaDatos* Rejilla(const char* nombre) const;
  void Accion(IdAccion id) const;

  std::unique_ptr<QTemporaryDir> carpetaPrograma_;
  std::unique_ptr<QTemporaryDir> trabajo_;
  std::unique_ptr<ProgramaPrueba> prueba_;
  DialogosPrueba* dialogos_ = nullptr;
  DialogosCalculoPrueba* dialogosCalculo_ = nullptr;
  Programa* programa_ = nullptr;
  FormMain* ventana_ = nullptr;
};

void PruebaFormMain::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  carpetaPrograma_ = std::make_unique<QTemporaryDir>();
  trabajo_ = std::make_unique<QTemporaryDir>();
  prueba_ = std::make_unique<ProgramaPrueba>();
  dialogos_ = &prueba_->dialogos;
  dialogosCalculo_ = &prueba_->dialogosCalculo;
  programa_ = &prueba_->programa;
  ventana_ = &prueba_->Ventana();
}

void PruebaFormMain::cleanup() {
  prueba_.reset();
  BaseDatos::Cerrar();
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void PruebaFormMain::Arrancar(bool llenar) {
  const QString ruta = QDir(carpetaPrograma_->path()).filePath(QStringLiteral("Vorsel.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  if (llenar) QVERIFY(LlenarProblema());
  BaseDatos::Cerrar();
  QVERIFY(programa_->Arrancar(carpetaPrograma_->path(), trabajo_->path()));
}

RejillaDatos* PruebaFormMain::Rejilla(const char* nombre) const {
  return ventana_->Rejilla(QString::fromLatin1(nombre));
}

void PruebaFormMain::Accion(IdAccion id) const { ventana_->Acciones().Accion(id)->trigger(); }

// First start: no settings file, "Vorsel.abs" next to the program. The
// database opens, the settings file is written in the working directory
// with its full path, and the window shows the machines page with the loads
// already worked out.
void PruebaFormMain::arranqueSinAjustes() {
  Arrancar();
  QVERIFY(dialogos_->avisos.isEmpty());
  const QString abs = QDir(carpetaPrograma_->path()).filePath(QStringLiteral("Vorsel.abs"));
  QCOMPARE(Leer(QDir(trabajo_->path()).filePath(QStringLiteral("Vorsel.ini"))).trimmed(), abs.toUtf8());
  QCOMPARE(ventana_->windowTitle(), QStringLiteral("Vorsel"));
  QCOMPARE(ventana_->Paginas()->currentIndex(), int(FormMain::Maquinas));
  QCOMPARE(Rejilla("DBGrid2")->model()->rowCount(), 3);
  QCOMPARE(Rejilla("DBGrid9")->model()->rowCount(), 2);  // QCargaPorPieza: P'2 and P1
  QCOMPARE(Rejilla("DBGrid12")->model()->rowCount(), 4);
  QCOMPARE(ventana_->FormSelRegla()->windowTitle(), QStringLiteral("Selección"));
  QCOMPARE(ventana_->FormInfo()->windowTitle(), QStringLiteral("Información sobre cálculos"));
  QCOMPARE(ventana_->FormMemo()->windowTitle(), QStringLiteral("Repositorio de información"));
  QVERIFY(!ventana_->FormInfo()->isVisible());
  QVERIFY(ventana_->Ordenes().FicheroProblema().isEmpty());
  QCOMPARE(ventana_->Calculo().Estado().numExperimento, 0);
}

void PruebaFormMain::arranqueQueFalla_data() {
  QTest::addColumn<QByteArray>("ajustes");
  QTest::addColumn<QByteArray>("fichero");
  QTest::newRow("el fichero nombrado no existe") << QByteArray("/no/existe/Vorsel.abs\n") << QByteArray();
  QTest::newRow("el fichero nombrado no es una base de datos") << QByteArray("@TEXTO\n")
                                                                << QByteArray("no soy una base de datos");
  QTest::newRow("sin ajustes ni Vorsel.abs") << QByteArray() << QByteArray();
}

// A database that cannot be opened: the error dialog once, empty grids, the
// settings file untouched; "Abrir base de datos" then opens a good file and
// rewrites the settings.
void PruebaFormMain::arranqueQueFalla() {
  QFETCH(QByteArray, ajustes);
  QFETCH(QByteArray, fichero);
  const QString texto = QDir(carpetaPrograma_->path()).filePath(QStringLiteral("texto.abs"));
  if (!fichero.isEmpty()) Escribir(texto, fichero);
  ajustes.replace("@TEXTO", texto.toUtf8());
  const QString ini = QDir(carpetaPrograma_->path()).filePath(QStringLiteral("Vorsel.INI"));
  if (!ajustes.isEmpty()) Escribir(ini, ajustes);

  QVERIFY(!programa_->Arrancar(carpetaPrograma_->path(), carpetaPrograma_->path()));
  QCOMPARE(dialogos_->De(QStringLiteral("errorBaseDatos")).size(), 1);
  QCOMPARE(dialogos_->avisos.size(), 1);
  QVERIFY(!BaseDatos::EstaAbierta());
  for (const char* r : {"DBGrid2", "DBGrid3", "DBGrid5", "DBGrid7", "DBGrid9", "DBGrid12", "DBGrid1"})
    QCOMPARE(Rejilla(r)->model()->rowCount(), 0);
  QCOMPARE(Leer(ini), ajustes);
  if (!fichero.isEmpty()) QCOMPARE(Leer(texto), fichero);

  BaseDatosPrueba otra(QStringLiteral("Otra.abs"));
  QVERIFY(LlenarProblema());
  BaseDatos::Cerrar();
  dialogos_->ficherosAbrir << otra.Ruta();
  Accion(IdAccion::AbrirBaseDatos);
  QVERIFY(BaseDatos::EstaAbierta());
  QCOMPARE(Rejilla("DBGrid2")->model()->rowCount(), 3);
  // Written in the working directory, which here is the program's folder:
  // the one file is found under either spelling of its name.
  QCOMPARE(Leer(Ajustes::FicheroAjustes(carpetaPrograma_->path())).trimmed(), otra.Ruta().toUtf8());
  QCOMPARE(dialogos_->filtros.last(), QStringLiteral("Ficheros de Absolute Database (*.abs)"));
}

void PruebaFormMain::abrirOtraBaseDatos_data() {
  QTest::addColumn<bool>("cancelar");
  QTest::newRow("el usuario cancela") << true;
  QTest::newRow("el fichero no es una base de datos") << false;
}

// Cancelling changes nothing; a file that is not a database leaves no
// database open, the settings as they were and the file untouched.
void PruebaFormMain::abrirOtraBaseDatos() {
  QFETCH(bool, cancelar);
  Arrancar();
  const QString ini = QDir(trabajo_->path()).filePath(QStringLiteral("Vorsel.ini"));
  const QByteArray ajustes = Leer(ini);
  const QString texto = QDir(trabajo_->path()).filePath(QStringLiteral("falsa.abs"));
  Escribir(texto, "SQLite format 3 pero no es una base");
  if (!cancelar) dialogos_->ficherosAbrir << texto;
  Accion(IdAccion::AbrirBaseDatos);
  QCOMPARE(Leer(ini), ajustes);
  QCOMPARE(Leer(texto), QByteArray("SQLite format 3 pero no es una base"));
  if (cancelar) {
    QVERIFY(dialogos_->avisos.isEmpty());
    QVERIFY(BaseDatos::EstaAbierta());
    QCOMPARE(Rejilla("DBGrid2")->model()->rowCount(), 3);
  } else {
    QCOMPARE(dialogos_->De(QStringLiteral("errorBaseDatos")).size(), 1);
    QVERIFY(!BaseDatos::EstaAbierta());
    QCOMPARE(Rejilla("DBGrid2")->model()->rowCount(), 0);
    QCOMPARE(Rejilla("DBGrid12")->model()->rowCount(), 0);
  }
}

void PruebaFormMain::mapaDeMenus_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QStringList>("elementos");
  QTest::newRow("Principal") << "&Principal"
                             << QStringList{"Abrir &base de datos", "", "&Nuevo problema ...",
                                            "&Abrir problema ...", "Abrir &ejemplo",
                                            "&Importar instancia clásica ...", "&Guardar problema",
                                            "Guardar problema &como ...", "", "&Cerrar"};
  QTest::newRow("Herramientas") << "&Herramientas"
                                << QStringList{"&Máquinas", "&Piezas", "&Hoja de Ruta", "P&edidos", "&Cargas",
                                               "&Gantt"};
  QTest::newRow("Máquinas") << "&Máquinas"
                            << QStringList{"&Vaciar", "&Generar máquinas ...",
                                           "&Seleccionar regla de secuenciación ..."};
  QTest::newRow("Piezas") << "&Piezas" << QStringList{"&Vaciar", "&Generar piezas ..."};
  QTest::newRow("Hoja de Ruta") << "&Hoja de Ruta" << QStringList{"&Vaciar", "&Generar aleatoriamente ..."};
  QTest::newRow("Pedidos") << "P&edidos" << QStringList{"&Vaciar", "&Generar aleatoriamente ..."};
  QTest::newRow("Cargas") << "&Cargas" << QStringList{"&Recalcular"};
  QTest::newRow("Gantt") << "&Gantt" << QStringList{"&Refrescar"};
  QTest::newRow("Secuenciación") << "&Secuenciación"
                                 << QStringList{"&Calcular", "&Información sobre cálculo",
                                                "&Ver repositorio de información", "Calcular &todas las reglas",
                                                "Com&parar reglas ..."};
  QTest::newRow("Simulación") << "Si&mulación" << QStringList{"&Hasta fecha ...", "&Estado de buffers", "&Paso a paso ..."};
  QTest::newRow("Estadísticas") << "&Estadísticas" << QStringList{"&Gráficos"};
  QTest::newRow("Ayuda") << "&Ayuda" << QStringList{"&Guía de uso", "&Acerca de ..."};
}

// The menus with their captions and accelerator marks ("" is a separator).
void PruebaFormMain::mapaDeMenus() {
  QFETCH(QString, menu);
  QFETCH(QStringList, elementos);
  QMenu* encontrado = nullptr;
  for (QMenu* m : ventana_->findChildren<QMenu*>())
    if (m->title() == menu) encontrado = m;
  QVERIFY(encontrado);
  QStringList textos;
  for (QAction* a : encontrado->actions()) textos << (a->isSeparator() ? QString() : a->text());
  QCOMPARE(textos, elementos);
}

// The tool bar left to right: object names, hints, separators, and the
// Gantt toggle down at start.
void PruebaFormMain::barraDeHerramientas() {
  const QList<QPair<QString, QString>> esperado = {
      {"ToolButton1", "Salir de la aplicación"}, {"", ""},
      {"TBBDD", "Abrir base de datos"}, {"", ""},
      {"ToolButton37", "Nuevo problema"}, {"ToolButton26", "Abrir problema"},
      {"ToolButton27", "Guardar problema"}, {"", ""},
      {"ToolButton16", "Recalcular cargas"}, {"", ""},
      {"ToolButton45", "Seleccionar regla de secuenciación"}, {"ToolButton18", "Calcular secuenciación"},
      {"ToolButton40", "Simulación hasta fecha ..."}, {"", ""},
      {"ToolButton44", "Ver repositorio de información"}, {"TBCompararReglas", "Comparar reglas"}, {"", ""},
      {"ToolButton35", "Estadísticas gráficas"}, {"", ""},
      {"TBGANTT", "Activar para refrescar el gráfico de Gantt y recalcular cargas automáticamente"},
  };
  QToolBar* barra = ventana_->Acciones().Barra();
  QCOMPARE(barra->objectName(), QStringLiteral("ToolBar1"));
  QList<QPair<QString, QString>> visto;
  for (QAction* a : barra->actions()) {
    if (a->isSeparator()) {
      visto.append({QString(), QString()});
      continue;
    }
    visto.append({barra->widgetForAction(a)->objectName(), a->toolTip()});
  }
  QCOMPARE(visto, esperado);
  QAction* gantt = ventana_->Acciones().Accion(IdAccion::GanttAutomatico);
  QVERIFY(gantt->isCheckable() && gantt->isChecked());
  // The tool buttons run the same commands as their menu items.
  QCOMPARE(qobject_cast<QToolButton*>(ventana_->Acciones().BotonDe(IdAccion::Cerrar))->defaultAction(),
           ventana_->Acciones().Accion(IdAccion::Cerrar));
}

// "&Información sobre cálculo" is enabled only once a summary exists.
void PruebaFormMain::informacionSobreCalculo() {
  Arrancar();
  QAction* info = ventana_->Acciones().Accion(IdAccion::InformacionCalculo);
  QVERIFY(!info->isEnabled());
  emit ventana_->Acciones().MenuSecuenciacion()->aboutToShow();
  QVERIFY(!info->isEnabled());
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Maquinas SET IdReglaSec = 1")));
  Accion(IdAccion::Calcular);
  emit ventana_->Acciones().MenuSecuenciacion()->aboutToShow();
  QVERIFY(info->isEnabled());
}

// Pages in order, the columns of every grid, titles and tints.
void PruebaFormMain::paginasYRejillas() {
  Arrancar();
  QStringList paginas;
  for (int i = 0; i < ventana_->Paginas()->count(); ++i) paginas << ventana_->Paginas()->tabText(i);
  QCOMPARE(paginas, (QStringList{"Maquinas", "Piezas", "Hoja de Ruta por Pieza", "Hojas de Ruta", "Pedidos",
                                 "Cargas", "Registro de eventos", "Gantt"}));
  const QList<QPair<const char*, QStringList>> columnas = {
      {"DBGrid2", {"CodMaquina", "Descripcion", "IdReglaSecRef"}},
      {"DBGrid3", {"CodPieza", "Descripcion", "ColorGantt"}},
      {"DBGrid4", {"CodPieza", "Descripcion"}},
      {"DBGrid5", {"IdHR", "CodMaqRef", "Fase", "TPreparacion", "TUnitario"}},
      {"DBGrid6", {"IdHR", "CodPieza", "Fase", "CodMaquina", "TPreparacion", "TUnitario"}},
      {"DBGrid7", {"IdPedido", "CodPiezaRef", "Lote", "FechaPedido", "FechaEntrega"}},
      {"DBGrid8", {"CodPieza", "Fase", "CodMaquina", "Carga"}},
      {"DBGrid9", {"CodPieza", "Carga total generada"}},
      {"DBGrid10", {"CodMaquina", "CodPieza", "Fase", "Carga"}},
      {"DBGrid11", {"CodMaquina", "Carga total soportada"}},
      {"DBGrid12", {"IdEvento", "TEvento", "CodPieza", "CodMaquina", "Fase", "Evento", "Ejecutado"}},
      {"DBGrid1", {"IdTarea", "NMaq", "CodMaquina", "CodPieza", "Inicio", "Fin"}},
  };
  for (const auto& [nombre, esperadas] : columnas) {
    RejillaDatos* r = Rejilla(nombre);
    QVERIFY2(r, nombre);
    QStringList titulos;
    for (int c = 0; c < r->model()->columnCount(); ++c)
      if (!r->isColumnHidden(c)) titulos << r->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(titulos, esperadas);
  }
  // The upper routing grid is read-only and tinted.
  const QModelIndex pieza = Rejilla("DBGrid4")->model()->index(0, 0);
  QVERIFY(!(pieza.flags() & Qt::ItemIsEditable));
  QCOMPARE(pieza.data(Qt::BackgroundRole).value<QColor>(), QColor(216, 236, 239));
  QCOMPARE(Rejilla("DBGrid12")->columnWidth(2), 150);
  QCOMPARE(Rejilla("DBGrid12")->columnWidth(6), 64);
  QCOMPARE(Rejilla("DBGrid7")->model()->index(0, 3).data().toString(), QStringLiteral("14/3/2008 6:00:00"));
}

void PruebaFormMain::vaciar_data() {
  QTest::addColumn<int>("accion");
  QTest::addColumn<bool>("aceptar");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QList<int>>("filas");  // Maquinas, Piezas, HoraRuta, Pedidos, Eventos, ProgTareas
  using I = IdAccion;
  const QList<int> todas = {3, 3, 3, 2, 4, 1};
  QTest::newRow("máquinas, aceptar") << int(I::VaciarMaquinas) << true
                                     << "Esta acción vaciará completamente la tabla de Hojas de Ruta y la de Máquinas"
                                     << QList<int>{0, 3, 0, 2, 4, 1};
  QTest::newRow("máquinas, cancelar") << int(I::VaciarMaquinas) << false
                                      << "Esta acción vaciará completamente la tabla de Hojas de Ruta y la de Máquinas"
                                      << todas;
  QTest::newRow("piezas, aceptar")
      << int(I::VaciarPiezas) << true
      << "Esta acción vaciará completamente la tabla de Hojas de Ruta, la de Pedidos y la de Piezas"
      << QList<int>{3, 0, 0, 0, 4, 1};
  QTest::newRow("hojas de ruta, aceptar") << int(I::VaciarHojaRuta) << true
                                          << "Esta acción vaciará completamente la tabla de Hojas de Ruta"
                                          << QList<int>{3, 3, 0, 2, 4, 1};
  QTest::newRow("pedidos, aceptar") << int(I::VaciarPedidos) << true
                                    << "Esta acción vaciará completamente la tabla de Pedidos"
                                    << QList<int>{3, 3, 3, 0, 4, 1};
  QTest::newRow("pedidos, cancelar") << int(I::VaciarPedidos) << false
                                     << "Esta acción vaciará completamente la tabla de Pedidos" << todas;
  QTest::newRow("nuevo problema, aceptar")
      << int(I::NuevoProblema) << true
      << "Esta acción vaciará completamente las tablas Maquinas, Piezas, HojaRuta y Pedidos."
      << QList<int>{0, 0, 0, 0, 0, 0};
  QTest::newRow("nuevo problema, cancelar")
      << int(I::NuevoProblema) << false
      << "Esta acción vaciará completamente las tablas Maquinas, Piezas, HojaRuta y Pedidos." << todas;
}

// Each emptying asks first; on OK it empties its tables, also when the grids
// stand on their last rows, and the grids show it; on Cancel nothing changes.
void PruebaFormMain::vaciar() {
  QFETCH(int, accion);
  QFETCH(bool, aceptar);
  QFETCH(QString, texto);
  QFETCH(QList<int>, filas);
  Arrancar();
  for (const char* r : {"DBGrid2", "DBGrid3", "DBGrid6", "DBGrid7"}) Rejilla(r)->IrAlUltimo();
  const int cargas = Rejilla("DBGrid8")->model()->rowCount();
  dialogos_->respuestasConfirmar << aceptar;
  Accion(static_cast<IdAccion>(accion));
  QCOMPARE(dialogos_->avisos.size(), 1);
  QCOMPARE(dialogos_->avisos[0].tipo, QStringLiteral("confirmar"));
  QCOMPARE(dialogos_->avisos[0].titulo, QStringLiteral("Atención"));
  QCOMPARE(dialogos_->avisos[0].texto, texto);
  const QStringList tablas = {"Maquinas", "Piezas", "HoraRuta", "Pedidos", "Eventos", "ProgTareas"};
  QList<int> vistas;
  for (const QString& t : tablas) vistas << BaseDatosPrueba::Cuenta(t);
  QCOMPARE(vistas, filas);
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("ReglasSec")), 16);
  QCOMPARE(Rejilla("DBGrid2")->model()->rowCount(), filas[0]);
  QCOMPARE(Rejilla("DBGrid3")->model()->rowCount(), filas[1]);
  QCOMPARE(Rejilla("DBGrid6")->model()->rowCount(), filas[2]);
  QCOMPARE(Rejilla("DBGrid7")->model()->rowCount(), filas[3]);
  // The load grids keep the loads of the last recalculation.
  QCOMPARE(Rejilla("DBGrid8")->model()->rowCount(), cargas);
}

void PruebaFormMain::botonesDeRegistro() {
  Arrancar();
  ventana_->Paginas()->setCurrentIndex(FormMain::Maquinas);
  RejillaDatos* r = Rejilla("DBGrid2");
  ventana_->findChild<QToolButton*>(QStringLiteral("SBAbajoMaq"))->click();
  QCOMPARE(r->currentIndex().row(), 2);
  ventana_->findChild<QToolButton*>(QStringLiteral("SBArribaMaq"))->click();
  QCOMPARE(r->currentIndex().row(), 0);
  QCOMPARE(ventana_->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->toolTip(),
           QStringLiteral("Borrar registro"));
  ventana_->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodMaquina FROM Maquinas ORDER BY rowid"), (QVariantList{"M2", "M3"}));
  QCOMPARE(r->model()->rowCount(), 2);
  // The upper routing buttons move the same parts as the parts page.
  ventana_->findChild<QToolButton*>(QStringLiteral("SpeedButton3"))->click();
  QCOMPARE(Rejilla("DBGrid4")->currentIndex().row(), 2);
  QCOMPARE(Rejilla("DBGrid3")->currentIndex().row(), 2);
  QVERIFY(dialogos_->avisos.isEmpty());
}

// A routing row appended in the lower grid belongs to the part selected in
// the upper one, also when its code holds a quote.
void PruebaFormMain::insertarEnRutaDePieza() {
  Arrancar();
  ventana_->show();
  ventana_->Paginas()->setCurrentIndex(FormMain::HojaRutaPorPieza);
  RejillaDatos* piezas = Rejilla("DBGrid4");
  RejillaDatos* rutas = Rejilla("DBGrid5");
  QCOMPARE(rutas->model()->rowCount(), 2);  // P1's phases
  piezas->setCurrentIndex(piezas->model()->index(1, 0));
  QCOMPARE(rutas->model()->rowCount(), 1);  // P'2's phase
  rutas->setFocus();
  rutas->setCurrentIndex(rutas->model()->index(0, 2));
  QTest::keyClick(rutas, Qt::Key_Insert);
  QCOMPARE(rutas->model()->rowCount(), 2);
  QCOMPARE(rutas->currentIndex().row(), 1);
  Teclear(rutas, rutas->model()->index(1, 2), QStringLiteral("30"));
  QTest::keyClick(rutas, Qt::Key_Up);  // leaving the row stores it
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodPieza FROM HoraRuta WHERE Fase = 30"), QVariantList{"P'2"});
  piezas->setCurrentIndex(piezas->model()->index(2, 0));
  QCOMPARE(rutas->model()->rowCount(), 0);
  piezas->setCurrentIndex(piezas->model()->index(1, 0));
  QCOMPARE(rutas->model()->rowCount(), 2);
  QVERIFY(dialogos_->avisos.isEmpty());
}

// A routing row that cannot be stored keeps its part selected in the upper
// grid and says why; nothing of it is written.
void PruebaFormMain::filaDeRutaNoValida() {
  Arrancar();
  ventana_->show();
  ventana_->Paginas()->setCurrentIndex(FormMain::HojaRutaPorPieza);
  RejillaDatos* piezas = Rejilla("DBGrid4");
  ModeloTabla* ruta = ventana_->Modelos().HojaRutaSlv();
  QCOMPARE(ruta->rowCount(), 2);  // P1's phases
  QVERIFY(!ruta->setData(ruta->index(0, 2), QStringLiteral("x")));
  QTRY_VERIFY(!dialogos_->De(QStringLiteral("error")).isEmpty());  // the text refused
  dialogos_->Olvidar();
  piezas->setCurrentIndex(piezas->model()->index(1, 0));
  QTRY_COMPARE(dialogos_->De(QStringLiteral("error")).size(), 1);
  QCOMPARE(piezas->currentIndex().row(), 0);
  QCOMPARE(ruta->rowCount(), 2);
  QCOMPARE(BaseDatosPrueba::Columna("SELECT Fase FROM HoraRuta WHERE CodPieza = 'P1' ORDER BY rowid"),
           (QVariantList{10, 20}));
}

// The rule column offers the sixteen rules; the chosen one is stored as its
// number when the cursor leaves the row.
void PruebaFormMain::listaDeReglas() {
  Arrancar();
  ventana_->show();
  RejillaDatos* r = Rejilla("DBGrid2");
  const QModelIndex celda = r->model()->index(1, 2);
  QCOMPARE(celda.data().toString(), QString());  // M2 has no rule
  r->setFocus();
  r->setCurrentIndex(celda);
  r->edit(celda);
  auto* lista = r->findChild<QComboBox*>(QStringLiteral("ListaBusqueda"));
  QVERIFY(lista);
  QCOMPARE(lista->count(), 16);
  lista->setCurrentIndex(lista->findText(Esquema::ReglasSec()[9].nombre));
  r->setCurrentIndex(r->model()->index(0, 2));
  QCOMPARE(BaseDatosPrueba::Columna("SELECT IdReglaSec FROM Maquinas ORDER BY rowid").value(1), QVariant(10));
  QCOMPARE(celda.data().toString(), Esquema::ReglasSec()[9].nombre);
}

// A lot typed as letters: a message naming the column, the cursor cannot
// leave the row, nothing is stored; Esc drops the edit.
void PruebaFormMain::textoQueNoConvierteEnRejilla() {
  Arrancar();
  ventana_->show();
  ventana_->Paginas()->setCurrentIndex(FormMain::Pedidos);
  RejillaDatos* r = Rejilla("DBGrid7");
  Teclear(r, r->model()->index(0, 2), QStringLiteral("doce"));
  QTRY_COMPARE(dialogos_->De(QStringLiteral("error")).size(), 1);
  QVERIFY(dialogos_->De(QStringLiteral("error"))[0].texto.contains(QStringLiteral("Lote")));
  QTest::keyClick(r, Qt::Key_Down);
  QTRY_COMPARE(dialogos_->De(QStringLiteral("error")).size(), 2);
  QCOMPARE(r->currentIndex().row(), 0);
  QCOMPARE(BaseDatosPrueba::Columna("SELECT Lote FROM Pedidos ORDER BY rowid").value(0), QVariant(5.0));
  QTest::keyClick(r, Qt::Key_Escape);
  QCOMPARE(r->model()->index(0, 2).data().toString(), QStringLiteral("5"));
  QTest::keyClick(r, Qt::Key_Down);
  QCOMPARE(r->currentIndex().row(), 1);
  QCOMPARE(dialogos_->De(QStringLiteral("error")).size(), 2);
}

void PruebaFormMain::botonesDeOrden_data() {
  QTest::addColumn<int>("etiqueta");
  QTest::addColumn<QString>("boton");
  for (int e = 1; e <= 14; ++e)
    QTest::newRow(qPrintable(Consultas::ClausulaOrdenEventos(e))) << e << BarraOrdenEventos::NombreBoton(e);
}

// Fourteen buttons in one group: the clicked one is the only one down and
// the log shows the events in its order from the first row.
void PruebaFormMain::botonesDeOrden() {
  QFETCH(int, etiqueta);
  QFETCH(QString, boton);
  Arrancar();
  BarraOrdenEventos* barra = ventana_->PaginaDeEventos()->Orden();
  QVERIFY(barra->Boton(1)->isChecked());
  QCOMPARE(barra->Boton(etiqueta)->objectName(), boton);
  RejillaDatos* r = Rejilla("DBGrid12");
  r->IrAlUltimo();
  barra->Boton(etiqueta)->click();
  for (int e = 1; e <= 14; ++e) QCOMPARE(barra->Boton(e)->isChecked(), e == etiqueta);
  QCOMPARE(ventana_->Modelos().EtiquetaOrdenEventos(), etiqueta);
  ResultadoConsulta esperado;
  QVERIFY(Consultas::EjecutarEventos(etiqueta, &esperado));
  QCOMPARE(r->model()->rowCount(), esperado.filas.size());
  for (int i = 0; i < esperado.filas.size(); ++i)
    QCOMPARE(r->model()->index(i, 0).data().toInt(), esperado.Valor(i, QStringLiteral("IdEvento")).toInt());
  QCOMPARE(r->currentIndex().row(), 0);
}

void PruebaFormMain::menuExportar_data() {
  QTest::addColumn<QString>("rejilla");
  QTest::addColumn<QString>("menu");
  for (const char* t : {"DBGrid2", "DBGrid3", "DBGrid5", "DBGrid6", "DBGrid7", "DBGrid1"})
    QTest::newRow(t) << t << "PopupMenuTablas";
  for (const char* q : {"DBGrid8", "DBGrid9", "DBGrid10", "DBGrid11", "DBGrid12"})
    QTest::newRow(q) << q << "PopupMenuQuery";
  QTest::newRow("DBGrid4") << "DBGrid4" << QString();
}

void PruebaFormMain::menuExportar() {
  QFETCH(QString, rejilla);
  QFETCH(QString, menu);
  RejillaDatos* r = ventana_->Rejilla(rejilla);
  QVERIFY(r);
  QCOMPARE(r->Exportable(), !menu.isEmpty());
  if (menu.isEmpty()) return;
  QCOMPARE(r->MenuExportar()->objectName(), menu);
  QCOMPARE(r->MenuExportar()->actions().size(), 1);
  QCOMPARE(r->MenuExportar()->actions()[0]->text(), QStringLiteral("&Exportar a texto"));
}

void PruebaFormMain::exportarRejilla_data() {
  QTest::addColumn<QString>("rejilla");
  QTest::addColumn<QByteArray>("cabecera");
  QTest::addColumn<int>("lineas");
  QTest::newRow("máquinas, con NMaq oculta") << "DBGrid2" << QByteArray("CodMaquina\tDescripcion\tIdReglaSec\tNMaq")
                                             << 4;
  QTest::newRow("ruta de la pieza elegida")
      << "DBGrid5" << QByteArray("IdHR\tCodPieza\tCodMaquina\tFase\tTPreparacion\tTUnitario") << 3;
  QTest::newRow("registro de eventos")
      << "DBGrid12"
      << QByteArray("IdEvento\tTEvento\tNPieza\tCodPieza\tNMaq\tCodMaquina\tFase\tEvento\tEjecutado\tIdPedido")
      << 5;
  QTest::newRow("carga por pieza") << "DBGrid9" << QByteArray("CodPieza\tCarga") << 3;
}

// "&Exportar a texto": every stored column, the rows the grid holds, the
// success notice, and the grid back on its first row.
void PruebaFormMain::exportarRejilla() {
  QFETCH(QString, rejilla);
  QFETCH(QByteArray, cabecera);
  QFETCH(int, lineas);
  Arrancar();
  RejillaDatos* r = ventana_->Rejilla(rejilla);
  r->IrAlUltimo();
  const QString ruta = QDir(trabajo_->path()).filePath(QStringLiteral("exportado"));
  dialogos_->ficherosGuardar << ruta;
  r->MenuExportar()->actions()[0]->trigger();
  const QList<QByteArray> texto = Leer(ruta + QStringLiteral(".txt")).split('\n');
  QCOMPARE(texto.size() - 1, lineas);
  QCOMPARE(texto[0], cabecera + "\r");
  QCOMPARE(dialogos_->filtros.last(), QStringLiteral("Fichero de texto (*.txt)"));
  QCOMPARE(dialogos_->avisos.size(), 1);
  QCOMPARE(dialogos_->avisos[0].tipo, QStringLiteral("informacion"));
  QCOMPARE(dialogos_->avisos[0].titulo, QStringLiteral("Exportar a texto"));
  QCOMPARE(dialogos_->avisos[0].texto, QStringLiteral("Fichero guardado con éxito."));
  QCOMPARE(r->currentIndex().row(), 0);
}

// "Guardar problema" asks for a name the first time and writes silently
// afterwards; "Guardar problema como" asks before replacing a file.
void PruebaFormMain::guardarProblema() {
  Arrancar();
  const QString ruta = QDir(trabajo_->path()).filePath(QStringLiteral("taller.tlx"));
  dialogos_->ficherosGuardar << ruta;
  Accion(IdAccion::GuardarProblema);
  QCOMPARE(dialogos_->filtros.last(), QStringLiteral("Ficheros de Vorsel (*.tlx)"));
  QVERIFY(Leer(ruta).startsWith("M\xE1quinas\r\n3\r\n"));
  QCOMPARE(ventana_->Ordenes().FicheroProblema(), ruta);
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("DELETE FROM Pedidos")));
  Accion(IdAccion::GuardarProblema);
  QVERIFY(dialogos_->avisos.isEmpty());
  QVERIFY(Leer(ruta).endsWith("Pedidos\r\n0\r\n"));

  const QByteArray antes = Leer(ruta);
  dialogos_->ficherosGuardar << ruta;
  dialogos_->respuestasConfirmar << false;
  Accion(IdAccion::GuardarProblemaComo);
  QCOMPARE(dialogos_->avisos.size(), 1);
  QCOMPARE(dialogos_->avisos[0].texto, QStringLiteral("El fichero %1 ya existe. ¿Desea reemplazarlo?").arg(ruta));
  QCOMPARE(Leer(ruta), antes);
}

void PruebaFormMain::abrirProblema_data() {
  QTest::addColumn<QByteArray>("contenido");  // empty: the file does not exist
  QTest::addColumn<bool>("aceptar");
  QTest::addColumn<QString>("aviso");
  QTest::addColumn<bool>("cargado");
  const QByteArray bueno =
      "M\xE1quinas\r\n1\r\nMX\tPrensa\t3\r\nPiezas\r\n1\r\nPX\t\t255\r\nHojaRuta\r\n1\r\nPX\tMX\t10\t15\t0,5\r\n"
      "Pedidos\r\n1\r\nPX\t50\t39521,3333333333\t39522,625\r\n";
  QTest::newRow("el fichero no existe") << QByteArray() << true << "no existe" << false;
  QTest::newRow("lote con decimales") << QByteArray(bueno).replace("\t50\t", "\t12,5\t") << true << "Lote"
                                      << false;
  QTest::newRow("el usuario no confirma el vaciado") << bueno << false << "" << false;
  QTest::newRow("bueno") << bueno << true << "" << true;
}

// A problem file is read and checked whole before the emptying is
// confirmed; it replaces the problem only when it is good and confirmed,
// and only then does it become the current problem file.
void PruebaFormMain::abrirProblema() {
  QFETCH(QByteArray, contenido);
  QFETCH(bool, aceptar);
  QFETCH(QString, aviso);
  QFETCH(bool, cargado);
  Arrancar();
  const QString ruta = QDir(trabajo_->path()).filePath(QStringLiteral("nuevo.tlx"));
  if (!contenido.isEmpty()) Escribir(ruta, contenido);
  dialogos_->ficherosAbrir << ruta;
  dialogos_->respuestasConfirmar << aceptar;
  Accion(IdAccion::AbrirProblema);
  if (!aviso.isEmpty()) {
    QVERIFY(!dialogos_->avisos.isEmpty());
    QVERIFY2(dialogos_->avisos.last().texto.contains(aviso), qPrintable(dialogos_->avisos.last().texto));
  }
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Maquinas")), cargado ? 1 : 3);
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Eventos")), cargado ? 0 : 4);
  QCOMPARE(ventana_->Ordenes().FicheroProblema(), cargado ? ruta : QString());
  QCOMPARE(Rejilla("DBGrid2")->model()->rowCount(), cargado ? 1 : 3);
  if (cargado) {
    QCOMPARE(Rejilla("DBGrid9")->model()->index(0, 1).data().toString(), QStringLiteral("40"));
    QCOMPARE(Rejilla("DBGrid12")->model()->rowCount(), 0);
  }
}

// The colour dialog is shared: it opens on the colour last chosen, and the
// chosen colour is stored as 0x00BBGGRR.
void PruebaFormMain::colorDePieza() {
  Arrancar();
  RejillaDatos* r = Rejilla("DBGrid3");
  r->setCurrentIndex(r->model()->index(1, 0));
  auto* boton = ventana_->findChild<QToolButton*>(QStringLiteral("SpeedButton1"));
  QCOMPARE(boton->toolTip(), QStringLiteral("Color de la pieza en el GANTT"));
  dialogos_->colores << QColor(0, 0, 255);
  boton->click();
  QCOMPARE(BaseDatosPrueba::Columna("SELECT ColorGantt FROM Piezas ORDER BY rowid").value(1), QVariant(0xFF0000));
  boton->click();  // cancelled
  QCOMPARE(dialogos_->coloresIniciales, (QList<QColor>{Qt::black, QColor(0, 0, 255)}));
  QCOMPARE(BaseDatosPrueba::Columna("SELECT ColorGantt FROM Piezas ORDER BY rowid").value(1), QVariant(0xFF0000));

  // A chart's background button asks the same dialog, which the window
  // handed to its charts: the load chart's opens on blue, and its choice is
  // where the part colour starts next.
  auto* grafico = ventana_->findChild<Grafico*>(QStringLiteral("Chart2"));
  auto* fondo = ventana_->findChild<QToolButton*>(QStringLiteral("ToolButton30"));
  QVERIFY(grafico && fondo);
  dialogos_->colores << QColor(0, 128, 0);
  fondo->click();
  QCOMPARE(grafico->ColorFondo(), QColor(0, 128, 0));
  boton->click();  // cancelled
  QCOMPARE(dialogos_->coloresIniciales,
           (QList<QColor>{Qt::black, QColor(0, 0, 255), QColor(0, 0, 255), QColor(0, 128, 0)}));
}

// A command that fails shows its message; the window goes on with its
// grids live and without the wait cursor.
void PruebaFormMain::errorDeOrden() {
  Arrancar(false);
  ventana_->findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
  QCOMPARE(dialogos_->De(QStringLiteral("error")).size(), 1);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QVERIFY(ventana_->Modelos().ControlesActivos());
  BaseDatos::Cerrar();
  Accion(IdAccion::RecalcularCargas);
  QCOMPARE(dialogos_->De(QStringLiteral("error")).size(), 2);
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  // A generator that cannot read its rules says so before its window opens.
  Accion(IdAccion::GenerarMaquinas);
  const QList<DialogosPrueba::Aviso> errores = dialogos_->De(QStringLiteral("error"));
  QCOMPARE(errores.size(), 3);
  QVERIFY(!errores.last().texto.isEmpty());
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Closing stores a row in edit; a row that cannot be stored keeps the
// window open.
void PruebaFormMain::cerrarConFilaNoValida() {
  Arrancar();
  ModeloTabla* pedidos = ventana_->Modelos().Pedidos();
  QVERIFY(!pedidos->setData(pedidos->index(0, 2), QStringLiteral("x")));
  QVERIFY(!ventana_->close());
  QTRY_VERIFY(!dialogos_->De(QStringLiteral("error")).isEmpty());
  pedidos->CancelarFila();
  ModeloTabla* maquinas = ventana_->Modelos().Maquinas();
  QVERIFY(maquinas->setData(maquinas->index(0, 1), QStringLiteral("Torno nuevo")));
  QVERIFY(ventana_->close());
  QVERIFY(!BaseDatos::EstaAbierta());
  QVERIFY(BaseDatos::AbrirBaseDatos(QDir(carpetaPrograma_->path()).filePath(QStringLiteral("Vorsel.abs"))));
  QCOMPARE(BaseDatosPrueba::Columna("SELECT Descripcion FROM Maquinas ORDER BY rowid").value(0),
           QVariant(QStringLiteral("Torno nuevo")));
}

// A grid that cannot be read again when its page comes to the front says
// why, instead of keeping its old rows without a word.
void PruebaFormMain::paginaQueNoSePuedeLeer() {
  Arrancar();
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("DROP TABLE ProgTareas")));
  dialogos_->Olvidar();
  ventana_->show();
  QVERIFY(QTest::qWaitForWindowExposed(ventana_));
  QTest::mouseClick(ventana_->Paginas()->tabBar(), Qt::LeftButton, {},
                    ventana_->Paginas()->tabBar()->tabRect(FormMain::Gantt).center());
  QCOMPARE(ventana_->Paginas()->currentIndex(), int(FormMain::Gantt));
  QTRY_VERIFY(!dialogos_->De(QStringLiteral("error")).isEmpty());
  QVERIFY2(dialogos_->De(QStringLiteral("error")).constFirst().texto.contains(QStringLiteral("ProgTareas")),
           qPrintable(dialogos_->De(QStringLiteral("error")).constFirst().texto));
}

QTEST_MAIN(PruebaFormMain)
#include "tst_formmain.moc"
