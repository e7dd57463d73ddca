// SPDX-License-Identifier: GPL-3.0-or-later
// The chart side of the Gantt page and the Gantt window: read-outs, tool
// bar and sizes.
#include <QtTest>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QSpinBox>

#include "TareasPrueba.h"
#include "base/Formato.h"
#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/CajaFecha.h"
#include "results/gantt/FormGantt.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PanelGantt.h"
#include "results/gantt/PlotGantt.h"
#include "results/gantt/VistaGantt.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;
using namespace vorsel::prueba;

Q_DECLARE_METATYPE(std::optional<double>)

namespace {

QString Texto(const QWidget* padre, const char* nombre) {
  const auto* etiqueta = padre->findChild<QLabel*>(QString::fromLatin1(nombre));
  return etiqueta ? etiqueta->text() : QStringLiteral("<no existe>");
}

// Moves the mouse over the chart to the pixel of a time on a machine row.
void Mueve(GraficoGantt* grafico, double tiempo, double fila) {
  const QPoint p(qRound(grafico->xAxis->coordToPixel(tiempo)), qRound(grafico->yAxis->coordToPixel(fila)));
  QMouseEvent evento(QEvent::MouseMove, p, grafico->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(grafico, &evento);
}

}  // namespace

class TestPanelGantt : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::c()); }
  void barraInicial_data();
  void barraInicial();
  void lecturaInicial();
  void lecturaRaton_data();
  void lecturaRaton();
  void escala_data();
  void escala();
  void aumentaDisminuye_data();
  void aumentaDisminuye();
  void ajustarAPanel();
  void maximoAutomatico();
  void altoBarras();
  void vista3D();
  void lecturaPedido_data();
  void lecturaPedido();
  void textoRetraso_data();
  void textoRetraso();
  void tareaElegida();
  void resaltarRetrasados();
  void panelPrograma();
  void ventanaGantt();
  void pantallaCompletaSinBase();
 private:
  DialogosCompartidos graficos_;
};

// The Gantt page and the Gantt window share the tool bar; only the first
// button and the starting state of "Ajustar a panel" differ.
void TestPanelGantt::barraInicial_data() {
  QTest::addColumn<bool>("ventana");
  QTest::addColumn<QString>("primero");
  QTest::addColumn<QString>("pistaPrimero");
  QTest::addColumn<bool>("ajustarAbajo");
  QTest::newRow("página") << false << "ToolButton38" << "Pantalla completa" << false;
  QTest::newRow("ventana") << true << "ToolButton1" << "" << true;
}

void TestPanelGantt::barraInicial() {
  QFETCH(bool, ventana);
  QFETCH(QString, primero);
  QFETCH(QString, pistaPrimero);
  QFETCH(bool, ajustarAbajo);
  PanelGantt panel(graficos_);
  FormGantt formulario(graficos_);
  BarraHerramientasGantt* barra = ventana ? formulario.Barra() : panel.Barra();
  VistaGantt* vista = ventana ? formulario.Vista() : panel.Vista();

  QStringList nombres;
  QStringList pistas;
  for (QAction* a : barra->actions()) {
    if (a->isSeparator() || a->objectName().isEmpty()) continue;
    nombres << a->objectName();
    pistas << a->toolTip();
  }
  QCOMPARE(nombres, (QStringList{primero, "ToolButton21", "ToolButton22", "ToolButton23", "TB3Dx", "TBClient",
                                 "TBAba", "TBDer", "TBArr", "TBIzq", "ToolButton33", "TBMaxF", "TBPorMaquina",
                                 "TBPorPedido", "TBRetrasados"}));
  QCOMPARE(pistas.mid(1), (QStringList{"Copiar en el portapapeles", "Grabar gráfico", "Imprimir gráfico",
                                       "Activar 3D", "Ajustar a panel", "Aumenta largo", "Aumenta ancho",
                                       "Disminuye largo", "Disminuye ancho", "Color fondo", "Máximo automático",
                                       "Por máquina", "Por pedido", "Resaltar pedidos retrasados"}));
  QCOMPARE(barra->Accion(primero)->toolTip(), pistaPrimero);
  QVERIFY(barra->Accion("TB3Dx")->isChecked());
  QVERIFY(vista->Grafico()->Vista3D());
  QCOMPARE(barra->Accion("TBClient")->isChecked(), ajustarAbajo);
  QVERIFY(vista->Ajustado());  // both start fitted
  QVERIFY(barra->Accion("TBMaxF")->isChecked());
  QVERIFY(!barra->MaximoFechaVisible());
  QCOMPARE(barra->AltoBarras()->minimum(), 0);
  QCOMPARE(barra->AltoBarras()->maximum(), 100);
  QCOMPARE(barra->AltoBarras()->value(), 6);
  QCOMPARE(vista->Grafico()->Barras()->AltoBarra(), 6);
  QCOMPARE(vista->Grafico()->Titulo(), QStringLiteral("GANTT"));
  QVERIFY(vista->Grafico()->ElementoTitulo()->font().bold());
  QCOMPARE(vista->Grafico()->ElementoTitulo()->textColor(), QColor(128, 0, 0));
  // The view: two checkable buttons of one exclusive group, by machine down;
  // the highlight of late orders up.
  QAction* porMaquina = barra->Accion("TBPorMaquina");
  QAction* porPedido = barra->Accion("TBPorPedido");
  QVERIFY(porMaquina->isCheckable() && porPedido->isCheckable());
  QVERIFY(porMaquina->actionGroup() && porMaquina->actionGroup() == porPedido->actionGroup());
  QVERIFY(porMaquina->actionGroup()->isExclusive());
  QVERIFY(porMaquina->isChecked());
  QCOMPARE(vista->Grafico()->VistaActual(), PlotGantt::Vista::PorMaquina);
  QAction* resaltar = barra->Accion("TBRetrasados");
  QVERIFY(resaltar->isCheckable());
  QVERIFY(!resaltar->isChecked());
  QVERIFY(resaltar->isEnabled());
}

void TestPanelGantt::lecturaInicial() {
  PanelGantt panel(graficos_);
  for (const auto& [nombre, texto] : {std::pair{"CodMaq", "CodMaq"}, {"CodPieza", "CodPieza"},
                                      {"CodTarea", "CodTarea"}, {"LInicio", "0"}, {"LFin", "0"},
                                      {"LIniP", "0"}, {"LFinP", "0"}, {"LDP", "0"}})
    QCOMPARE(Texto(&panel, nombre), QString::fromUtf8(texto));
}

// Over a bar the read-out shows its task; off every bar the start and end
// go empty and the rest keeps what it showed.
void TestPanelGantt::lecturaRaton_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain);
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void TestPanelGantt::lecturaRaton() {
  QFETCH(QLocale, locale);
  QLocale::setDefault(locale);
  PanelGantt panel(graficos_);
  panel.resize(1000, 700);
  panel.PonerTareas(Ejemplo());
  panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  GraficoGantt* grafico = panel.Grafico();
  grafico->replot(QCustomPlot::rpImmediateRefresh);

  Mueve(grafico, A(8, 20), 1);  // B on M1
  const Formato formato(locale);
  QCOMPARE(Texto(&panel, "CodMaq"), QStringLiteral("M1"));
  QCOMPARE(Texto(&panel, "CodPieza"), QStringLiteral("B"));
  QCOMPARE(Texto(&panel, "CodTarea"), QStringLiteral("12"));
  QCOMPARE(Texto(&panel, "LInicio"), formato.TextoFechaHora(A(8, 15)));
  QCOMPARE(Texto(&panel, "LFin"), formato.TextoFechaHora(A(8, 30)));
  QCOMPARE(grafico->cursor().shape(), Qt::PointingHandCursor);

  Mueve(grafico, A(8, 27), 2);  // the gap on M2
  QCOMPARE(Texto(&panel, "LInicio"), QString());
  QCOMPARE(Texto(&panel, "LFin"), QString());
  QCOMPARE(Texto(&panel, "CodMaq"), QStringLiteral("M1"));
  QCOMPARE(Texto(&panel, "CodPieza"), QStringLiteral("B"));
  QCOMPARE(Texto(&panel, "CodTarea"), QStringLiteral("12"));
  QCOMPARE(grafico->cursor().shape(), Qt::ArrowCursor);

  Mueve(grafico, A(8, 20), 2);  // A on M2
  QCOMPARE(Texto(&panel, "CodMaq"), QStringLiteral("M2"));
  QCOMPARE(Texto(&panel, "CodPieza"), QStringLiteral("A"));
  QCOMPARE(Texto(&panel, "CodTarea"), QStringLiteral("13"));
}

// One enlarging or shrinking step: times or divided by 1.1, to the nearest
// pixel, within the limits.
void TestPanelGantt::escala_data() {
  QTest::addColumn<int>("lado");
  QTest::addColumn<bool>("aumenta");
  QTest::addColumn<int>("resultado");
  QTest::newRow("218 aumenta") << 218 << true << 240;  // 239.8
  QTest::newRow("240 disminuye") << 240 << false << 218;  // 218.18
  QTest::newRow("1000 aumenta") << 1000 << true << 1100;
  QTest::newRow("1000 disminuye") << 1000 << false << 909;  // 909.09
  QTest::newRow("no baja del mínimo") << VistaGantt::kLadoMinimo << false << VistaGantt::kLadoMinimo;
  QTest::newRow("no pasa del máximo") << VistaGantt::kLadoMaximo << true << VistaGantt::kLadoMaximo;
}

void TestPanelGantt::escala() {
  QFETCH(int, lado);
  QFETCH(bool, aumenta);
  QFETCH(int, resultado);
  QCOMPARE(VistaGantt::Escala(lado, aumenta), resultado);
}

// The buttons act on the chart's own size, which then no longer follows
// the panel.
void TestPanelGantt::aumentaDisminuye_data() {
  QTest::addColumn<QStringList>("botones");
  QTest::addColumn<QSize>("tamano");
  QTest::newRow("largo una vez") << QStringList{"TBAba"} << QSize(500, 240);
  QTest::newRow("largo ida y vuelta") << QStringList{"TBAba", "TBArr"} << QSize(500, 218);
  QTest::newRow("ancho arriba") << QStringList{"TBDer"} << QSize(550, 218);
  QTest::newRow("ancho ida y vuelta") << QStringList{"TBDer", "TBIzq"} << QSize(500, 218);
  QTest::newRow("largo dos veces") << QStringList{"TBAba", "TBAba"} << QSize(500, 264);
}

void TestPanelGantt::aumentaDisminuye() {
  QFETCH(QStringList, botones);
  QFETCH(QSize, tamano);
  FormGantt formulario(graficos_);
  formulario.resize(700, 500);
  formulario.show();
  QVERIFY(QTest::qWaitForWindowExposed(&formulario));
  VistaGantt* vista = formulario.Vista();
  vista->PonerTamanoGrafico(QSize(500, 218));
  QVERIFY(!formulario.Barra()->Accion("TBClient")->isChecked());
  for (const QString& boton : botones) formulario.Barra()->Accion(boton)->trigger();
  QCOMPARE(vista->TamanoGrafico(), tamano);
  QVERIFY(!vista->Ajustado());
}

// On the page the chart fills its box with the button up; the first click
// puts it down with no change, the next leaves the chart at its size.
void TestPanelGantt::ajustarAPanel() {
  PanelGantt panel(graficos_);
  panel.resize(900, 600);
  panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  QAction* ajustar = panel.Barra()->Accion("TBClient");
  VistaGantt* vista = panel.Vista();
  const QSize inicial = vista->TamanoGrafico();
  QVERIFY(!ajustar->isChecked());
  QVERIFY(vista->Ajustado());
  QCOMPARE(inicial, vista->viewport()->size());

  ajustar->trigger();
  QVERIFY(ajustar->isChecked());
  QVERIFY(vista->Ajustado());
  ajustar->trigger();
  QVERIFY(!ajustar->isChecked());
  QVERIFY(!vista->Ajustado());
  QCOMPARE(vista->TamanoGrafico(), inicial);

  // Enlarging a fitted chart ends fitting and puts the button up.
  ajustar->trigger();
  QVERIFY(vista->Ajustado());
  panel.Barra()->Accion("TBAba")->trigger();
  QVERIFY(!vista->Ajustado());
  QVERIFY(!ajustar->isChecked());
  QCOMPARE(vista->TamanoGrafico().height(), VistaGantt::Escala(inicial.height(), true));
}

// Up: the date field shows and, once it holds a date, the time axis ends
// at 00:00 of it; down again: the automatic range and the field hidden.
void TestPanelGantt::maximoAutomatico() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  PanelGantt panel(graficos_);
  panel.PonerTareas(Ejemplo());
  BarraHerramientasGantt* barra = panel.Barra();
  GraficoGantt* grafico = panel.Grafico();
  QAction* maximo = barra->Accion("TBMaxF");

  maximo->trigger();
  QVERIFY(!maximo->isChecked());
  QVERIFY(barra->MaximoFechaVisible());
  QVERIFY(barra->MaximoFecha()->Vacia());
  QCOMPARE(grafico->xAxis->range().upper, A(8, 35));

  barra->MaximoFecha()->PonerTexto(QStringLiteral("16/03/2023"));
  QCOMPARE(grafico->MaximoTiempo(), std::optional<double>(kDia + 1));
  QCOMPARE(grafico->xAxis->range().upper, kDia + 1);

  // Part-way through typing the range goes back to automatic.
  barra->MaximoFecha()->PonerTexto(QStringLiteral("16/03/20"));
  QCOMPARE(grafico->MaximoTiempo(), std::nullopt);
  barra->MaximoFecha()->PonerTexto(QStringLiteral("17/03/2023"));
  QCOMPARE(grafico->xAxis->range().upper, kDia + 2);

  maximo->trigger();
  QVERIFY(maximo->isChecked());
  QVERIFY(!barra->MaximoFechaVisible());
  QCOMPARE(grafico->MaximoTiempo(), std::nullopt);
  QCOMPARE(grafico->xAxis->range().upper, A(8, 35));
}

void TestPanelGantt::altoBarras() {
  PanelGantt panel(graficos_);
  panel.Barra()->AltoBarras()->setValue(20);
  QCOMPARE(panel.Grafico()->Barras()->AltoBarra(), 20);
  panel.Barra()->AltoBarras()->setValue(0);
  QCOMPARE(panel.Grafico()->Barras()->AltoBarra(), 0);
}

// "Activar 3D" gives the bars and the plotting area their depth, or takes
// it away.
void TestPanelGantt::vista3D() {
  PanelGantt panel(graficos_);
  panel.resize(900, 600);
  panel.PonerTareas(Ejemplo());
  GraficoGantt* grafico = panel.Grafico();
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QVERIFY(!grafico->Barras()->Profundidad().isNull());
  QAction* tres = panel.Barra()->Accion("TB3Dx");
  tres->trigger();
  QVERIFY(!tres->isChecked());
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QVERIFY(!grafico->Vista3D());
  QVERIFY(grafico->Barras()->Profundidad().isNull());
  tres->trigger();
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QVERIFY(grafico->Vista3D());
  // Never much deeper than the bars are high.
  QVERIFY(-grafico->Barras()->Profundidad().y() <= std::max(3.0, 6 * 0.8));
}

// Over a bar, in either view, the read-out names the task's order and
// phase, the order's due date and how late or early it finished.
void TestPanelGantt::lecturaPedido_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<bool>("porPedido");
  QTest::addColumn<double>("tiempo");
  QTest::addColumn<int>("fila");
  QTest::addColumn<QStringList>("textos");  // CodPedido, CodPieza, CodFase, CodMaq, CodTarea, LRetraso
  QTest::addColumn<double>("entrega");
  const QLocale es(QLocale::Spanish, QLocale::Spain);
  const QLocale en(QLocale::English, QLocale::UnitedStates);
  for (const QLocale& locale : {es, en}) {
    const QString l = locale.name();
    QTest::addRow("%s, por máquina, B en M2", qPrintable(l))
        << locale << false << A(8, 33) << 2 << QStringList{"2", "B", "2", "M2", "14", "Retraso: 2 h 15 min"}
        << A(6, 20);
    QTest::addRow("%s, por máquina, A en M1", qPrintable(l))
        << locale << false << A(8, 7) << 1 << QStringList{"1", "A", "1", "M1", "11", "A tiempo, margen 1 h 05 min"}
        << A(9, 30);
    QTest::addRow("%s, por pedido, A en M2", qPrintable(l))
        << locale << true << A(8, 20) << 1 << QStringList{"1", "A", "2", "M2", "13", "A tiempo, margen 1 h 05 min"}
        << A(9, 30);
    QTest::addRow("%s, por pedido, B en M1", qPrintable(l))
        << locale << true << A(8, 20) << 2 << QStringList{"2", "B", "1", "M1", "12", "Retraso: 2 h 15 min"}
        << A(6, 20);
  }
}

void TestPanelGantt::lecturaPedido() {
  QFETCH(QLocale, locale);
  QFETCH(bool, porPedido);
  QFETCH(double, tiempo);
  QFETCH(int, fila);
  QFETCH(QStringList, textos);
  QFETCH(double, entrega);
  QLocale::setDefault(locale);
  PanelGantt panel(graficos_);
  QVERIFY(MuestraEjemplo(panel));
  if (porPedido) panel.Barra()->Accion("TBPorPedido")->trigger();
  GraficoGantt* grafico = panel.Grafico();
  grafico->replot(QCustomPlot::rpImmediateRefresh);

  Mueve(grafico, tiempo, fila);
  QStringList leidos;
  for (const char* nombre : {"CodPedido", "CodPieza", "CodFase", "CodMaq", "CodTarea", "LRetraso"})
    leidos << Texto(&panel, nombre);
  QCOMPARE(leidos, textos);
  QCOMPARE(Texto(&panel, "LEntrega"), Formato(locale).TextoFechaHora(entrega));
  // Off the bars start and end go empty; the order stays as last shown.
  Mueve(grafico, A(8, 0) - 1, fila);
  QCOMPARE(Texto(&panel, "LInicio"), QString());
  QCOMPARE(Texto(&panel, "LRetraso"), textos.last());
}

void TestPanelGantt::textoRetraso_data() {
  QTest::addColumn<std::optional<double>>("fin");
  QTest::addColumn<std::optional<double>>("entrega");
  QTest::addColumn<QString>("texto");
  QTest::newRow("retrasado") << std::optional(A(8, 35)) << std::optional(A(6, 20))
                             << QStringLiteral("Retraso: 2 h 15 min");
  QTest::newRow("a tiempo") << std::optional(A(8, 25)) << std::optional(A(9, 30))
                            << QStringLiteral("A tiempo, margen 1 h 05 min");
  QTest::newRow("justo a la entrega") << std::optional(A(9, 0)) << std::optional(A(9, 0))
                                      << QStringLiteral("A tiempo, margen 0 h 00 min");
  QTest::newRow("más de un día") << std::optional(kDia + 1 + 3 / 24.0) << std::optional(kDia)
                                 << QStringLiteral("Retraso: 27 h 00 min");
  QTest::newRow("al minuto más cercano") << std::optional(A(9, 0) + 40 / 86400.0) << std::optional(A(8, 0))
                                         << QStringLiteral("Retraso: 1 h 01 min");
  QTest::newRow("sin terminar") << std::optional<double>() << std::optional(A(9, 0))
                                << QStringLiteral("Sin terminar");
}

void TestPanelGantt::textoRetraso() {
  QFETCH(std::optional<double>, fin);
  QFETCH(std::optional<double>, entrega);
  QFETCH(QString, texto);
  QCOMPARE(PanelGantt::TextoRetraso({1, "A", A(8, 0), entrega, fin}), texto);
}

// The task grid beside the chart follows: the panel names the task under
// the mouse, once per task, and the task clicked, every time.
void TestPanelGantt::tareaElegida() {
  PanelGantt panel(graficos_);
  QVERIFY(MuestraEjemplo(panel));
  GraficoGantt* grafico = panel.Grafico();
  QSignalSpy elegidas(&panel, &PanelGantt::tareaElegida);

  Mueve(grafico, A(8, 20), 1);
  Mueve(grafico, A(8, 21), 1);
  Mueve(grafico, A(8, 27), 2);  // a gap
  Mueve(grafico, A(8, 20), 2);
  QCOMPARE(elegidas.count(), 2);
  QCOMPARE(elegidas.at(0).at(0).toInt(), 12);
  QCOMPARE(elegidas.at(1).at(0).toInt(), 13);

  const QPoint barra(qRound(grafico->xAxis->coordToPixel(A(8, 20))), qRound(grafico->yAxis->coordToPixel(2)));
  QTest::mouseClick(grafico, Qt::LeftButton, Qt::NoModifier, barra);
  QCOMPARE(elegidas.count(), 3);
  QCOMPARE(elegidas.at(2).at(0).toInt(), 13);
}

// "Resaltar pedidos retrasados" reaches the chart by machine and is of no
// use by order, where late orders always stand out.
void TestPanelGantt::resaltarRetrasados() {
  PanelGantt panel(graficos_);
  panel.PonerTareas(Ejemplo(), PedidosEjemplo());
  QAction* resaltar = panel.Barra()->Accion("TBRetrasados");
  const PlotGantt* barras = panel.Grafico()->Barras();
  QVERIFY(!barras->ContornoRojo(1));
  resaltar->trigger();
  QVERIFY(barras->ResaltarRetrasados());
  QVERIFY(barras->ContornoRojo(1));
  QVERIFY(!barras->ContornoRojo(0));
  // The others fade toward white, so that the late ones stand out.
  QCOMPARE(barras->ColorBarra(1), QColor(0, 255, 0));
  const QColor tenue = barras->ColorBarra(0);
  QCOMPARE(tenue.red(), 255);
  QVERIFY(tenue.green() > 150 && tenue.blue() > 150);
  panel.Barra()->Accion("TBPorPedido")->trigger();
  QVERIFY(!resaltar->isEnabled());
  panel.Barra()->Accion("TBPorMaquina")->trigger();
  QVERIFY(resaltar->isEnabled());
  resaltar->trigger();
  QVERIFY(!barras->ContornoRojo(1));
  QCOMPARE(barras->ColorBarra(0), QColor(255, 0, 0));
}

void TestPanelGantt::panelPrograma() {
  PanelGantt panel(graficos_);
  panel.MuestraDuracionPrograma(QStringLiteral("15/03/2023 8:00:00"), QStringLiteral("15/03/2023 8:35:00"),
                                QStringLiteral("35 min"));
  QCOMPARE(Texto(&panel, "LIniP"), QStringLiteral("15/03/2023 8:00:00"));
  QCOMPARE(Texto(&panel, "LFinP"), QStringLiteral("15/03/2023 8:35:00"));
  QCOMPARE(Texto(&panel, "LDP"), QStringLiteral("35 min"));

  QSignalSpy pedido(&panel, &PanelGantt::duracionProgramaPedida);
  panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  auto* marco = panel.findChild<QWidget*>(QStringLiteral("Panel29"));
  QVERIFY(marco);
  QTest::mouseClick(marco, Qt::LeftButton);
  QCOMPARE(pedido.count(), 1);
}

// The window holds the same chart and closes from its first button.
void TestPanelGantt::ventanaGantt() {
  FormGantt formulario(graficos_);
  QCOMPARE(formulario.windowTitle(), QStringLiteral("Gantt"));
  formulario.PonerTareas(Ejemplo());
  QCOMPARE(formulario.Vista()->Grafico()->Tareas().size(), std::size_t(4));
  QTimer::singleShot(0, &formulario, [&formulario] {
    QVERIFY(formulario.isVisible());
    QVERIFY(formulario.windowState() & Qt::WindowMaximized);
    formulario.Barra()->Accion("ToolButton1")->trigger();
  });
  QCOMPARE(formulario.Ejecuta(), int(QDialog::Accepted));
  QVERIFY(!formulario.isVisible());
}

// Without a database the window is not opened and the reason is given.
void TestPanelGantt::pantallaCompletaSinBase() {
  PanelGantt panel(graficos_);
  QSignalSpy error(&panel, &PanelGantt::errorLectura);
  panel.Barra()->Accion("ToolButton38")->trigger();
  QCOMPARE(error.count(), 1);
  QVERIFY(!error.first().first().toString().isEmpty());
}

QTEST_MAIN(TestPanelGantt)
#include "tst_panelgantt.moc"
