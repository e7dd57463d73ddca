// SPDX-License-Identifier: GPL-3.0-or-later
// "¿Por qué esta?" and "&Paso a paso ..." in the main window built as the
// program builds it: a start event selected in the event log and a bar clicked
// in the Gantt chart explain the decision behind them; the step window walks
// the decisions with its buttons and its date box, showing the tasks begun so
// far with the chosen one outlined and the other machines' queues.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "BaseDatosPrueba.h"
#include "DialogosPrueba.h"
#include "ProgramaPrueba.h"
#include "calc/EstadoCalculo.h"
#include "base/Formato.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/decisiones/Decisiones.h"
#include "results/decisiones/PanelDecision.h"
#include "results/decisiones/VentanaPasoAPaso.h"
#include "results/decisiones/VentanaPorQueEsta.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PlotGantt.h"
#include "shell/AccionesMain.h"
#include "shell/FormMain.h"
#include "shell/PaginaEventos.h"
#include "shell/PaginaGantt.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::ProgramaPrueba;

namespace {

// 15 March 2023 and a time of that day.
constexpr double kDia = 45000.0;
double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

// The worked example: M1 and M2 with `regla`; part A: M1 10 + 1 per unit,
// then M2 0 + 2; part B: M1 5 + 2, then M2 0 + 1; one order of each, lot 5,
// released at 08:00, due at 09:00. With FIFO: starts at 08:00 (A on M1),
// 08:15 (B on M1, A on M2) and 08:30 (B on M2).
bool Ejemplo(const QVariant& regla) {
  return BaseDatosPrueba::Maquina("M1", "Torno", regla) && BaseDatosPrueba::Maquina("M2", "Fresa", regla) &&
         BaseDatosPrueba::Pieza("A", "Eje", 255) && BaseDatosPrueba::Pieza("B", "Brida", 65280) &&
         BaseDatosPrueba::Fase("A", "M1", 1, 10, 1) && BaseDatosPrueba::Fase("A", "M2", 2, 0, 2) &&
         BaseDatosPrueba::Fase("B", "M1", 1, 5, 2) && BaseDatosPrueba::Fase("B", "M2", 2, 0, 1) &&
         BaseDatosPrueba::Pedido("A", 5, A(8, 0), A(9, 0)) && BaseDatosPrueba::Pedido("B", 5, A(8, 0), A(9, 0));
}

// The text of each row of a table widget, cells joined with "|".
QStringList Filas(const QTableWidget* t) {
  QStringList filas;
  for (int f = 0; f < t->rowCount(); ++f) {
    QStringList celdas;
    for (int c = 0; c < t->columnCount(); ++c) celdas << (t->item(f, c) ? t->item(f, c)->text() : QString());
    filas << celdas.join(QLatin1Char('|'));
  }
  return filas;
}

}  // namespace

class PruebaDecisiones : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void eventoDeInicioSeleccionado();
  void barraDelGantt();
  void pasoAPasoDesdeElMenu();
  void reglaAleatoria();
  void sinCalculo();
  void otroCalculo();

 private:
  void Arrancar(const QVariant& regla);
  void Calcular();
  QMenu* AbrirMenu(const QString& titulo);

  std::unique_ptr<QTemporaryDir> carpetaPrograma_;
  std::unique_ptr<QTemporaryDir> trabajo_;
  std::unique_ptr<ProgramaPrueba> programa_;
  FormMain* ventana_ = nullptr;
  Decisiones* decisiones_ = nullptr;
};

void PruebaDecisiones::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  carpetaPrograma_ = std::make_unique<QTemporaryDir>();
  trabajo_ = std::make_unique<QTemporaryDir>();
  programa_ = std::make_unique<ProgramaPrueba>();
  ventana_ = &programa_->Ventana();
  decisiones_ = &ventana_->DecisionesCalculo();
}

void PruebaDecisiones::cleanup() {
  ventana_ = nullptr;
  decisiones_ = nullptr;
  programa_.reset();
  BaseDatos::Cerrar();
}

// As the program starts, on a database holding the worked example.
void PruebaDecisiones::Arrancar(const QVariant& regla) {
  const QString ruta = QDir(carpetaPrograma_->path()).filePath(QStringLiteral("Vorsel.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  QVERIFY(Ejemplo(regla));
  BaseDatos::Cerrar();
  QVERIFY(programa_->programa.Arrancar(carpetaPrograma_->path(), trabajo_->path()));
  ventana_->resize(1200, 800);
  ventana_->show();
  QVERIFY(QTest::qWaitForWindowExposed(ventana_));
}

// Opens a menu of the menu bar with its Alt shortcut and returns it.
QMenu* PruebaDecisiones::AbrirMenu(const QString& titulo) {
  QMenu* menu = nullptr;
  for (QAction* a : ventana_->menuBar()->actions())
    if (a->text() == titulo) menu = a->menu();
  if (!menu) return nullptr;
  const int amp = titulo.indexOf(QLatin1Char('&'));
  QTest::keyClick(ventana_, titulo.at(amp + 1).toLower().toLatin1(), Qt::AltModifier);
  return QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000) ? menu : nullptr;
}

// "&Calcular" from the "&Secuenciación" menu, with the keyboard.
void PruebaDecisiones::Calcular() {
  QMenu* menu = AbrirMenu(QStringLiteral("&Secuenciación"));
  QVERIFY(menu);
  QTest::keyClick(menu, Qt::Key_C);
  QTRY_VERIFY(BaseDatosPrueba::Cuenta(QStringLiteral("Eventos")) == 12);
}

void PruebaDecisiones::eventoDeInicioSeleccionado() {
  Arrancar(2);
  Calcular();
  ventana_->Paginas()->setCurrentIndex(FormMain::Eventos);
  RejillaDatos* rejilla = ventana_->PaginaDeEventos()->Rejilla();
  const QAbstractItemModel* m = rejilla->model();
  int cId = -1, cEvento = -1;
  for (int c = 0; c < m->columnCount(); ++c) {
    const QString h = m->headerData(c, Qt::Horizontal).toString();
    if (h == QLatin1String("IdEvento")) cId = c;
    if (h == QLatin1String("Evento")) cEvento = c;
  }
  QVERIFY(cId >= 0 && cEvento >= 0);
  int fila = -1, llegada = -1;
  for (int f = 0; f < m->rowCount(); ++f) {
    if (m->index(f, cId).data().toInt() == 6) fila = f;
    if (m->index(f, cEvento).data().toInt() == 1) llegada = f;
  }
  QVERIFY(fila >= 0 && llegada >= 0);

  // An arrival explains nothing and opens nothing.
  rejilla->scrollTo(m->index(llegada, cId));
  QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(m->index(llegada, cId)).center());
  QVERIFY(!decisiones_->PorQueEsta() || !decisiones_->PorQueEsta()->isVisible());

  // Event 6: M1 starts order 2 at 08:15, the only entry of its queue.
  rejilla->scrollTo(m->index(fila, cId));
  QTest::mouseClick(rejilla->viewport(), Qt::LeftButton, {}, rejilla->visualRect(m->index(fila, cId)).center());
  QTRY_VERIFY(decisiones_->PorQueEsta() && decisiones_->PorQueEsta()->isVisible());
  const Formato formato;
  PanelDecision* panel = decisiones_->PorQueEsta()->Panel();
  QCOMPARE(decisiones_->PorQueEsta()->windowTitle(), QStringLiteral("¿Por qué esta?"));
  QCOMPARE(panel->Titulo()->text(), formato.TextoFechaHora(A(8, 15)) + QStringLiteral(" · máquina M1"));
  QVERIFY2(panel->Regla()->text().contains(QStringLiteral("Regla 2: FIFO")), qPrintable(panel->Regla()->text()));
  QVERIFY(panel->Regla()->text().contains(QStringLiteral("Elige el menor valor")));
  QCOMPARE(Filas(panel->Cola()), QStringList{QStringLiteral("▶ 1|2|B|1|") + formato.TextoFechaHora(A(8, 0))});
  QCOMPARE(panel->Motivo()->text(), QStringLiteral("Menor valor (%1)").arg(formato.TextoFechaHora(A(8, 0))));
  // The keyboard stays in the grid: down to the next rows, event 7 starts
  // order 1 on M2.
  QCOMPARE(QApplication::focusWidget(), rejilla);
  int fila7 = -1;
  for (int f = 0; f < m->rowCount(); ++f)
    if (m->index(f, cId).data().toInt() == 7) fila7 = f;
  rejilla->setCurrentIndex(m->index(fila7, cId));
  QTRY_COMPARE(panel->Titulo()->text(), formato.TextoFechaHora(A(8, 15)) + QStringLiteral(" · máquina M2"));
}

void PruebaDecisiones::barraDelGantt() {
  Arrancar(4);
  Calcular();
  ventana_->Paginas()->setCurrentIndex(FormMain::Gantt);
  auto* grafico = ventana_->PaginaDeGantt()->Grafico()->findChild<GraficoGantt*>();
  QVERIFY(grafico);
  QTRY_COMPARE(grafico->Tareas().size(), std::size_t{4});
  grafico->replot();
  // SPT: the task of B on M2, started at 08:30.
  const auto& tareas = grafico->Tareas();
  const auto t = std::find_if(tareas.begin(), tareas.end(),
                              [](const TareaGantt& x) { return x.nMaq == 2 && x.idPedido == 2; });
  QVERIFY(t != tareas.end());
  const QPoint centro(qRound(grafico->xAxis->coordToPixel((t->inicio + t->fin) / 2)),
                      qRound(grafico->yAxis->coordToPixel(t->nMaq)));
  QCOMPARE(grafico->TareaEn(centro), static_cast<int>(t - tareas.begin()));
  QTest::mouseClick(grafico, Qt::LeftButton, {}, centro);
  QTRY_VERIFY(decisiones_->PorQueEsta() && decisiones_->PorQueEsta()->isVisible());
  const PanelDecision* panel = decisiones_->PorQueEsta()->Panel();
  const Formato formato;
  QCOMPARE(panel->Titulo()->text(), formato.TextoFechaHora(t->inicio) + QStringLiteral(" · máquina M2"));
  QVERIFY(panel->Regla()->text().contains(QStringLiteral("Regla 4: SPT")));
  QCOMPARE(panel->Cola()->horizontalHeaderItem(PanelDecision::kValor)->text(), QStringLiteral("Valor (min)"));
  // B's 5 minutes on M2 waited alone.
  QCOMPARE(Filas(panel->Cola()), QStringList{QStringLiteral("▶ 1|2|B|2|5 min")});
  QCOMPARE(panel->Motivo()->text(), QStringLiteral("Menor valor (5 min)"));
}

void PruebaDecisiones::pasoAPasoDesdeElMenu() {
  Arrancar(2);
  Calcular();
  QMenu* simulacion = AbrirMenu(QStringLiteral("Si&mulación"));
  QVERIFY(simulacion);
  QStringList textos;
  for (QAction* a : simulacion->actions()) textos << a->text();
  QVERIFY(textos.contains(QStringLiteral("&Paso a paso ...")));
  QTest::keyClick(simulacion, Qt::Key_P);
  QTRY_VERIFY(decisiones_->PasoAPaso() && decisiones_->PasoAPaso()->isVisible());
  VentanaPasoAPaso* v = decisiones_->PasoAPaso();
  QCOMPARE(v->windowTitle(), QStringLiteral("Paso a paso"));
  QCOMPARE(v->Actual(), 0);
  QCOMPARE(v->Posicion()->text(), QStringLiteral("Decisión 1 de 4"));
  QVERIFY(!v->Anterior()->isEnabled());
  QVERIFY(!v->Primera()->isEnabled());
  const Formato formato;
  // 08:00: A on M1 drawn first; only its own bar is in the chart.
  QCOMPARE(v->Panel()->Titulo()->text(), formato.TextoFechaHora(A(8, 0)) + QStringLiteral(" · máquina M1"));
  QCOMPARE(v->Gantt()->Tareas().size(), std::size_t{1});
  QVERIFY(v->Resalte()->visible());
  QCOMPARE(v->Resalte()->topLeft->coords().x(), A(8, 0));
  // The other machine, M2, free and empty.
  QCOMPARE(Filas(v->Colas()), QStringList{QStringLiteral("M2|FIFO|Libre|0|")});

  QTest::mouseClick(v->Siguiente(), Qt::LeftButton);
  QCOMPARE(v->Actual(), 1);
  QCOMPARE(v->Panel()->Titulo()->text(), formato.TextoFechaHora(A(8, 15)) + QStringLiteral(" · máquina M1"));
  QCOMPARE(v->Gantt()->Tareas().size(), std::size_t{2});
  // At 08:15 M1 chooses before A has joined M2's queue.
  QCOMPARE(Filas(v->Colas()), QStringList{QStringLiteral("M2|FIFO|Libre|0|")});
  QTest::mouseClick(v->Siguiente(), Qt::LeftButton);
  // Then M2 takes A while B still waits in M1's queue for its start.
  QCOMPARE(v->Panel()->Titulo()->text(), formato.TextoFechaHora(A(8, 15)) + QStringLiteral(" · máquina M2"));
  QCOMPARE(Filas(v->Colas()), QStringList{QStringLiteral("M1|FIFO|Ocupada|1|2 B/1")});

  QTest::mouseClick(v->Ultima(), Qt::LeftButton);
  QCOMPARE(v->Actual(), 3);
  QCOMPARE(v->Posicion()->text(), QStringLiteral("Decisión 4 de 4"));
  QVERIFY(!v->Siguiente()->isEnabled());
  QCOMPARE(v->Gantt()->Tareas().size(), std::size_t{4});
  QCOMPARE(v->Resalte()->topLeft->coords().x(), A(8, 30));
  QCOMPARE(v->Resalte()->topLeft->coords().y(), 2.45);

  QTest::mouseClick(v->Anterior(), Qt::LeftButton);
  QCOMPARE(v->Actual(), 2);
  QCOMPARE(v->Gantt()->Tareas().size(), std::size_t{3});

  // The date box: the first decision at or after 08:20 is the last one.
  v->Fecha()->clear();
  QTest::keyClicks(v->Fecha(), formato.TextoFechaHora(A(8, 20)));
  QTest::keyClick(v->Fecha(), Qt::Key_Return);
  QCOMPARE(v->Actual(), 3);
  // A text that is no date says so and stays.
  v->Fecha()->clear();
  QTest::keyClicks(v->Fecha(), QStringLiteral("ayer"));
  QTest::mouseClick(v->BotonIr(), Qt::LeftButton);
  QCOMPARE(v->Actual(), 3);
  QVERIFY(v->Posicion()->text().contains(QStringLiteral("no es una fecha")));

  QTest::mouseClick(v->Primera(), Qt::LeftButton);
  QCOMPARE(v->Actual(), 0);
}

void PruebaDecisiones::reglaAleatoria() {
  Arrancar(1);
  Calcular();
  QMenu* simulacion = AbrirMenu(QStringLiteral("Si&mulación"));
  QVERIFY(simulacion);
  QTest::keyClick(simulacion, Qt::Key_P);
  QTRY_VERIFY(decisiones_->PasoAPaso() && decisiones_->PasoAPaso()->isVisible());
  VentanaPasoAPaso* v = decisiones_->PasoAPaso();
  // Every draw of the calculation comes out again, in each step.
  const QVariantList elegidos = BaseDatosPrueba::Columna(
      QStringLiteral("SELECT IdPedido FROM Eventos WHERE Evento = 2 ORDER BY IdEvento"));
  QCOMPARE(elegidos.size(), 4);
  for (int k = 0; k < 4; ++k) {
    if (k > 0) QTest::mouseClick(v->Siguiente(), Qt::LeftButton);
    QCOMPARE(v->Panel()->Motivo()->text(), QStringLiteral("Elegida al azar"));
    const QStringList filas = Filas(v->Panel()->Cola());
    const auto elegida = std::find_if(filas.begin(), filas.end(),
                                      [](const QString& f) { return f.startsWith(QStringLiteral("▶")); });
    QVERIFY(elegida != filas.end());
    QCOMPARE(elegida->section(QLatin1Char('|'), 1, 1), elegidos[k].toString());
    QVERIFY(elegida->endsWith(QStringLiteral("|—")));
  }
}

void PruebaDecisiones::sinCalculo() {
  Arrancar(2);
  ventana_->Acciones().Accion(IdAccion::PasoAPaso)->trigger();
  QVERIFY(!decisiones_->PasoAPaso());
  const auto errores = programa_->dialogos.De(QStringLiteral("error"));
  QCOMPARE(errores.size(), 1);
  QVERIFY2(errores[0].texto.contains(QStringLiteral("calcule primero")), qPrintable(errores[0].texto));
}

// A new calculation replaces what the windows explain: the step window of
// the previous one closes, and the next one shows the rule now in use.
void PruebaDecisiones::otroCalculo() {
  Arrancar(2);
  Calcular();
  QMenu* simulacion = AbrirMenu(QStringLiteral("Si&mulación"));
  QVERIFY(simulacion);
  QTest::keyClick(simulacion, Qt::Key_P);
  QTRY_VERIFY(decisiones_->PasoAPaso() && decisiones_->PasoAPaso()->isVisible());
  QVERIFY(decisiones_->PasoAPaso()->Panel()->Regla()->text().contains(QStringLiteral("Regla 2: FIFO")));

  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral("UPDATE Maquinas SET IdReglaSec = 3")));
  Calcular();
  QTRY_VERIFY(!decisiones_->PasoAPaso());
  ventana_->activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), ventana_);
  simulacion = AbrirMenu(QStringLiteral("Si&mulación"));
  QVERIFY(simulacion);
  QTest::keyClick(simulacion, Qt::Key_P);
  QTRY_VERIFY(decisiones_->PasoAPaso() && decisiones_->PasoAPaso()->isVisible());
  const QString regla = decisiones_->PasoAPaso()->Panel()->Regla()->text();
  QVERIFY2(regla.contains(QStringLiteral("Regla 3: LIFO")), qPrintable(regla));
}

QTEST_MAIN(PruebaDecisiones)
#include "tst_decisiones.moc"
