// SPDX-License-Identifier: GPL-3.0-or-later
// "&Importar instancia clásica ..." and "Abrir &ejemplo" in the main window,
// driven through the menus with keys and mouse clicks: the file dialog, the
// window of options, the confirmation, and the problem the database holds
// afterwards.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "BaseDatosPrueba.h"
#include "RutaPrueba.h"
#include "DialogosPrueba.h"
#include "db/BaseDatos.h"
#include "db/MakespanConocido.h"
#include "db/OperacionesEnBloque.h"
#include "modelos/ModelosDatos.h"
#include "shell/AccionesMain.h"
#include "shell/DialogoInstancia.h"
#include "shell/FormMain.h"
#include "shell/OrdenesMain.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosCalculoPrueba;
using vorsel::prueba::DialogosPrueba;

namespace {

// Two jobs on three machines in Taillard's layout, which states 21 as its
// best makespan; job 1 takes 8 minutes, job 2 takes 13.
const QByteArray kTaillard =
    "Nb of jobs, Nb of Machines, Time seed, Machine seed, Upper bound, Lower bound :\n"
    " 2 3 840612802 398197754 21 15\n"
    "Times\n 5 3 0\n 4 2 7\n"
    "Machines\n 1 3 2\n 2 1 3\n";

// Two instances under one "+++" layout, and neither states a best makespan. The test picks "dos",
// which has two jobs on two machines.
const QByteArray kColeccion =
    " instance uno\n +++\n 1 1\n 0 9\n"
    " instance dos\n +++\n 2 2\n 0 5 1 3\n 1 4 0 2\n";

// Returns the stored known makespan as text, or "ninguna" when none is stored, so a missing bound
// and a number compare the same way.
QString Cota() {
  std::optional<qint64> cota;
  MakespanConocido::Leer(&cota);
  return cota ? QString::number(*cota) : QStringLiteral("ninguna");
}

/// Minutes from today at 08:00 to each order's due date, in table order.
QStringList Entregas() {
  // Whole days from the 1899-12-30 base to today, plus 8/24 of a day for 08:00. Each FechaEntrega
  // is divided by 86400000, so it is read as milliseconds from that same base. The difference is
  // then scaled by 1440 and rounded to whole minutes.
  const double hoy = QDate(1899, 12, 30).daysTo(QDate::currentDate()) + 8.0 / 24.0;
  QStringList r;
  for (const QVariant& v : BaseDatosPrueba::Columna("SELECT FechaEntrega FROM Pedidos ORDER BY IdPedido"))
    r << QString::number(qRound((v.toLongLong() / 86400000.0 - hoy) * 1440.0));
  return r;
}

}  // namespace

class PruebaOrdenesInstancia : public QObject {
  Q_OBJECT

 private slots:
  // Sets the Spanish locale before the window is built, so the factor spin box shows "1,50" with a
  // comma.
  void init();
  void cleanup();

  void importarConSuVentana();
  void importarCancelado_data();
  void importarCancelado();
  void ficheroMaloNoPreguntaNada();
  void elegirInstanciaDeUnaColeccion();
  void abrirEjemplos_data();
  void abrirEjemplos();
  void sinCarpetaDeEjemplos();

 private:
  // Builds Vorsel.abs in the program folder with a problem of its own and closes it again, so
  // FormMain::Arrancar opens it as it would at start-up. The example folder exists only when
  // conEjemplos is true.
  void Arrancar(bool conEjemplos = false);
  QString Fichero(const QString& nombre, const QByteArray& contenido) const;
  /// Opens "&Principal" with Alt+P and presses the accelerator tecla.
  void PulsarEnPrincipal(Qt::Key tecla);
  /// Runs rellenar on the window of options as soon as it opens; nothing
  /// when it never does.
  void AlAbrirseLaVentana(std::function<void(DialogoInstancia*)> rellenar);

  // Both folders are recreated by init, so every slot starts with an empty program folder and an
  // empty work folder.
  std::unique_ptr<QTemporaryDir> programa_;
  std::unique_ptr<QTemporaryDir> trabajo_;
  std::unique_ptr<DialogosPrueba> dialogos_;
  std::unique_ptr<DialogosCalculoPrueba> dialogosCalculo_;
  std::unique_ptr<FormMain> ventana_;
  // Polls for the options window; reset in cleanup before the window it looks at.
  std::unique_ptr<QTimer> reloj_;
  // Set only by the timer in AlAbrirseLaVentana, once a DialogoInstancia has been seen.
  bool ventanaAbierta_ = false;
};

void PruebaOrdenesInstancia::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  programa_ = std::make_unique<QTemporaryDir>();
  trabajo_ = std::make_unique<QTemporaryDir>();
  dialogos_ = std::make_unique<DialogosPrueba>();
  dialogosCalculo_ = std::make_unique<DialogosCalculoPrueba>(*dialogos_);
  ventana_ = std::make_unique<FormMain>(*dialogos_, *dialogosCalculo_);
  ventanaAbierta_ = false;
}

void PruebaOrdenesInstancia::cleanup() {
  reloj_.reset();
  ventana_.reset();
  BaseDatos::Cerrar();
  dialogosCalculo_.reset();
  dialogos_.reset();
  QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void PruebaOrdenesInstancia::Arrancar(bool conEjemplos) {
  const QString ruta = QDir(programa_->path()).filePath(QStringLiteral("Vorsel.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  // A problem of its own, with a known makespan, that an import replaces.
  QVERIFY(BaseDatosPrueba::Maquina("Vieja", "Torno", 2) && BaseDatosPrueba::Pieza("A", "Eje", 255));
  {
    // The connection handle lives only in this block, so no copy of it is held when the database
    // is closed below.
    QSqlDatabase db = BaseDatos::Conexion();
    QVERIFY(MakespanConocido::Escribir(db, 99));
  }
  BaseDatos::Cerrar();
  if (conEjemplos) {
    QDir(programa_->path()).mkdir(QStringLiteral("ejemplos"));
    // Every file of the examples folder is copied flat into "ejemplos"; subfolders are not copied.
    const QDir origen(RutaPrueba(VORSEL_EJEMPLOS));
    for (const QString& f : origen.entryList(QDir::Files))
      QVERIFY(QFile::copy(origen.filePath(f), QDir(programa_->path()).filePath(QStringLiteral("ejemplos/") + f)));
  }
  QVERIFY(ventana_->Arrancar(programa_->path(), trabajo_->path()));
  ventana_->show();
  QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));
  // Gives the window focus so the Alt+P key click reaches its menu bar.
  ventana_->activateWindow();
}

// Writes contenido under the work folder. If opening fails, the path is still returned and the
// file is simply missing.
QString PruebaOrdenesInstancia::Fichero(const QString& nombre, const QByteArray& contenido) const {
  const QString ruta = QDir(trabajo_->path()).filePath(nombre);
  QFile f(ruta);
  if (f.open(QIODevice::WriteOnly)) f.write(contenido);
  return ruta;
}

void PruebaOrdenesInstancia::PulsarEnPrincipal(Qt::Key tecla) {
  // The menu is found by its object name; the key click below only opens it.
  QMenu* principal = ventana_->findChild<QMenu*>(QStringLiteral("Principal1"));
  QTest::keyClick(ventana_->menuBar(), Qt::Key_P, Qt::AltModifier);
  // The popup opens asynchronously, so the test waits for it before sending the accelerator.
  QTRY_VERIFY(principal->isVisible());
  QTest::keyClick(principal, tecla);
}

// The window of options runs modally inside the menu action, so the test cannot act on it after
// the key click returns. A 10 ms timer keeps firing inside that nested loop and looks at the
// active modal widget. Modal widgets of any other class are skipped. The timer stops at the first
// match, so rellenar runs once. A new call replaces any earlier timer.
void PruebaOrdenesInstancia::AlAbrirseLaVentana(std::function<void(DialogoInstancia*)> rellenar) {
  reloj_ = std::make_unique<QTimer>();
  reloj_->setInterval(10);
  connect(reloj_.get(), &QTimer::timeout, this, [this, rellenar] {
    auto* dialogo = qobject_cast<DialogoInstancia*>(QApplication::activeModalWidget());
    if (!dialogo) return;
    reloj_->stop();
    ventanaAbierta_ = true;
    rellenar(dialogo);
  });
  reloj_->start();
}

// The whole command: the file dialog with its filter, the window of options
// filled in with the keyboard, the confirmation, and the new problem in the
// grids, with the makespan the user typed and the file's left aside.
void PruebaOrdenesInstancia::importarConSuVentana() {
  Arrancar();
  dialogos_->ficherosAbrir << Fichero(QStringLiteral("pequena.txt"), kTaillard);
  AlAbrirseLaVentana([](DialogoInstancia* d) {
    // A file holding a single instance shows no list to choose from.
    QVERIFY(!d->findChild<QComboBox*>(QStringLiteral("instancia")));
    QCOMPARE(d->findChild<QDateEdit*>(QStringLiteral("fecha"))->date(), QDate::currentDate());
    auto* factor = d->findChild<QDoubleSpinBox*>(QStringLiteral("factorEntrega"));
    QCOMPARE(factor->text(), QStringLiteral("1,50"));
    factor->setFocus();
    factor->selectAll();
    // selectAll first, so typing "2" replaces 1,50 instead of adding to it.
    QTest::keyClicks(factor, QStringLiteral("2"));
    auto* makespan = d->findChild<QLineEdit*>(QStringLiteral("mejorMakespan"));
    makespan->setFocus();
    QTest::keyClicks(makespan, QStringLiteral("20"));
    // Return accepts the window, which leads on to the confirmation.
    QTest::keyClick(makespan, Qt::Key_Return);
  });
  PulsarEnPrincipal(Qt::Key_I);
  // The import has finished once the three machines replace "Vieja".
  QTRY_COMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Maquinas")), 3);
  QVERIFY(ventanaAbierta_);
  QCOMPARE(dialogos_->filtros, QStringList{QStringLiteral("Instancias clásicas (*.txt *)")});
  QCOMPARE(dialogos_->De(QStringLiteral("confirmar")).size(), 1);
  QCOMPARE(dialogos_->De(QStringLiteral("confirmar")).first().texto, OrdenesMain::TextoVaciado(Vaciado::Problema));
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodMaquina FROM Maquinas ORDER BY rowid"),
           (QVariantList{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3")}));
  // One route hour for each job on each machine: 2 × 3 = 6.
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("HoraRuta")), 6);
  // Each due date is the typed factor times the job's total time. Job 1 is 5+3+0 = 8, giving 2 × 8
  // = 16; job 2 is 4+2+7 = 13, giving 2 × 13 = 26.
  QCOMPARE(Entregas(), (QStringList{QStringLiteral("16"), QStringLiteral("26")}));
  // The typed 20 is kept, not the 21 stated in the file.
  QCOMPARE(Cota(), QStringLiteral("20"));
  QCOMPARE(ventana_->Rejilla(QStringLiteral("DBGrid2"))->model()->rowCount(), 3);
  // The imported problem is not tied to the text file.
  QVERIFY(ventana_->Ordenes().FicheroProblema().isEmpty());
  QCOMPARE(ventana_->statusBar()->currentMessage(),
           QStringLiteral("Instancia pequena.txt importada: 2 trabajos en 3 máquinas. Mejor makespan conocido: 20"));
  QVERIFY(dialogos_->De(QStringLiteral("error")).isEmpty());
}

void PruebaOrdenesInstancia::importarCancelado_data() {
  QTest::addColumn<QString>("donde");
  QTest::addColumn<int>("confirmaciones");
  // Only cancelling at the confirmation gets that far, so only this row counts one confirmation.
  QTest::newRow("en el diálogo de fichero") << QStringLiteral("fichero") << 0;
  QTest::newRow("en la ventana de opciones") << QStringLiteral("opciones") << 0;
  QTest::newRow("en la confirmación") << QStringLiteral("confirmacion") << 1;
}

void PruebaOrdenesInstancia::importarCancelado() {
  QFETCH(QString, donde);
  QFETCH(int, confirmaciones);
  Arrancar();
  // With no path queued, the file dialog yields none, and the options window is expected never to
  // open.
  if (donde != QLatin1String("fichero")) dialogos_->ficherosAbrir << Fichero(QStringLiteral("t.txt"), kTaillard);
  // Whenever the confirmation is reached, it is answered no.
  dialogos_->respuestasConfirmar << false;
  AlAbrirseLaVentana([donde](DialogoInstancia* d) {
    // Escape rejects the window of options; Return accepts it and goes on to the refused
    // confirmation.
    QTest::keyClick(d, donde == QLatin1String("opciones") ? Qt::Key_Escape : Qt::Key_Return);
  });
  PulsarEnPrincipal(Qt::Key_I);
  QTRY_COMPARE(ventanaAbierta_, donde != QLatin1String("fichero"));
  // Gives any late step of the command time to run before checking that the old problem is
  // untouched.
  QTest::qWait(50);
  QCOMPARE(dialogos_->De(QStringLiteral("confirmar")).size(), confirmaciones);
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodMaquina FROM Maquinas"), QVariantList{QStringLiteral("Vieja")});
  // The 99 written in Arrancar survives every kind of cancel.
  QCOMPARE(Cota(), QStringLiteral("99"));
}

// A bad file is reported, with its line, before anything is asked.
void PruebaOrdenesInstancia::ficheroMaloNoPreguntaNada() {
  Arrancar();
  dialogos_->ficherosAbrir << Fichero(QStringLiteral("mala.txt"), QByteArray(kTaillard).replace(" 4 2 7", " 4 2"));
  // Rejects the window if it ever opens, so the test cannot hang; the checks below expect it not
  // to.
  AlAbrirseLaVentana([](DialogoInstancia* d) { d->reject(); });
  PulsarEnPrincipal(Qt::Key_I);
  QTRY_COMPARE(dialogos_->De(QStringLiteral("error")).size(), 1);
  QVERIFY2(dialogos_->De(QStringLiteral("error")).first().texto.contains(QStringLiteral("Línea 5: se esperaban 3 números")),
           qPrintable(dialogos_->De(QStringLiteral("error")).first().texto));
  QVERIFY(!ventanaAbierta_);
  QVERIFY(dialogos_->De(QStringLiteral("confirmar")).isEmpty());
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodMaquina FROM Maquinas"), QVariantList{QStringLiteral("Vieja")});
  // The controls are enabled again after the failed import.
  QVERIFY(ventana_->Modelos().ControlesActivos());
}

// A file of several instances offers them in a list; the one chosen with
// the keyboard is imported, and without a stated makespan none is kept.
void PruebaOrdenesInstancia::elegirInstanciaDeUnaColeccion() {
  Arrancar();
  dialogos_->ficherosAbrir << Fichero(QStringLiteral("coleccion.txt"), kColeccion);
  AlAbrirseLaVentana([](DialogoInstancia* d) {
    auto* lista = d->findChild<QComboBox*>(QStringLiteral("instancia"));
    QVERIFY(lista);
    QCOMPARE(lista->count(), 2);
    lista->setFocus();
    // The list starts on "uno"; one Down moves to "dos".
    QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->currentText(), QStringLiteral("dos"));
    QTest::keyClick(lista, Qt::Key_Return);
  });
  PulsarEnPrincipal(Qt::Key_I);
  QTRY_COMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Maquinas")), 2);
  QCOMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Pedidos")), 2);
  // Without a makespan in the file, the old 99 is dropped rather than kept.
  QCOMPARE(Cota(), QStringLiteral("ninguna"));
  QVERIFY(ventana_->statusBar()->currentMessage().startsWith(QStringLiteral("Instancia dos importada")));
}

void PruebaOrdenesInstancia::abrirEjemplos_data() {
  QTest::addColumn<QString>("accion");
  QTest::addColumn<int>("maquinas");
  QTest::addColumn<QString>("cota");
  QTest::newRow("un problema de clase") << QStringLiteral("Ejemplo_taller-4-maquinas") << 4 << QStringLiteral("ninguna");
  QTest::newRow("ft06, con su óptimo") << QStringLiteral("Ejemplo_ft06") << 6 << QStringLiteral("55");
  QTest::newRow("ta01, con su óptimo") << QStringLiteral("Ejemplo_ta01") << 15 << QStringLiteral("1231");
}

// The examples beside the program are listed, problems above and classic
// instances below; a click opens one after the usual confirmation.
void PruebaOrdenesInstancia::abrirEjemplos() {
  QFETCH(QString, accion);
  QFETCH(int, maquinas);
  QFETCH(QString, cota);
  Arrancar(true);
  QMenu* ejemplos = ventana_->Acciones().MenuEjemplos();
  QStringList textos;
  // Separators are written as "--" so the grouping shows in the comparison.
  for (QAction* a : ejemplos->actions()) textos << (a->isSeparator() ? QStringLiteral("--") : a->text());
  QCOMPARE(textos, (QStringList{QStringLiteral("Taller de 4 máquinas con lotes y preparaciones"),
                                QStringLiteral("Reglas de fecha de entrega frente a FIFO"),
                                QStringLiteral("SPT: tiempo de flujo frente a retraso"), QStringLiteral("--"),
                                QStringLiteral("ft06: Fisher y Thompson, 6 × 6"),
                                QStringLiteral("ft10: Fisher y Thompson, 10 × 10"),
                                QStringLiteral("ft20: Fisher y Thompson, 20 × 5"),
                                QStringLiteral("la01: Lawrence, 10 × 5"), QStringLiteral("ta01: Taillard, 15 × 15")}));

  PulsarEnPrincipal(Qt::Key_E);
  QTRY_VERIFY(ejemplos->isVisible());
  // Actions are found by object name; the click below goes to the centre of the action's
  // rectangle, as a user would.
  QAction* elegida = ejemplos->findChild<QAction*>(accion);
  QVERIFY(elegida);
  QTest::mouseClick(ejemplos, Qt::LeftButton, {}, ejemplos->actionGeometry(elegida).center());
  QTRY_COMPARE(BaseDatosPrueba::Cuenta(QStringLiteral("Maquinas")), maquinas);
  QCOMPARE(dialogos_->De(QStringLiteral("confirmar")).size(), 1);
  QCOMPARE(Cota(), cota);
  // Saving asks for a name rather than write over the example.
  QVERIFY(ventana_->Ordenes().FicheroProblema().isEmpty());
  // In both tests this grid's row count follows the number of machines loaded.
  QCOMPARE(ventana_->Rejilla(QStringLiteral("DBGrid2"))->model()->rowCount(), maquinas);
}

// Without an "ejemplos" folder, the menu holds a single disabled entry saying so.
void PruebaOrdenesInstancia::sinCarpetaDeEjemplos() {
  Arrancar(false);
  const QList<QAction*> acciones = ventana_->Acciones().MenuEjemplos()->actions();
  QCOMPARE(acciones.size(), 1);
  QCOMPARE(acciones.first()->text(), QStringLiteral("No se encuentra la carpeta de ejemplos"));
  QVERIFY(!acciones.first()->isEnabled());
}

QTEST_MAIN(PruebaOrdenesInstancia)
#include "tst_ordenesinstancia.moc"
