// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Comparación de reglas" in the main window, wired as the program
// wires it and driven with the keys and the mouse: the message before any
// run, the window after "Calcular todas las reglas" and from its menu item,
// the mark when the problem changes, a double click that calculates one rule,
// and the export against vorsel-cli todas --tabla.
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "BaseDatosPrueba.h"
#include "RutaPrueba.h"
#include "DialogosPrueba.h"
#include "calc/CalculoSecuencia.h"
#include "calc/ComparacionReglas.h"
#include "modelos/ModelosDatos.h"
#include "results/calculo/DialogosCalculo.h"
#include "results/calculo/FormInfo.h"
#include "results/calculo/OrdenesComparacion.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/comparacion/FormComparacion.h"
#include "results/comparacion/ModeloComparacion.h"
#include "results/comparacion/OrdenComparacion.h"
#include "shell/AccionesMain.h"
#include "shell/FormMain.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosPrueba;

namespace {

const QString kEjemplo = RutaPrueba(VORSEL_EJEMPLOS "/taller-4-maquinas.tlx");

/// The calculation windows' dialogs: every question answered OK, every
/// window closed at once, the notices and the export file recorded.
class DialogosCalculoPrueba : public DialogosCalculo {
 public:
  QStringList errores;
  QStringList informaciones;
  QString exportar;  ///< the file "chosen" for an export; empty cancels

  bool Confirmar(QWidget*, const QString&) override { return true; }
  bool Atencion(QWidget*, const QString&) override { return true; }
  void Error(QWidget*, const QString& texto) override { errores << texto; }
  void Informacion(QWidget*, const QString&, const QString& texto) override { informaciones << texto; }
  QString FicheroTexto(QWidget*) override { return {}; }
  QString FicheroExportar(QWidget*) override { return exportar; }
  QPrinter* Impresora(QWidget*) override { return nullptr; }
  int Modal(QDialog*) override { return QDialog::Accepted; }
};

/// Every event as the engine wrote it, in table order.
QStringList Eventos() {
  QStringList filas;
  QSqlQuery q(BaseDatos::Conexion());
  q.exec(QStringLiteral("SELECT TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido FROM Eventos ORDER BY rowid"));
  while (q.next()) {
    QStringList f;
    for (int i = 0; i < 7; ++i) f << q.value(i).toString();
    filas << f.join(QLatin1Char('\t'));
  }
  return filas;
}

QByteArray Leer(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class PruebaComparacion : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void antesDeCalcularLoDice();
  void seAbreAlCalcularTodasYDesdeElMenu();
  void marcaElProblemaCambiado();
  void dobleClicCalculaEsaRegla_data();
  void dobleClicCalculaEsaRegla();
  void loEscritoCuentaParaLaRegla();
  void exportarComoLaLineaDeOrdenes();

 private:
  void Arrancar();
  /// A key of the menu "&Secuenciación", opened with Alt+S.
  void PulsarEnSecuenciacion(Qt::Key tecla);
  void CalcularTodas();
  FormComparacion* Comparacion() const { return Calculo()->Comparacion().Ventana(); }
  VentanasCalculo* Calculo() const { return ventana_->findChild<VentanasCalculo*>(); }
  /// The row of the table that shows rule id, in the table's current order.
  int FilaDeRegla(int id) const;

  std::unique_ptr<QTemporaryDir> programa_;
  std::unique_ptr<QTemporaryDir> trabajo_;
  std::unique_ptr<DialogosPrueba> dialogos_;
  std::unique_ptr<DialogosCalculoPrueba> dialogosCalculo_;
  std::unique_ptr<FormMain> ventana_;
};

void PruebaComparacion::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  programa_ = std::make_unique<QTemporaryDir>();
  trabajo_ = std::make_unique<QTemporaryDir>();
  dialogos_ = std::make_unique<DialogosPrueba>();
  dialogosCalculo_ = std::make_unique<DialogosCalculoPrueba>();
}

void PruebaComparacion::cleanup() {
  ventana_.reset();
  BaseDatos::Cerrar();
  dialogosCalculo_.reset();
  dialogos_.reset();
}

// As app/main.cpp builds it, then "&Abrir problema ..." on the example.
void PruebaComparacion::Arrancar() {
  const QString ruta = QDir(programa_->path()).filePath(QStringLiteral("Vorsel.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  ventana_ = std::make_unique<FormMain>(*dialogos_, *dialogosCalculo_);
  QVERIFY(ventana_->Arrancar(programa_->path(), trabajo_->path()));
  ventana_->resize(1200, 800);
  ventana_->show();
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  dialogos_->ficherosAbrir << kEjemplo;
  QTest::keyClick(ventana_->menuBar(), Qt::Key_P, Qt::AltModifier);
  QMenu* principal = ventana_->findChild<QMenu*>(QStringLiteral("Principal1"));
  QTRY_VERIFY(principal->isVisible());
  QTest::keyClick(principal, Qt::Key_A);
  QTRY_COMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Pedidos")), 10);
  QVERIFY(dialogos_->De(QStringLiteral("error")).isEmpty());
}

void PruebaComparacion::PulsarEnSecuenciacion(Qt::Key tecla) {
  QMenu* menu = ventana_->Acciones().MenuSecuenciacion();
  QTest::keyClick(ventana_->menuBar(), Qt::Key_S, Qt::AltModifier);
  QTRY_VERIFY(menu->isVisible());
  QTest::keyClick(menu, tecla);
  QTRY_VERIFY(!menu->isVisible());
}

void PruebaComparacion::CalcularTodas() {
  PulsarEnSecuenciacion(Qt::Key_T);
  QTRY_VERIFY(Comparacion() && Comparacion()->isVisible());
  QVERIFY(dialogosCalculo_->errores.isEmpty());
}

int PruebaComparacion::FilaDeRegla(int id) const {
  QTableView* tabla = Comparacion()->Tabla();
  for (int f = 0; f < tabla->model()->rowCount(); ++f)
    if (tabla->model()->index(f, ModeloComparacion::ColumnaId).data(int(ModeloComparacion::Rol::Valor)).toInt() == id)
      return f;
  return -1;
}

// Before any run the menu item says how to get one, and no window opens.
void PruebaComparacion::antesDeCalcularLoDice() {
  Arrancar();
  PulsarEnSecuenciacion(Qt::Key_P);
  QCOMPARE(dialogosCalculo_->informaciones.size(), 1);
  QVERIFY(dialogosCalculo_->informaciones[0].contains(QStringLiteral("Calcular todas las reglas")));
  QVERIFY(!Comparacion()->isVisible());
  // The tool button does the same.
  QTest::mouseClick(ventana_->Acciones().BotonDe(IdAccion::CompararReglas), Qt::LeftButton);
  QCOMPARE(dialogosCalculo_->informaciones.size(), 2);
}

void PruebaComparacion::seAbreAlCalcularTodasYDesdeElMenu() {
  Arrancar();
  CalcularTodas();
  FormComparacion* v = Comparacion();
  QVERIFY(!v->isModal());
  QCOMPARE(v->Tabla()->model()->rowCount(), BaseDatosPrueba::Cuenta(QStringLiteral("ReglasSec")));
  QVERIFY2(v->windowTitle().startsWith(QStringLiteral("Comparación de reglas — taller-4-maquinas.tlx — ")),
           qPrintable(v->windowTitle()));
  QVERIFY(!v->Desactualizada());
  // The repository is still shown at the end of the run.
  QVERIFY(Calculo()->Memo());
  v->close();
  QVERIFY(!v->isVisible());
  PulsarEnSecuenciacion(Qt::Key_P);
  QTRY_VERIFY(v->isVisible());
  QVERIFY(dialogosCalculo_->informaciones.isEmpty());
  QCOMPARE(v->Tabla()->model()->rowCount(), BaseDatosPrueba::Cuenta(QStringLiteral("ReglasSec")));
  // A window of its own, which goes when the main window closes.
  QVERIFY(v->isWindow() && !v->parentWidget());
  ventana_->close();
  QTRY_VERIFY(!v->isVisible());
}

// Emptying the orders changes the problem: the figures stay, marked.
void PruebaComparacion::marcaElProblemaCambiado() {
  Arrancar();
  CalcularTodas();
  FormComparacion* v = Comparacion();
  const int filas = v->Tabla()->model()->rowCount();
  // Calculating one rule of the table changes only the machines' rule.
  QTest::mouseClick(v->BotonCalcular(), Qt::LeftButton);  // no row chosen: nothing
  v->Tabla()->setCurrentIndex(v->Tabla()->model()->index(0, 0));
  QTest::mouseClick(v->BotonCalcular(), Qt::LeftButton);
  QCoreApplication::processEvents();
  QVERIFY(!v->Desactualizada());
  dialogos_->respuestasConfirmar << true;
  ventana_->activateWindow();
  QTest::keyClick(ventana_->menuBar(), Qt::Key_H, Qt::AltModifier);
  QMenu* herramientas = ventana_->findChild<QMenu*>(QStringLiteral("Herramientas1"));
  QTRY_VERIFY(herramientas->isVisible());
  QTest::keyClick(herramientas, Qt::Key_E);
  QMenu* pedidos = ventana_->findChild<QMenu*>(QStringLiteral("Pedidos1"));
  QTRY_VERIFY(pedidos->isVisible());
  QTest::keyClick(pedidos, Qt::Key_V);
  QTRY_COMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Pedidos")), 0);
  QTRY_VERIFY(v->Desactualizada());
  QVERIFY(v->Aviso()->isVisible());
  QCOMPARE(v->Aviso()->text(), QStringLiteral("El problema ha cambiado desde este cálculo"));
  QCOMPARE(v->Tabla()->model()->rowCount(), filas);
  // A new run shows the problem as it is now.
  CalcularTodas();
  QVERIFY(!v->Desactualizada());
}

void PruebaComparacion::dobleClicCalculaEsaRegla_data() {
  QTest::addColumn<int>("regla");
  QTest::newRow("una regla fija") << 2;
  QTest::newRow("la regla aleatoria, con su semilla") << 1;
}

// A double click gives the rule to every machine and calculates as
// "&Calcular" does: the same events, the summary with its name, its length
// that of the table, and the Gantt page in front.
void PruebaComparacion::dobleClicCalculaEsaRegla() {
  QFETCH(int, regla);
  Arrancar();
  CalcularTodas();
  FormComparacion* v = Comparacion();
  QTableView* tabla = v->Tabla();
  // Sorted by the length first: the row is found where the user sees it.
  QTest::mouseClick(tabla->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(tabla->horizontalHeader()->sectionViewportPosition(ModeloComparacion::PrimeraMedida) + 5, 5));
  const int fila = FilaDeRegla(regla);
  QVERIFY(fila >= 0);
  const QString nombre = tabla->model()->index(fila, ModeloComparacion::ColumnaNombre).data(int(ModeloComparacion::Rol::Valor)).toString();
  const double duracion = tabla->model()->index(fila, ModeloComparacion::PrimeraMedida).data(int(ModeloComparacion::Rol::Valor)).toDouble();
  const QRect celda = tabla->visualRect(tabla->model()->index(fila, ModeloComparacion::ColumnaNombre));
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
  QTest::mouseDClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
  QTRY_COMPARE(ventana_->Paginas()->currentIndex(), int(FormMain::Gantt));
  QTRY_VERIFY(ventana_->isActiveWindow());
  QVERIFY(dialogosCalculo_->errores.isEmpty());
  QCOMPARE(BaseDatosPrueba::Columna(QStringLiteral("SELECT DISTINCT IdReglaSec FROM Maquinas")), QVariantList{regla});
  const QStringList resumen = Calculo()->Info()->Lineas();
  QVERIFY(!resumen.isEmpty());
  QVERIFY2(resumen.constFirst().endsWith(QLatin1Char('\t') + nombre), qPrintable(resumen.constFirst()));
  QCOMPARE(ComparacionReglas::Cifras(Calculo()->Estado().medidas).duracion, duracion);
  const QStringList eventos = Eventos();
  QVERIFY(!eventos.isEmpty());
  // "&Calcular" with the machines as the double click left them.
  if (regla == 1) {
    const auto r = v->DatosComparacion().todas.reglas.at(0);
    QVERIFY(r.semilla.has_value());
    Calculo()->Calculo().PonerSemilla(r.semilla);
  }
  ventana_->activateWindow();
  PulsarEnSecuenciacion(Qt::Key_C);
  QCOMPARE(Eventos(), eventos);
}

// A lot typed in the orders' grid, its editor still open, is stored before
// the rule of a row is calculated, and the calculation works on it; the
// comparison then belongs to a problem that has changed.
void PruebaComparacion::loEscritoCuentaParaLaRegla() {
  Arrancar();
  CalcularTodas();
  FormComparacion* v = Comparacion();
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
  ventana_->Paginas()->setCurrentIndex(FormMain::Pedidos);
  RejillaDatos* pedidos = ventana_->Rejilla(QStringLiteral("DBGrid7"));
  int lote = -1;
  for (int c = 0; c < pedidos->model()->columnCount(); ++c)
    if (pedidos->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Lote")) lote = c;
  QVERIFY(lote >= 0);
  const QRect celda = pedidos->visualRect(pedidos->model()->index(0, lote));
  QTest::mouseClick(pedidos->viewport(), Qt::LeftButton, {}, celda.center());
  QTest::mouseDClick(pedidos->viewport(), Qt::LeftButton, {}, celda.center());
  QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, QStringLiteral("500"));

  QTableView* tabla = v->Tabla();
  const QRect fila = tabla->visualRect(tabla->model()->index(FilaDeRegla(2), ModeloComparacion::ColumnaNombre));
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, fila.center());
  QTest::mouseDClick(tabla->viewport(), Qt::LeftButton, {}, fila.center());
  QTRY_COMPARE(ventana_->Paginas()->currentIndex(), int(FormMain::Gantt));
  QVERIFY(dialogosCalculo_->errores.isEmpty());
  QCOMPARE(BaseDatosPrueba::Columna(QStringLiteral("SELECT Lote FROM Pedidos ORDER BY IdPedido LIMIT 1")),
           QVariantList{500.0});
  const QStringList eventos = Eventos();
  PulsarEnSecuenciacion(Qt::Key_C);
  QCOMPARE(Eventos(), eventos);
  QTRY_VERIFY(v->Desactualizada());
}

// "Exportar a texto" writes what vorsel-cli todas --tabla writes for the
// same problem, the random rule drawing from the same seed.
void PruebaComparacion::exportarComoLaLineaDeOrdenes() {
  Arrancar();
  Calculo()->Calculo().PonerSemilla(4321);
  CalcularTodas();
  FormComparacion* v = Comparacion();
  dialogosCalculo_->exportar = QDir(trabajo_->path()).filePath(QStringLiteral("ventana.txt"));
  v->AccionExportar()->trigger();
  QCOMPARE(dialogosCalculo_->informaciones, QStringList{QStringLiteral("Fichero guardado con éxito.")});
  const QString cli = QDir(trabajo_->path()).filePath(QStringLiteral("cli.tsv"));
  QProcess proceso;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_ES.UTF-8"));
  entorno.insert(QStringLiteral("LANG"), QStringLiteral("es_ES.UTF-8"));
  proceso.setProcessEnvironment(entorno);
  proceso.start(RutaPrueba(VORSEL_CLI), {QStringLiteral("todas"), kEjemplo, QStringLiteral("--tabla"), cli,
                                             QStringLiteral("--semilla"), QStringLiteral("4321")});
  QVERIFY(proceso.waitForFinished(60000));
  QCOMPARE(proceso.exitCode(), 0);
  const QByteArray ventana = Leer(dialogosCalculo_->exportar);
  QVERIFY(ventana.count('\n') == BaseDatosPrueba::Cuenta(QStringLiteral("ReglasSec")) + 1);
  QCOMPARE(ventana, Leer(cli));
}

QTEST_MAIN(PruebaComparacion)
#include "tst_comparacion.moc"
