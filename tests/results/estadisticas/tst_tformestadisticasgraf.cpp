// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window on a database: its pages, charts, tool bars and the
// figures of the two-machine example.
#include <QAction>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>


#include "../graficos/DialogoModal.h"
#include "Filas.h"
#include "BaseDatosPrueba.h"
#include "SentenciasPrueba.h"
#include "results/estadisticas/TFormEstadisticasGraf.h"
#include "results/graficos/BarraHerramientasGrafico.h"
#include "results/graficos/FormatoGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/PanelGrafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/SerieLineas.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;
using prueba::Hora;

namespace {

/// What the calculation of the worked example leaves, the four tasks of its
/// schedule included; the database's message on failure.
QString Calcula() {
  QString error;
  if (!prueba::Ejecuta(prueba::CalculoDelEjemplo(), &error)) return error;
  const auto ms = [](int hh, int mm) { return prueba::Ms(hh, mm); };
  const QVariantList tareas[] = {{1, "M1", "A", ms(8, 0), ms(8, 15), 0x0000ff, 1},
                                 {1, "M1", "B", ms(8, 15), ms(8, 30), 0x00ff00, 2},
                                 {2, "M2", "A", ms(8, 15), ms(8, 25), 0x0000ff, 1},
                                 {2, "M2", "B", ms(8, 30), ms(8, 35), 0x00ff00, 2}};
  for (const auto& t : tareas) {
    error = prueba::Sql(QStringLiteral("INSERT INTO ProgTareas (NMaq, CodMaquina, CodPieza, Inicio, Fin, "
                                       "ColorPieza, IdPedido) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        t);
    if (!error.isEmpty()) return error;
  }
  return {};
}

/// (x, value, label) of every point, x to 1e-9 (day counts), values to
/// 1e-6 (times read back from the database are whole milliseconds).
QStringList Texto(const QVector<PuntoGrafico>& puntos) {
  QStringList l;
  for (const PuntoGrafico& p : puntos)
    l << QStringLiteral("%1|%2|%3")
             .arg(QString::number(p.x, 'f', 9), QString::number(p.valor, 'f', 6), p.etiqueta);
  return l;
}

QString P(double x, double valor, const QString& etiqueta = {}) {
  return QStringLiteral("%1|%2|%3")
      .arg(QString::number(x, 'f', 9), QString::number(valor, 'f', 6), etiqueta);
}

}  // namespace

class TestFormEstadisticasGraf : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  void paginasYGraficos_data();
  void paginasYGraficos();
  void barras_data();
  void barras();
  void ejemploResuelto_data();
  void ejemploResuelto();
  void tiemposEsperaCambiaColocacionCon3D();
  void logVacioAbreConNota();
  void cargasDeLaPaginaDeCargas();
  void duracionDeLaVentanaPrincipal();
  void duracionQueFalla();
  void piezaBorradaSinHueco();
  void cerrar();
 private:
  DialogosCompartidos graficos_;
};

// Each row gives the tab index, the tab's text, the chart's object name, the chart's title and
// whether its legend starts visible.
void TestFormEstadisticasGraf::paginasYGraficos_data() {
  QTest::addColumn<int>("pagina");
  QTest::addColumn<QString>("titulo");
  QTest::addColumn<QString>("grafico");
  QTest::addColumn<QString>("tituloGrafico");
  QTest::addColumn<bool>("leyenda");
  QTest::newRow("evolucion") << 0 << "Evolución fin pedidos" << "Chart1"
                             << "Evolución finalización de pedidos" << false;
  QTest::newRow("ocupacion") << 1 << "Ocupación de máquinas" << "Chart3" << "Ocupación por Máquina"
                             << false;
  QTest::newRow("buffers") << 2 << "Piezas en buffers" << "Chart2" << "Piezas en Buffers" << true;
  QTest::newRow("espera") << 3 << "Tiempos de espera" << "Chart4"
                          << "Tiempos de espera de piezas a pie de máquina" << true;
  QTest::newRow("margen") << 4 << "Margen de entrega" << "Chart5" << "Margen en la entrega" << false;
}

// Builds a window with no database set up, so these checks cover only what construction fixes, not
// data.
void TestFormEstadisticasGraf::paginasYGraficos() {
  QFETCH(int, pagina);
  QFETCH(QString, titulo);
  QFETCH(QString, grafico);
  QFETCH(QString, tituloGrafico);
  QFETCH(bool, leyenda);
  TFormEstadisticasGraf ventana(graficos_);
  QCOMPARE(ventana.windowTitle(), QStringLiteral("Estadísticas gráficas"));
  // The window always has five tabs and opens on the first, whatever page the row checks.
  QCOMPARE(ventana.Paginas()->count(), 5);
  QCOMPARE(ventana.Paginas()->currentIndex(), 0);
  QCOMPARE(ventana.Paginas()->tabText(pagina), titulo);
  Grafico* g = ventana.Panel(pagina)->GraficoPanel();
  QCOMPARE(g->objectName(), grafico);
  QCOMPARE(g->Titulo(), tituloGrafico);
  // Every page's chart shares the same title style: dark red 0x800000 at a 16-pixel font size.
  QCOMPARE(g->ElementoTitulo()->textColor(), QColor(0x80, 0, 0));
  QCOMPARE(g->ElementoTitulo()->font().pixelSize(), 16);
  QCOMPARE(g->LeyendaVisible(), leyenda);
  // 3D starts on for all five charts, which is why barras expects the button at index 3 to start
  // checked.
  QVERIFY(g->Vista3D());
}

void TestFormEstadisticasGraf::barras_data() {
  QTest::addColumn<int>("pagina");
  // marcasAbajo says whether the marks button starts checked; editorConHint is false only for the
  // buffers page, whose editor button has an empty tooltip.
  QTest::addColumn<QStringList>("nombres");  // copy, save, print, 3D, marks, background, editor
  QTest::addColumn<bool>("marcasAbajo");
  QTest::addColumn<bool>("editorConHint");
  QTest::newRow("evolucion") << 0
                             << QStringList{"ToolButton3", "ToolButton4", "ToolButton5",
                                            "ToolButton11", "ToolButton12", "ToolButton17",
                                            "ToolButton40"}
                             << false << true;
  QTest::newRow("ocupacion") << 1
                             << QStringList{"ToolButton20", "ToolButton21", "ToolButton22", "TB3Dm",
                                            "TBLm", "ToolButton32", "ToolButton42"}
                             << true << true;
  QTest::newRow("buffers") << 2
                           << QStringList{"ToolButton6", "ToolButton7", "ToolButton8", "TB3DPB",
                                          "EtiquetasPB", "ToolButton15", "ToolButton44"}
                           << false << false;
  QTest::newRow("espera") << 3
                          << QStringList{"ToolButton18", "ToolButton19", "ToolButton24", "TB3DTE",
                                         "TBEtTE", "ToolButton29", "ToolButton46"}
                          << false << true;
  QTest::newRow("margen") << 4
                          << QStringList{"ToolButton27", "ToolButton30", "ToolButton33",
                                         "ToolButton35", "ToolButton36", "ToolButton38",
                                         "ToolButton48"}
                          << true << true;
}

void TestFormEstadisticasGraf::barras() {
  QFETCH(int, pagina);
  QFETCH(QStringList, nombres);
  QFETCH(bool, marcasAbajo);
  QFETCH(bool, editorConHint);
  TFormEstadisticasGraf ventana(graficos_);
  QWidget* panel = ventana.Panel(pagina);
  // Tooltips in the same left-to-right order as the names in barras_data, so hints[i] belongs to
  // nombres[i].
  const QStringList hints = {"Copiar gráfico",    "Guardar gráfico",   "Imprimir gráfico",
                             "Activar 3D",        "Activar etiquetas", "Color fondo",
                             editorConHint ? "Editar gráfico" : ""};
  QStringList orden;  // the bar's buttons left to right
  // Separators are skipped so that action positions line up with the seven names in barras_data.
  for (QAction* a : ventana.Panel(pagina)->Barra()->actions())
    if (!a->isSeparator()) orden << a->objectName();
  QCOMPARE(orden, nombres);
  for (int i = 0; i < nombres.size(); ++i) {
    // The tool button is looked up by the action's object name, so each action must have a
    // QToolButton child of the same name in the panel.
    auto* boton = panel->findChild<QToolButton*>(nombres[i]);
    QVERIFY2(boton, qPrintable(nombres[i]));
    QCOMPARE(boton->toolTip(), hints[i]);
  }
  // Index 3 is the 3D button and index 4 the marks button.
  QVERIFY(panel->findChild<QToolButton*>(nombres[3])->isChecked());
  QCOMPARE(panel->findChild<QToolButton*>(nombres[4])->isChecked(), marcasAbajo);
}

void TestFormEstadisticasGraf::ejemploResuelto_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QStringList>("marcasOcupacion");
  // 0,857 and 0,429 are 30/35 and 15/35 to three decimals; only the decimal separator changes with
  // the locale.
  QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain)
                         << QStringList{"0,857", "0,429"};
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates)
                         << QStringList{"0.857", "0.429"};
}

void TestFormEstadisticasGraf::ejemploResuelto() {
  QFETCH(QLocale, locale);
  QFETCH(QStringList, marcasOcupacion);
  // init() resets the locale to es_ES before every row, so setting en_US here does not carry into
  // later tests.
  QLocale::setDefault(locale);
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  // An empty string means the calculation and all four task inserts succeeded.
  QCOMPARE(Calcula(), QString());

  TFormEstadisticasGraf ventana(graficos_);
  // The spy is attached before show() so the single emission made while showing is caught.
  QSignalSpy duracion(&ventana, &TFormEstadisticasGraf::DuracionProgramaLeida);
  ventana.show();
  // The schedule's span runs from the first task start (08:00) to the last task end (08:35).
  QCOMPARE(duracion.count(), 1);
  QVERIFY(qAbs(duracion[0][0].toDouble() - Hora(8, 0)) < 1e-9);
  QVERIFY(qAbs(duracion[0][1].toDouble() - Hora(8, 35)) < 1e-9);

  // Order A's last task ends at 08:25 on M2 and B's at 08:35, giving the cumulative counts 1 and
  // 2.
  QCOMPARE(Texto(ventana.SeriesEvolFin1()->Puntos()),
           (QStringList{P(Hora(8, 25), 1, "A"), P(Hora(8, 35), 2, "B")}));

  const auto buffers = ventana.SeriesBuffers();
  // Buffer series are keyed by machine number NMaq, one per machine that has tasks.
  QCOMPARE(buffers.keys(), (QList<int>{1, 2}));
  QCOMPARE(buffers[1]->name(), QStringLiteral("M1"));
  // M1 holds one waiting part from 08:00 until B starts there at 08:15; M2 never holds a waiting
  // part.
  QCOMPARE(Texto(buffers[1]->Puntos()), (QStringList{P(Hora(8, 0), 1), P(Hora(8, 15), 0)}));
  QCOMPARE(buffers[2]->name(), QStringLiteral("M2"));
  QCOMPARE(Texto(buffers[2]->Puntos()), (QStringList{P(Hora(8, 15), 0), P(Hora(8, 30), 0)}));
  QCOMPARE(ventana.Chart2()->Series().size(), 2);

  SerieBarras* ocupacion = ventana.SeriesOcupacionMaquina();
  // M1 is busy 15 + 15 = 30 minutes and M2 10 + 5 = 15 minutes of the 35-minute span, so 0.857 and
  // 0.429, plotted at x = machine number.
  QCOMPARE(Texto(ocupacion->Puntos()), (QStringList{P(1, 30.0 / 35, "M1"), P(2, 15.0 / 35, "M2")}));
  QStringList marcas;
  for (const PuntoGrafico& p : ocupacion->Puntos())
    marcas << FormatoGrafico::TextoMarca(p.valor, ventana.Chart3()->locale());
  QCOMPARE(marcas, marcasOcupacion);
  // The x axis shows machine codes in place of the numbers 1 and 2.
  QCOMPARE(ventana.Chart3()->EtiquetasEje(ventana.Chart3()->xAxis).values(),
           (QStringList{"M1", "M2"}));
  QVERIFY(ocupacion->ColorPunto(0) != ocupacion->ColorPunto(1));
  // The note stays empty while there is data; logVacioAbreConNota checks that it appears without
  // data.
  QVERIFY(ventana.Chart3()->Nota().isEmpty());

  const auto espera = ventana.SeriesTiemposEspera();
  QCOMPARE(espera.keys(), (QList<int>{1, 2}));
  QCOMPARE(espera[1]->name(), QStringLiteral("A"));
  QCOMPARE(Texto(espera[1]->Puntos()), (QStringList{P(1, 0, "M1"), P(2, 0, "M2")}));
  QCOMPARE(espera[2]->name(), QStringLiteral("B"));
  // Only B waits: 15 minutes on M1, before its 08:15 start; each part then moves on to M2 as soon
  // as M1 finishes it.
  QCOMPARE(Texto(espera[2]->Puntos()), (QStringList{P(1, 15, "M1"), P(2, 0, "M2")}));
  QVERIFY(espera[1]->Color() != espera[2]->Color());

  // Margins are in days: 35 and 25 minutes become 35/1440 and 25/1440, labelled part and order.
  QCOMPARE(Texto(ventana.SeriesMargenEntrega()->Puntos()),
           (QStringList{P(1, 35.0 / 1440, "A-1"), P(2, 25.0 / 1440, "B-2")}));

  // Marks as the marks buttons start.
  QVERIFY(!ventana.SeriesEvolFin1()->MarcasVisibles());
  // Marks start visible just on the pages whose marks button starts checked in barras_data:
  // occupation and delivery margin.
  QVERIFY(ocupacion->MarcasVisibles());
  QVERIFY(!buffers[1]->MarcasVisibles() && !buffers[2]->MarcasVisibles());
  QVERIFY(!espera[1]->MarcasVisibles() && !espera[2]->MarcasVisibles());
  QVERIFY(ventana.SeriesMargenEntrega()->MarcasVisibles());
}

void TestFormEstadisticasGraf::tiemposEsperaCambiaColocacionCon3D() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QCOMPARE(Calcula(), QString());
  TFormEstadisticasGraf ventana(graficos_);
  ventana.show();
  Grafico* g = ventana.Chart4();
  // TB3DTE is the 3D button of the waiting-times page (index 3).
  auto* boton = ventana.Panel(3)->findChild<QToolButton*>(QStringLiteral("TB3DTE"));
  QVERIFY(g->Vista3D());
  QVERIFY(!g->BarrasLadoALado());
  // Leaving 3D makes the waiting bars stand side by side, each series placed in a bars group.
  boton->click();
  QVERIFY(!g->Vista3D());
  QVERIFY(g->BarrasLadoALado());
  for (SerieGrafico* s : g->Series())
    QVERIFY(static_cast<SerieBarras*>(s)->barsGroup() != nullptr);
  // Returning to 3D undoes the side-by-side placement.
  boton->click();
  QVERIFY(g->Vista3D());
  QVERIFY(!g->BarrasLadoALado());
  // In 3D the parts stand one behind the other.
  const auto series = g->Series();
  // Different depth offsets for the two series mean A and B are drawn one behind the other.
  QVERIFY(g->Desplazamiento3D(series[0]->Plottable()) != g->Desplazamiento3D(series[1]->Plottable()));
}

// No calculation is run, so the log is empty; the window still opens and only the occupation chart
// shows a note.
void TestFormEstadisticasGraf::logVacioAbreConNota() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  TFormEstadisticasGraf ventana(graficos_);
  ventana.show();
  QVERIFY(ventana.isVisible());
  QVERIFY(ventana.SeriesOcupacionMaquina()->Puntos().isEmpty());
  QVERIFY(!ventana.Chart3()->Nota().isEmpty());
  QVERIFY(ventana.SeriesEvolFin1()->Puntos().isEmpty());
  QVERIFY(ventana.SeriesBuffers().isEmpty());
  QVERIFY(ventana.SeriesTiemposEspera().isEmpty());
  QVERIFY(ventana.SeriesMargenEntrega()->Puntos().isEmpty());
}

void TestFormEstadisticasGraf::cargasDeLaPaginaDeCargas() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QCOMPARE(Calcula(), QString());
  // The load page's last result, older than the tables: it is what counts.
  TFormEstadisticasGraf ventana(graficos_);
  // Loads set before show() replace those worked out from the tables: M1 gets 2.0 rather than
  // 30/35 and M2 has no point.
  ventana.PonerCargasMaquina(prueba::Filas({"CodMaquina", "Carga"}, {{"M1", 70.0}}));
  ventana.show();
  QCOMPARE(Texto(ventana.SeriesOcupacionMaquina()->Puntos()), (QStringList{P(1, 2.0, "M1")}));
}

void TestFormEstadisticasGraf::duracionDeLaVentanaPrincipal() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QCOMPARE(Calcula(), QString());
  int llamadas = 0;
  TFormEstadisticasGraf ventana(graficos_);
  // The reader's span is 60 minutes, so M1's 30 busy minutes give 0.5 and M2's 15 give 0.25.
  ventana.PonerLectorDuracion([&llamadas](FechaHora* inicio, FechaHora* fin, QString*) {
    ++llamadas;
    *inicio = Hora(8, 0);
    *fin = Hora(9, 0);
    return true;
  });
  ventana.show();
  ventana.hide();
  ventana.show();
  // Hiding and showing again must not read the duration a second time.
  QCOMPARE(llamadas, 1);  // once, when the window is first shown
  QCOMPARE(Texto(ventana.SeriesOcupacionMaquina()->Puntos()),
           (QStringList{P(1, 0.5, "M1"), P(2, 0.25, "M2")}));
}

void TestFormEstadisticasGraf::duracionQueFalla() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QCOMPARE(Calcula(), QString());
  TFormEstadisticasGraf ventana(graficos_);
  ventana.PonerLectorDuracion([](FechaHora*, FechaHora*, QString* error) {
    *error = QStringLiteral("sin base de datos");
    return false;
  });
  QStringList avisos;
  // Warnings go to this list in place of a message box while the window is shown.
  graficos_.PonerAvisar(this, [&avisos](QWidget*, const QString& titulo, const QString& texto) {
    avisos << titulo + QStringLiteral(": ") + texto;
  });
  ventana.show();
  // The hook is removed at once because graficos_ is shared with every later test.
  graficos_.PonerAvisar(nullptr, {});
  // The warning's title is the window title and its text is the reader's error.
  QCOMPARE(avisos, QStringList{QStringLiteral("Estadísticas gráficas: sin base de datos")});
  QVERIFY(ventana.isVisible());
  // A failed duration read still opens the window, but the occupation chart stays empty.
  QVERIFY(ventana.SeriesOcupacionMaquina()->Puntos().isEmpty());
}

void TestFormEstadisticasGraf::piezaBorradaSinHueco() {
  prueba::BaseConProblema base(prueba::EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QCOMPARE(Calcula(), QString());
  // Part A deleted after the calculation: B keeps number 2, but there is
  // only one part row, so its rows have no slot.
  QCOMPARE(prueba::Sql(QStringLiteral("DELETE FROM Piezas WHERE CodPieza = 'A'")), QString());
  TFormEstadisticasGraf ventana(graficos_);
  ventana.show();
  // With only one part row left, no wait series is built at all, not even for B.
  QVERIFY(ventana.SeriesTiemposEspera().isEmpty());
  // Buffer series depend on machines, not parts, so both remain.
  QCOMPARE(ventana.SeriesBuffers().size(), 2);
}

void TestFormEstadisticasGraf::cerrar() {
  // A database with no worked example loaded; closing works without any data.
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  TFormEstadisticasGraf ventana(graficos_);
  ventana.show();
  auto* boton = ventana.findChild<QToolButton*>(QStringLiteral("ToolButton1"));
  QVERIFY(boton);
  QCOMPARE(boton->toolTip(), QStringLiteral("Cerrar"));
  boton->click();
  QVERIFY(!ventana.isVisible());
  // The close button accepts the dialog rather than rejecting it.
  QCOMPARE(ventana.result(), static_cast<int>(QDialog::Accepted));
}

// QTEST_MAIN creates the application and runs each private slot in declaration order, calling
// init() before each data row.
QTEST_MAIN(TestFormEstadisticasGraf)
#include "tst_tformestadisticasgraf.moc"
