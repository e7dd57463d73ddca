// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tool bar: its buttons, hints and starting states, and what each
// toggle does to the chart.
#include <QAction>
#include <QToolButton>
#include <QtTest>

#include "results/graficos/BarraHerramientasGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/SerieLineas.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;

// Registers TextosBarra as a Qt metatype so it can be a QTest data column and be read back with
// QFETCH in hints().
Q_DECLARE_METATYPE(vorsel::TextosBarra)

namespace {

// The tools in their expected left-to-right order on the bar. hints() walks this list by index
// alongside its own lists of object names and tooltips, so all three must keep the same order.
const QList<HerramientaGrafico> kTodas = {
    HerramientaGrafico::Copiar, HerramientaGrafico::Guardar, HerramientaGrafico::Imprimir,
    HerramientaGrafico::Vista3D, HerramientaGrafico::Marcas, HerramientaGrafico::Fondo,
    HerramientaGrafico::Editor};

// Builds a configuration that names every button. A tool whose name is left empty gets no button
// or action, as botonesOmitidos() shows by clearing two names. Tests copy the result and change
// single fields before building a bar.
ConfiguracionBarra Completa(TextosBarra textos) {
  ConfiguracionBarra c;
  c.textos = textos;
  c.copiar = QStringLiteral("ToolButton5");
  c.guardar = QStringLiteral("ToolButton6");
  c.imprimir = QStringLiteral("ToolButton7");
  c.vista3D = QStringLiteral("TB3Dp");
  c.marcas = QStringLiteral("TBLp");
  c.fondo = QStringLiteral("ToolButton30");
  c.editor = QStringLiteral("ToolButton48");
  return c;
}

}  // namespace

class TestBarraHerramientasGrafico : public QObject {
  Q_OBJECT

 private slots:
  void hints_data();
  void hints();
  void botonesOmitidos();
  void estadoInicial3D_data();
  void estadoInicial3D();
  void marcasDeTodasLasSeries();
  void manejador3DPropio();
  void accionSuelta();
 private:
  // One shared instance, passed to every bar built here and to CreaAccion.
  DialogosCompartidos graficos_;
};

void TestBarraHerramientasGrafico::hints_data() {
  QTest::addColumn<TextosBarra>("textos");
  QTest::addColumn<QStringList>("hints");
  QTest::newRow("ventana principal")
      << TextosBarra::VentanaPrincipal
      << QStringList{"Copiar en el portapapeles", "Grabar gráfico", "Imprimir gráfico",
                     "Activar 3D", "Activar etiquetas", "Color fondo", "Editar gráfico"};
  QTest::newRow("estadisticas")
      << TextosBarra::Estadisticas
      << QStringList{"Copiar gráfico", "Guardar gráfico", "Imprimir gráfico", "Activar 3D",
                     "Activar etiquetas", "Color fondo", "Editar gráfico"};
}

// Checks each button's object name, tooltip, icon and place in the row, then which actions are
// checkable and how many separators there are.
void TestBarraHerramientasGrafico::hints() {
  QFETCH(TextosBarra, textos);
  QFETCH(QStringList, hints);
  Grafico g;
  BarraHerramientasGrafico barra(&g, graficos_, Completa(textos));
  barra.resize(barra.sizeHint());
  // The bar is resized and shown so its buttons are laid out before their x positions are
  // compared.
  barra.show();
  const QStringList nombres = {"ToolButton5", "ToolButton6", "ToolButton7", "TB3Dp",
                               "TBLp",        "ToolButton30", "ToolButton48"};
  // Starts below zero so that a first button at x = 0 still passes the strict "greater than"
  // check.
  int x = -1;
  for (int i = 0; i < kTodas.size(); ++i) {
    QToolButton* boton = barra.Boton(kTodas[i]);
    QVERIFY(boton);
    QCOMPARE(boton->objectName(), nombres[i]);
    QCOMPARE(boton->toolTip(), hints[i]);
    QVERIFY(!boton->icon().isNull());
    QVERIFY2(boton->x() > x, "de izquierda a derecha");
    x = boton->x();
  }
  QVERIFY(barra.Accion(HerramientaGrafico::Vista3D)->isCheckable());
  QVERIFY(barra.Accion(HerramientaGrafico::Marcas)->isCheckable());
  QVERIFY(!barra.Accion(HerramientaGrafico::Copiar)->isCheckable());
  // Three separators: after print, after marks, after background.
  int separadores = 0;
  // isSeparator() returns a bool, which adds 1 for each separator and 0 for every other action.
  for (QAction* a : barra.actions()) separadores += a->isSeparator();
  QCOMPARE(separadores, 3);
}

void TestBarraHerramientasGrafico::botonesOmitidos() {
  // The Gantt chart's tools: no marks and no editor.
  ConfiguracionBarra c = Completa(TextosBarra::VentanaPrincipal);
  c.marcas.clear();
  c.editor.clear();
  Grafico g;
  BarraHerramientasGrafico barra(&g, graficos_, c);
  QVERIFY(!barra.Accion(HerramientaGrafico::Marcas));
  QVERIFY(!barra.Accion(HerramientaGrafico::Editor));
  QVERIFY(barra.Accion(HerramientaGrafico::Fondo));
}

void TestBarraHerramientasGrafico::estadoInicial3D_data() {
  QTest::addColumn<bool>("abajo");
  QTest::newRow("abajo") << true;
  QTest::newRow("arriba") << false;
}

// The configured starting state both checks the 3D action and is applied to the chart at
// construction; one click then flips the chart's 3D view.
void TestBarraHerramientasGrafico::estadoInicial3D() {
  QFETCH(bool, abajo);
  Grafico g;
  ConfiguracionBarra c = Completa(TextosBarra::Estadisticas);
  c.vista3DAbajo = abajo;
  BarraHerramientasGrafico barra(&g, graficos_, c);
  QCOMPARE(barra.Accion(HerramientaGrafico::Vista3D)->isChecked(), abajo);
  QCOMPARE(g.Vista3D(), abajo);
  barra.Boton(HerramientaGrafico::Vista3D)->click();
  QCOMPARE(g.Vista3D(), !abajo);
}

void TestBarraHerramientasGrafico::marcasDeTodasLasSeries() {
  // A buffer chart: one line per machine, marks button up at the start.
  Grafico g;
  ConfiguracionBarra c = Completa(TextosBarra::Estadisticas);
  // With marcasAbajo false, the marks button starts unchecked and the series start without marks.
  c.marcasAbajo = false;
  BarraHerramientasGrafico barra(&g, graficos_, c);
  QList<SerieLineas*> maquinas;
  // The series are added after the bar is built, yet each click still reaches all three of them.
  for (const char* m : {"M1", "M2", "M3"}) maquinas << g.AgregaSerieLineas(QLatin1String(m));
  QToolButton* marcas = barra.Boton(HerramientaGrafico::Marcas);
  QVERIFY(!marcas->isChecked());
  marcas->click();
  for (SerieLineas* s : maquinas) QVERIFY(s->MarcasVisibles());
  marcas->click();
  for (SerieLineas* s : maquinas) QVERIFY(!s->MarcasVisibles());
}

void TestBarraHerramientasGrafico::manejador3DPropio() {
  Grafico g;
  QList<bool> llamadas;
  ConfiguracionBarra c = Completa(TextosBarra::Estadisticas);
  // When alCambiar3D is set, the bar calls this handler with the chart and the new state in place
  // of switching the chart's own 3D view.
  c.alCambiar3D = [&llamadas, &g](Grafico* grafico, bool on) {
    QCOMPARE(grafico, &g);
    llamadas << on;
  };
  BarraHerramientasGrafico barra(&g, graficos_, c);
  // The constructor reports the default starting state once, here true, before any click happens.
  QCOMPARE(llamadas, QList<bool>{true});  // the starting state
  QVERIFY(!g.Vista3D());                  // only the handler runs
  barra.Boton(HerramientaGrafico::Vista3D)->click();
  QCOMPARE(llamadas, (QList<bool>{true, false}));
}

void TestBarraHerramientasGrafico::accionSuelta() {
  Grafico g;
  QWidget ventana;
  // Creates a single 3D action owned by ventana rather than by a tool bar. It starts unchecked,
  // and checking it turns on the chart's 3D view directly.
  QAction* a = BarraHerramientasGrafico::CreaAccion(HerramientaGrafico::Vista3D, &g, graficos_,
                                        TextosBarra::VentanaPrincipal, &ventana);
  QCOMPARE(a->toolTip(), QStringLiteral("Activar 3D"));
  QVERIFY(a->isCheckable() && !a->isChecked());
  a->setChecked(true);
  QVERIFY(g.Vista3D());
}

QTEST_MAIN(TestBarraHerramientasGrafico)
#include "tst_barraherramientasgrafico.moc"
