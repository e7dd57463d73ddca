// SPDX-License-Identifier: GPL-3.0-or-later
// What the user typed always counts: the main window built as the program
// builds it, a cell edited with real key and mouse events and left open, and
// every kind of command started by its menu, tool button, pop-up menu, page
// tab or the window's close; then the database and the events are checked.
// Also: the run over all rules cannot be re-entered, the Gantt chart follows
// the open database, the statistics window uses the load page's loads.
#include <QAbstractItemView>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>

#include "BaseDatosPrueba.h"
#include "DialogosPrueba.h"
#include "ProgramaPrueba.h"
#include "db/BaseDatos.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "results/calculo/FormHastaFecha.h"
#include "results/calculo/FormInfo.h"
#include "results/calculo/FormSelRegla.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/estadisticas/TFormEstadisticasGraf.h"
#include "results/gantt/CajaFecha.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PanelGantt.h"
#include "results/graficos/SerieBarras.h"
#include "modelos/ModeloResultado.h"
#include "db/ResultadoConsulta.h"
#include "shell/AccionesMain.h"
#include "shell/EjecutorOrdenes.h"
#include "shell/FormMain.h"
#include "shell/Programa.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosCalculoPrueba;
using vorsel::prueba::DialogosPrueba;
using vorsel::prueba::ProgramaPrueba;

namespace {

/// 15 March 2023, the day of every order.
constexpr double kDia = 45000.0;

/// Three machines with rule 1, three parts of two phases each and five
/// orders released at 08:00, so that every grid has a first and a later row.
bool LlenarTaller() {
  const double ocho = kDia + 8.0 / 24;
  return BaseDatosPrueba::Maquina("M1", "Torno", 1) && BaseDatosPrueba::Maquina("M2", "Fresa", 1) &&
         BaseDatosPrueba::Maquina("M3", "Taladro", 1) && BaseDatosPrueba::Pieza("A", "Eje", 255) &&
         BaseDatosPrueba::Pieza("B", "Brida", 0xFF00) && BaseDatosPrueba::Pieza("C", "Tapa", 0xFF0000) &&
         BaseDatosPrueba::Fase("A", "M1", 10, 10, 1) && BaseDatosPrueba::Fase("A", "M2", 20, 0, 2) &&
         BaseDatosPrueba::Fase("B", "M2", 10, 5, 2) && BaseDatosPrueba::Fase("B", "M3", 20, 0, 1) &&
         BaseDatosPrueba::Fase("C", "M3", 10, 3, 1) && BaseDatosPrueba::Fase("C", "M1", 20, 2, 1) &&
         BaseDatosPrueba::Pedido("A", 5, ocho, kDia + 1) && BaseDatosPrueba::Pedido("B", 4, ocho, kDia + 1) &&
         BaseDatosPrueba::Pedido("C", 6, ocho, kDia + 1) && BaseDatosPrueba::Pedido("A", 3, ocho, kDia + 1) &&
         BaseDatosPrueba::Pedido("B", 2, ocho, kDia + 1);
}

/// The operations whose length in the events is not set-up + unit time x
/// lot of the tables as they are stored now; and how many were compared.
QStringList OperacionesDistintas(int* comparadas) {
  QSqlQuery q(BaseDatos::Conexion());
  q.exec(QStringLiteral(
      "SELECT s.IdPedido, s.Fase, (e.TEvento - s.TEvento) / 60000.0, h.TPreparacion + h.TUnitario * p.Lote "
      "FROM Eventos s JOIN Eventos e ON e.IdPedido = s.IdPedido AND e.Fase = s.Fase AND e.Evento = 3 "
      "JOIN Piezas pz ON pz.NPieza = s.NPieza JOIN Pedidos p ON p.IdPedido = s.IdPedido "
      "JOIN HoraRuta h ON h.CodPieza = pz.CodPieza AND h.Fase = s.Fase WHERE s.Evento = 2"));
  QStringList distintas;
  *comparadas = 0;
  while (q.next()) {
    ++*comparadas;
    if (std::fabs(q.value(2).toDouble() - q.value(3).toDouble()) > 0.001)
      distintas << QStringLiteral("pedido %1 fase %2: %3 min en los eventos, %4 en las tablas")
                       .arg(q.value(0).toInt())
                       .arg(q.value(1).toInt())
                       .arg(q.value(2).toDouble())
                       .arg(q.value(3).toDouble());
  }
  return distintas;
}

/// A grid of the window: its page and its object name.
struct Celda {
  int pagina;
  const char* rejilla;
  int fila;
  int columna;
};

const Celda kLote1{FormMain::Pedidos, "DBGrid7", 0, 2};
const Celda kLote4{FormMain::Pedidos, "DBGrid7", 3, 2};
const Celda kTUnitario1{FormMain::HojasRuta, "DBGrid6", 0, 5};
const Celda kTUnitario5{FormMain::HojasRuta, "DBGrid6", 4, 5};
const Celda kDescripcion1{FormMain::Maquinas, "DBGrid2", 0, 1};
const Celda kDescripcion3{FormMain::Maquinas, "DBGrid2", 2, 1};

/// The stored value a cell shows, read from the database.
QVariant Guardado(const Celda& c) {
  const QString sql = QString::fromLatin1(c.rejilla) == QLatin1String("DBGrid7")   ? "SELECT Lote FROM Pedidos"
                      : QString::fromLatin1(c.rejilla) == QLatin1String("DBGrid6") ? "SELECT TUnitario FROM HoraRuta"
                                                                                    : "SELECT Descripcion FROM Maquinas";
  return BaseDatosPrueba::Columna(sql + QStringLiteral(" ORDER BY rowid")).value(c.fila);
}

}  // namespace

Q_DECLARE_METATYPE(Celda)

class PruebaOrdenes : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void loEscritoCuenta_data();
  void loEscritoCuenta();
  void valorQueNoConvierte_data();
  void valorQueNoConvierte();
  void todasLasReglasNoSeInterrumpe();
  void ganttDeLaBaseAbierta();
  void estadisticasConLasCargasDeLaPagina();
  void tituloConElFicheroProblema();
  void maquinasSinRegla_data();
  void maquinasSinRegla();

 private:
  void Arrancar();
  RejillaDatos* Rejilla(const Celda& c) const { return ventana_->Rejilla(QString::fromLatin1(c.rejilla)); }
  /// Double-clicks the cell, selects its text and types texto; the editor
  /// is left open.
  void Teclear(const Celda& c, const QString& texto);
  /// Starts a command as the user would: "menu:SC" is Alt+S and then C in
  /// the menus that open, "accion:X" triggers menu item X as its menu does,
  /// "boton:X" clicks tool button X, "exportar" picks
  /// "&Exportar a texto" from the grid's pop-up menu, "pagina:N" clicks the
  /// tab of page N, "cerrar" clicks "Salir de la aplicación".
  void Lanzar(const QString& como, const Celda& c);
  /// Lets queued messages arrive.
  static void Esperar() { QTest::qWait(50); }

  QString Fichero(const QString& nombre) const { return QDir(carpeta_->path()).filePath(nombre); }

  std::unique_ptr<QTemporaryDir> carpeta_;
  std::unique_ptr<ProgramaPrueba> prueba_;
  DialogosPrueba* dialogos_ = nullptr;
  DialogosCalculoPrueba* dialogosCalculo_ = nullptr;
  Programa* programa_ = nullptr;
  FormMain* ventana_ = nullptr;
};

void PruebaOrdenes::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  carpeta_ = std::make_unique<QTemporaryDir>();
  prueba_ = std::make_unique<ProgramaPrueba>();
  dialogos_ = &prueba_->dialogos;
  dialogosCalculo_ = &prueba_->dialogosCalculo;
  programa_ = &prueba_->programa;
  ventana_ = &prueba_->Ventana();
}

void PruebaOrdenes::cleanup() {
  prueba_.reset();
  BaseDatos::Cerrar();
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QLocale::setDefault(QLocale::c());
}

void PruebaOrdenes::Arrancar() {
  const QString ruta = Fichero(QStringLiteral("Vorsel.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  QVERIFY(LlenarTaller());
  BaseDatos::Cerrar();
  QVERIFY(programa_->Arrancar(carpeta_->path(), carpeta_->path()));
  ventana_->resize(1200, 800);
  ventana_->show();
  QVERIFY(QTest::qWaitForWindowActive(ventana_));
}

void PruebaOrdenes::Teclear(const Celda& c, const QString& texto) {
  // A menu or a message may have had the keyboard last.
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_));
  ventana_->Paginas()->setCurrentIndex(c.pagina);
  RejillaDatos* rejilla = Rejilla(c);
  const QModelIndex indice = rejilla->model()->index(c.fila, c.columna);
  rejilla->scrollTo(indice);
  QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(indice).center());
  QTest::mouseDClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(indice).center());
  // The cell editor is open and has the keyboard.
  QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()) &&
              rejilla->isAncestorOf(QApplication::focusWidget()));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, texto);
  QCOMPARE(editor->text(), texto);
}

void PruebaOrdenes::Lanzar(const QString& como, const Celda& c) {
  const QString tipo = como.section(QLatin1Char(':'), 0, 0);
  const QString valor = como.section(QLatin1Char(':'), 1);
  if (tipo == QLatin1String("menu")) {
    // The menu bar's letter first, then one letter in each menu that opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(valor.at(0).toUpper().unicode()), Qt::AltModifier);
    for (int i = 1; i < valor.size(); ++i) {
      QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
      QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (i < valor.size() - 1) {
        QTest::keyClick(menu, Qt::Key(valor.at(i).toUpper().unicode()));
        QTRY_VERIFY(QApplication::activePopupWidget() != menu);
      } else {
        QTest::keyClick(menu, Qt::Key(valor.at(i).toUpper().unicode()));
      }
    }
  } else if (tipo == QLatin1String("accion")) {
    auto* accion = ventana_->findChild<QAction*>(valor);
    QVERIFY(accion);
    // A real modal window (a generator's) is cancelled as soon as it opens.
    QTimer cancelar;
    connect(&cancelar, &QTimer::timeout, [] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    cancelar.start(20);
    accion->trigger();
  } else if (tipo == QLatin1String("boton")) {
    auto* boton = ventana_->findChild<QToolButton*>(valor);
    QVERIFY(boton);
    QTest::mouseClick(boton, Qt::LeftButton);
  } else if (tipo == QLatin1String("exportar")) {
    RejillaDatos* rejilla = Rejilla(c);
    QTimer::singleShot(0, [] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) QTest::keyClick(menu, Qt::Key_E);
    });
    const QPoint punto = rejilla->visualRect(rejilla->model()->index(c.fila, 0)).center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, rejilla->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(rejilla->viewport(), &evento);
  } else if (tipo == QLatin1String("pagina")) {
    QTabBar* pestanas = ventana_->Paginas()->tabBar();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(valor.toInt()).center());
  } else if (tipo == QLatin1String("cerrar")) {
    QTest::mouseClick(ventana_->findChild<QToolButton*>(QStringLiteral("ToolButton1")), Qt::LeftButton);
  } else {
    QFAIL(qPrintable(como));
  }
}

void PruebaOrdenes::loEscritoCuenta_data() {
  QTest::addColumn<QString>("como");
  QTest::addColumn<Celda>("celda");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QVariant>("valor");    // stored afterwards
  QTest::addColumn<bool>("calcula");      // the events must be those of the stored tables
  QTest::addColumn<QString>("ventana");   // the modal window the command shows, if any

  // Under the offscreen platform a menu opened from the keyboard takes the
  // keyboard away from the cell editor, which then hands its text over by
  // itself; on a real display it keeps it. So besides the keys, the menu
  // items are triggered as the menu triggers them, with the editor open.
  const struct {
    const char* nombre;
    const char* como;
    bool calcula;
    const char* ventana;
  } ordenes[] = {
      {"Calcular (teclas del menú)", "menu:SC", true, "FormInfo"},
      {"Calcular (menú)", "accion:Calcular1", true, "FormInfo"},
      {"Calcular (botón)", "boton:ToolButton18", true, "FormInfo"},
      {"Calcular todas las reglas", "accion:Calculartodaslasreglas1", true, "FormMemo"},
      {"Hasta fecha (menú)", "accion:Hastafecha1", true, "FormHastaFecha"},
      {"Hasta fecha (botón)", "boton:ToolButton40", true, "FormHastaFecha"},
      {"Estado de buffers", "accion:Estadodebuffers1", false, "FormMemo"},
      {"Seleccionar regla (menú)", "accion:Seleccionarregladesecuenciacin1", false, "FormSelRegla"},
      {"Seleccionar regla (botón)", "boton:ToolButton45", false, "FormSelRegla"},
      {"Refrescar Gantt", "accion:Refrescar1", false, ""},
      {"Gantt a pantalla completa, cerrado", "accion:ToolButton38", false, ""},
      {"Recalcular cargas (botón)", "boton:ToolButton16", false, ""},
      {"Ver repositorio (botón)", "boton:ToolButton44", false, "FormMemo"},
      {"Estadísticas (botón)", "boton:ToolButton35", false, "FormEstadisticasGraf"},
      {"Guardar problema", "accion:Guardarproblema1", false, ""},
      {"Abrir problema, cancelado", "accion:Abrirproblema1", false, ""},
      {"Importar instancia, cancelado", "accion:Importarinstanciaclasica1", false, ""},
      {"Comparar reglas", "accion:Compararreglas1", false, ""},
      {"Abrir base de datos, cancelado", "boton:TBBDD", false, ""},
      {"Generar piezas, cancelado", "accion:Generarpiezas1", false, ""},
      {"Vaciar pedidos, cancelado", "accion:Vaciar2", false, ""},
      {"Exportar a texto", "exportar", false, ""},
      {"Cambiar de página", "pagina:5", false, ""},
  };
  const struct {
    const char* nombre;
    Celda celda;
    const char* texto;
    QVariant valor;
  } celdas[] = {
      {"lote fila 1", kLote1, "50", 50.0},
      {"lote fila 4", kLote4, "17", 17.0},
      {"tiempo unitario fila 1", kTUnitario1, "2,5", 2.5},
      {"tiempo unitario fila 5", kTUnitario5, "0,25", 0.25},
  };
  for (const auto& o : ordenes)
    for (const auto& c : celdas)
      QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(o.nombre), QString::fromUtf8(c.nombre))))
          << QString::fromLatin1(o.como) << c.celda << QString::fromUtf8(c.texto) << c.valor << o.calcula
          << QString::fromLatin1(o.ventana);
  QTest::newRow("Cerrar, descripción fila 1")
      << "cerrar" << kDescripcion1 << "Torno nuevo" << QVariant(QStringLiteral("Torno nuevo")) << false << "";
  QTest::newRow("Cerrar, descripción fila 3")
      << "cerrar" << kDescripcion3 << "Taladro viejo" << QVariant(QStringLiteral("Taladro viejo")) << false << "";
}

// A value typed with the cell editor still open is stored before the command
// runs, and a calculation works on it.
void PruebaOrdenes::loEscritoCuenta() {
  QFETCH(QString, como);
  QFETCH(Celda, celda);
  QFETCH(QString, texto);
  QFETCH(QVariant, valor);
  QFETCH(bool, calcula);
  QFETCH(QString, ventana);
  Arrancar();
  dialogos_->ficherosGuardar << Fichero(QStringLiteral("salida"));
  dialogos_->respuestasConfirmar << false;  // "Vaciar": Cancel
  dialogosCalculo_->alMostrar = [](QDialog* d) {
    if (auto* fecha = qobject_cast<FormHastaFecha*>(d)) {
      fecha->HastaF()->PonerTexto(QStringLiteral("16/03/2023"));
      fecha->HastaH()->setText(QStringLiteral("00:00:00"));
    }
    if (auto* regla = qobject_cast<FormSelRegla*>(d)) regla->Seleccionar(2);
    return int(QDialog::Accepted);
  };

  Teclear(celda, texto);
  Lanzar(como, celda);
  Esperar();

  QStringList errores;
  for (const auto& a : dialogos_->avisos)
    if (a.tipo.startsWith(QLatin1String("error"))) errores << a.texto;
  QCOMPARE(errores, QStringList());
  if (!ventana.isEmpty()) {
    QStringList vistas;
    for (const auto& a : dialogos_->De(QStringLiteral("ventana"))) vistas << a.texto;
    QVERIFY2(vistas.contains(ventana), qPrintable(vistas.join(QLatin1Char(' '))));
  }
  if (!BaseDatos::EstaAbierta()) QVERIFY(BaseDatos::AbrirBaseDatos(Fichero(QStringLiteral("Vorsel.abs"))));
  QCOMPARE(Guardado(celda), valor);
  if (calcula) {
    int comparadas = 0;
    QCOMPARE(OperacionesDistintas(&comparadas), QStringList());
    QCOMPARE(comparadas, 10);
  }
  if (como == QLatin1String("cerrar")) {
    QVERIFY(!ventana_->isVisible());
    return;
  }
  QCOMPARE(Rejilla(celda)->model()->index(celda.fila, celda.columna).data().toString(), texto);
  QVERIFY(ventana_->Modelos().ControlesActivos());
}

void PruebaOrdenes::valorQueNoConvierte_data() {
  QTest::addColumn<QString>("como");
  QTest::newRow("Calcular (menú)") << "menu:SC";
  QTest::newRow("Calcular (botón)") << "boton:ToolButton18";
  QTest::newRow("Calcular todas las reglas") << "menu:ST";
  QTest::newRow("Exportar a texto") << "exportar";
  QTest::newRow("Cambiar de página") << "pagina:0";
  QTest::newRow("Cerrar") << "cerrar";
}

// A lot typed as letters blocks the command: one message naming the column,
// the text stays in its cell, nothing runs and nothing is stored.
void PruebaOrdenes::valorQueNoConvierte() {
  QFETCH(QString, como);
  Arrancar();
  dialogos_->ficherosGuardar << Fichero(QStringLiteral("salida"));
  Teclear(kLote4, QStringLiteral("doce"));
  Lanzar(como, kLote4);
  Esperar();

  QCOMPARE(dialogos_->avisos.size(), 1);
  QCOMPARE(dialogos_->avisos[0].tipo, QStringLiteral("error"));
  QVERIFY2(dialogos_->avisos[0].texto.contains(QStringLiteral("Lote")), qPrintable(dialogos_->avisos[0].texto));
  QCOMPARE(Rejilla(kLote4)->model()->index(kLote4.fila, kLote4.columna).data().toString(), QStringLiteral("doce"));
  QCOMPARE(Guardado(kLote4), QVariant(3.0));
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Eventos")), 0);
  QVERIFY(!QFile::exists(Fichero(QStringLiteral("salida.txt"))));
  QVERIFY(ventana_->isVisible());
  QCOMPARE(ventana_->Paginas()->currentIndex(), int(FormMain::Pedidos));
  QVERIFY(!ventana_->Ejecutor().Ocupado());

  // Corrected, the same command goes through.
  Teclear(kLote4, QStringLiteral("12"));
  Lanzar(QStringLiteral("boton:ToolButton18"), kLote4);
  Esperar();
  QCOMPARE(dialogos_->avisos.size(), 2);
  QCOMPARE(dialogos_->avisos[1].texto, QStringLiteral("FormInfo"));
  QCOMPARE(Guardado(kLote4), QVariant(12.0));
}

// During the run over all rules Esc and the close button leave the
// information window in front and modal, and no command starts, from a
// menu, a tool button or a grid button. Afterwards everything works as
// after a single calculation.
void PruebaOrdenes::todasLasReglasNoSeInterrumpe() {
  Arrancar();
  auto* info = qobject_cast<FormInfo*>(ventana_->FormInfo());
  QStringList durante;
  int rondas = 0;
  std::function<void()> intentar = [&] {
    if (!info->isVisible()) return;
    ++rondas;
    QTest::keyClick(info, Qt::Key_Escape);
    info->close();
    durante << QStringLiteral("%1 %2").arg(info->isVisible()).arg(info->windowModality() == Qt::ApplicationModal);
    ventana_->Acciones().Accion(IdAccion::VaciarPedidos)->trigger();
    ventana_->findChild<QToolButton*>(QStringLiteral("ToolButton18"))->click();
    ventana_->findChild<QToolButton*>(QStringLiteral("SpeedButton17"))->click();  // "Borrar registro" of orders
    ventana_->close();
    if (rondas < 3) QTimer::singleShot(0, intentar);
  };
  QTimer::singleShot(0, intentar);
  ventana_->Acciones().Accion(IdAccion::CalcularTodasLasReglas)->trigger();

  QCOMPARE(durante, (QStringList{"1 1", "1 1", "1 1"}));
  QCOMPARE(ventana_->Calculo().Estado().numExperimento, 16);
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Pedidos")), 5);
  QVERIFY(ventana_->isVisible());
  QStringList avisos;
  for (const auto& a : dialogos_->avisos) avisos << a.tipo + QLatin1Char(' ') + a.texto;
  QCOMPARE(avisos, (QStringList{"pregunta ¿Calcular todas las reglas?", "ventana FormMemo"}));
  QVERIFY(!info->isVisible());
  QCOMPARE(info->windowModality(), Qt::NonModal);

  // As after a single calculation: the next one shows its report modally.
  Lanzar(QStringLiteral("boton:ToolButton18"), kLote1);
  QCOMPARE(dialogos_->avisos.last().texto, QStringLiteral("FormInfo"));
  QCOMPARE(ventana_->Calculo().Estado().numExperimento, 17);
  QVERIFY(!ventana_->Ejecutor().Ocupado());
}

// Two copies of a database with as many tasks, calculated with different
// rules: opening the second one redraws the chart with its tasks.
void PruebaOrdenes::ganttDeLaBaseAbierta() {
  Arrancar();
  const auto inicios = [this] {
    QList<double> l;
    for (const auto& t : ventana_->Calculo().Gantt()->Grafico()->Tareas()) l << t.inicio;
    return l;
  };
  ventana_->Acciones().Accion(IdAccion::Calcular)->trigger();
  const QList<double> primera = inicios();
  QCOMPARE(primera.size(), 10);
  BaseDatos::Cerrar();
  QVERIFY(QFile::copy(Fichero(QStringLiteral("Vorsel.abs")), Fichero(QStringLiteral("Otra.abs"))));
  QVERIFY(BaseDatos::AbrirBaseDatos(Fichero(QStringLiteral("Otra.abs"))));
  // The same tasks an hour later: as many rows, the same last id.
  QVERIFY(BaseDatosPrueba::Ejecutar(
      QStringLiteral("UPDATE ProgTareas SET Inicio = Inicio + 3600000, Fin = Fin + 3600000")));
  BaseDatos::Cerrar();
  QVERIFY(BaseDatos::AbrirBaseDatos(Fichero(QStringLiteral("Vorsel.abs"))));

  dialogos_->ficherosAbrir << Fichero(QStringLiteral("Otra.abs"));
  QTest::mouseClick(ventana_->findChild<QToolButton*>(QStringLiteral("TBBDD")), Qt::LeftButton);
  QCOMPARE(BaseDatos::Ruta(), Fichero(QStringLiteral("Otra.abs")));
  QTRY_COMPARE(inicios().size(), 10);
  QTRY_VERIFY(std::abs(inicios().first() - (primera.first() + 1.0 / 24)) < 1e-6);
}

// "&Gráficos" divides the load page's machine loads, as they were last
// recalculated, and shows the schedule read from the events on the Gantt page.
void PruebaOrdenes::estadisticasConLasCargasDeLaPagina() {
  Arrancar();
  ventana_->Acciones().Accion(IdAccion::Calcular)->trigger();
  // Loads and events changed behind the window's back.
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Pedidos SET Lote = Lote * 10")));
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Eventos SET TEvento = TEvento + 3600000")));
  auto* lIniP = ventana_->Calculo().Gantt()->findChild<QLabel*>(QStringLiteral("LIniP"));
  const QString antes = lIniP->text();
  QStringList ocupacion;
  dialogosCalculo_->alMostrar = [&](QDialog* d) {
    if (auto* e = qobject_cast<TFormEstadisticasGraf*>(d)) {
      e->CalculaEstadisticas();
      for (const auto& p : e->SeriesOcupacionMaquina()->Puntos())
        ocupacion << QStringLiteral("%1=%2").arg(p.etiqueta).arg(p.valor, 0, 'f', 4);
    }
    return int(QDialog::Accepted);
  };
  QTest::mouseClick(ventana_->findChild<QToolButton*>(QStringLiteral("ToolButton35")), Qt::LeftButton);

  QCOMPARE(dialogos_->De(QStringLiteral("ventana")).last().titulo, QStringLiteral("Estadísticas gráficas"));
  // The schedule panel shows the start read again from the events.
  QVERIFY(lIniP->text() != antes);
  // Loads as the load page shows them (before the lots changed): M1 has
  // 10 + 1 x 5 + 2 + 1 x 6 + 10 + 1 x 3 = 36 minutes.
  const ResultadoConsulta& cargas = ventana_->Modelos().QCargaMaqPorMaq()->Resultado();
  QCOMPARE(cargas.Valor(0, QStringLiteral("Carga")).toDouble(), 36.0);
  QCOMPARE(ocupacion.size(), 3);
  const double duracion = (ventana_->Calculo().Estado().finPrograma - ventana_->Calculo().Estado().inicioPrograma) * 1440;
  QCOMPARE(ocupacion[0], QStringLiteral("M1=%1").arg(36.0 / duracion, 0, 'f', 4));
}

// The title names the problem file once there is one, and keeps it after
// "Nuevo problema".
void PruebaOrdenes::tituloConElFicheroProblema() {
  Arrancar();
  QCOMPARE(ventana_->windowTitle(), QStringLiteral("Vorsel"));
  const QString ruta = Fichero(QStringLiteral("pequeno.tlx"));
  dialogos_->ficherosGuardar << ruta;
  ventana_->Acciones().Accion(IdAccion::GuardarProblema)->trigger();
  QCOMPARE(ventana_->windowTitle(), QStringLiteral("Vorsel - pequeno.tlx"));
  ventana_->Acciones().Accion(IdAccion::NuevoProblema)->trigger();
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Maquinas")), 0);
  QCOMPARE(ventana_->windowTitle(), QStringLiteral("Vorsel - pequeno.tlx"));
  dialogos_->ficherosAbrir << ruta;
  ventana_->Acciones().Accion(IdAccion::AbrirProblema)->trigger();
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Maquinas")), 3);
  QCOMPARE(ventana_->windowTitle(), QStringLiteral("Vorsel - pequeno.tlx"));
  // The load grids end on their first row after a problem is opened.
  for (const char* r : {"DBGrid8", "DBGrid9", "DBGrid10", "DBGrid11"})
    QCOMPARE(ventana_->Rejilla(QString::fromLatin1(r))->currentIndex().row(), 0);
}

void PruebaOrdenes::maquinasSinRegla_data() {
  QTest::addColumn<QString>("como");
  QTest::addColumn<bool>("acepta");
  QTest::addColumn<QStringList>("esperados");  // the notices, in order
  const QString pregunta = QStringLiteral(
      "atencion Las máquinas M2, M3 no tienen una regla de secuenciación válida: sus colas no avanzarán. "
      "¿Calcular de todos modos?");
  QTest::newRow("Calcular, Aceptar") << "boton:ToolButton18" << true << QStringList{pregunta, "ventana FormInfo"};
  QTest::newRow("Calcular, Cancelar") << "boton:ToolButton18" << false << QStringList{pregunta};
  QTest::newRow("Hasta fecha, Aceptar")
      << "boton:ToolButton40" << true << QStringList{"ventana FormHastaFecha", pregunta, "ventana FormInfo"};
  QTest::newRow("Hasta fecha, Cancelar")
      << "boton:ToolButton40" << false << QStringList{"ventana FormHastaFecha", pregunta};
}

// A machine whose rule is 0 or outside the sixteen never starts anything:
// the window names such machines before calculating and calculates only when
// the user says so. The machines that have a rule work as usual.
void PruebaOrdenes::maquinasSinRegla() {
  QFETCH(QString, como);
  QFETCH(bool, acepta);
  QFETCH(QStringList, esperados);
  Arrancar();
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Maquinas SET IdReglaSec = 0 WHERE CodMaquina = 'M2'")));
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Maquinas SET IdReglaSec = 17 WHERE CodMaquina = 'M3'")));
  dialogosCalculo_->respuestas << acepta;
  dialogosCalculo_->alMostrar = [](QDialog* d) {
    if (auto* fecha = qobject_cast<FormHastaFecha*>(d)) {
      fecha->HastaF()->PonerTexto(QStringLiteral("16/03/2023"));
      fecha->HastaH()->setText(QStringLiteral("00:00:00"));
    }
    return int(QDialog::Accepted);
  };
  Lanzar(como, kLote1);

  QStringList avisos;
  for (const auto& a : dialogos_->avisos) avisos << a.tipo + QLatin1Char(' ') + a.texto;
  QCOMPARE(avisos, esperados);
  if (acepta) {
    // Only M1 started operations; the orders that reach M2 or M3 wait there.
    QVERIFY(BaseDatosPrueba::Cuenta(QStringLiteral("Eventos")) > 0);
    QCOMPARE(BaseDatosPrueba::Columna(QStringLiteral("SELECT DISTINCT m.CodMaquina FROM Eventos e JOIN Maquinas m "
                                                     "ON m.NMaq = e.NMaq WHERE e.Evento = 2")),
             QVariantList{QStringLiteral("M1")});
  } else {
    QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Eventos")), 0);
  }
  QVERIFY(!ventana_->Ejecutor().Ocupado());
}

QTEST_MAIN(PruebaOrdenes)
#include "tst_ordenes.moc"
