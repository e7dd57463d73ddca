// SPDX-License-Identifier: GPL-3.0-or-later
// The load charts: their tool bars and the bars made from a query result.
#include <QtTest>

#include <QAction>

#include "db/ResultadoConsulta.h"
#include "results/cargas/PanelCargas.h"
#include "results/graficos/BarraHerramientasGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/TickerEtiquetas.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;

// Registers the type so DefinicionPanelCargas can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(vorsel::DefinicionPanelCargas)

using Filas = QList<std::pair<QString, QVariant>>;

namespace {

// A result with a code column and a Carga column.
ResultadoConsulta Cargas(const QString& columnaCodigo, const Filas& filas) {
  // Builds the result from the pairs, in order: a text column with the code name the caller gives
  // and width 30, then a real "Carga" column. A null QVariant passes through as a null load.
  ResultadoConsulta r;
  r.columnas = {{columnaCodigo, TipoColumna::Texto, 30}, {QStringLiteral("Carga"), TipoColumna::Real, 0}};
  for (const auto& [codigo, carga] : filas) r.filas.append({codigo, carga});
  return r;
}

}  // namespace

class TestPanelCargas : public QObject {
  Q_OBJECT

 private slots:
  void aspecto_data();
  void aspecto();
  void rellena_data();
  void rellena();
  void rellenarDeNuevo();
  void etiquetasDelEje_data();
  void etiquetasDelEje();
  void refrescar();
 private:
  // One shared DialogosCompartidos for all the tests; every PanelCargas gets it by reference, and
  // as a member it outlives each panel.
  DialogosCompartidos graficos_;
};

void TestPanelCargas::aspecto_data() {
  QTest::addColumn<DefinicionPanelCargas>("definicion");
  QTest::addColumn<QString>("titulo");
  QTest::addColumn<QStringList>("botones");
  // The expected object names of the non-separator actions, in tool bar order; the two panels have
  // different buttons.
  QTest::newRow("piezas") << DefinicionPanelCargas::Piezas() << "Carga generada por Pieza"
                          << QStringList{"ToolButton3", "ToolButton5", "ToolButton6", "ToolButton7", "TB3Dp",
                                         "TBLp", "ToolButton30", "ToolButton48"};
  QTest::newRow("máquinas") << DefinicionPanelCargas::Maquinas() << "Carga soportada por Máquina"
                            << QStringList{"ToolButton9", "ToolButton11", "ToolButton12", "ToolButton13", "TB3Dm",
                                           "TBLm", "ToolButton32", "ToolButton50"};
}

// Title in maroon at 16 pixels, no legend, 3D and marks on, and the tool
// bar: refresh, a separator, then the chart tools.
void TestPanelCargas::aspecto() {
  QFETCH(DefinicionPanelCargas, definicion);
  QFETCH(QString, titulo);
  QFETCH(QStringList, botones);
  PanelCargas panel(definicion, graficos_);
  Grafico* grafico = panel.GraficoPanel();
  QCOMPARE(grafico->objectName(), definicion.nombreGrafico);
  QCOMPARE(grafico->Titulo(), titulo);
  // Maroon is RGB 128, 0, 0.
  QCOMPARE(grafico->ElementoTitulo()->textColor(), QColor(128, 0, 0));
  QCOMPARE(grafico->ElementoTitulo()->font().pixelSize(), 16);
  QVERIFY(!grafico->LeyendaVisible());
  QVERIFY(grafico->Vista3D());
  QVERIFY(panel.Serie()->MarcasVisibles());
  QVERIFY(panel.Serie()->ColorPorPunto());

  QStringList nombres;
  // Separators are left out so that only the buttons are compared; the next checks put refresh
  // first and a separator second.
  for (QAction* a : panel.Barra()->actions())
    if (!a->isSeparator()) nombres << a->objectName();
  QCOMPARE(nombres, botones);
  QVERIFY(panel.Barra()->actions().at(1)->isSeparator());
  QCOMPARE(panel.Barra()->actions().first()->toolTip(), QStringLiteral("Refrescar gráfico"));
  // The 3D and marks buttons start checked, matching the chart and the series.
  QVERIFY(panel.Barra()->Accion(HerramientaGrafico::Vista3D)->isChecked());
  QVERIFY(panel.Barra()->Accion(HerramientaGrafico::Marcas)->isChecked());
}

// One bar per row in the order of the query: X 1, 2, 3..., its Carga as
// value and its code as label, each in its own colour; the total is the sum.
void TestPanelCargas::rellena_data() {
  QTest::addColumn<Filas>("filas");
  QTest::addColumn<QStringList>("etiquetas");
  QTest::addColumn<QList<double>>("valores");
  QTest::addColumn<double>("total");
  QTest::newRow("ejemplo, máquinas") << Filas{{"M1", 30.0}, {"M2", 15.0}}
                                      << QStringList{"M1", "M2"} << QList<double>{30, 15} << 45.0;
  QTest::newRow("sin filas") << Filas{} << QStringList{} << QList<double>{} << 0.0;
  // The sum is 0.125 + 1234.5678 + 0 = 1234.6928, and the values are kept unrounded.
  QTest::newRow("decimales sin redondear")
      << Filas{{"A", 0.125}, {"B", 1234.5678}, {"C", 0.0}}
      << QStringList{"A", "B", "C"} << QList<double>{0.125, 1234.5678, 0} << 1234.6928;
  // A null load becomes a bar of value 0, so the total is 0 + 2 = 2.
  QTest::newRow("carga nula cuenta 0") << Filas{{"A", QVariant()}, {"B", 2.0}}
                                        << QStringList{"A", "B"} << QList<double>{0, 2} << 2.0;
}

void TestPanelCargas::rellena() {
  QFETCH(Filas, filas);
  QFETCH(QStringList, etiquetas);
  QFETCH(QList<double>, valores);
  QFETCH(double, total);
  PanelCargas panel(DefinicionPanelCargas::Maquinas(), graficos_);
  // Rellena returns the sum of the loads it drew.
  QCOMPARE(panel.Rellena(Cargas(QStringLiteral("CodMaquina"), filas)), total);

  const auto& puntos = panel.Serie()->Puntos();
  QCOMPARE(puntos.size(), etiquetas.size());
  QMap<double, QString> eje;
  for (int i = 0; i < puntos.size(); ++i) {
    QCOMPARE(puntos[i].x, double(i + 1));
    QCOMPARE(puntos[i].valor, valores[i]);
    QCOMPARE(puntos[i].etiqueta, etiquetas[i]);
    eje.insert(i + 1, etiquetas[i]);
    // Each bar's colour is compared with every bar before it, so all the colours must differ from
    // each other.
    for (int j = 0; j < i; ++j) QVERIFY(panel.Serie()->ColorPunto(i) != panel.Serie()->ColorPunto(j));
  }
  // The x axis carries one label per bar, at positions 1 to n.
  QCOMPARE(panel.GraficoPanel()->EtiquetasEje(panel.GraficoPanel()->xAxis), eje);
}

// A new fill replaces the bars; it does not add to them.
void TestPanelCargas::rellenarDeNuevo() {
  PanelCargas panel(DefinicionPanelCargas::Piezas(), graficos_);
  const ResultadoConsulta piezas = Cargas(QStringLiteral("CodPieza"), {{"A", 25.0}, {"B", 20.0}});
  QCOMPARE(panel.Rellena(piezas), 45.0);
  // A second fill with the same result still gives 45 and 2 bars, not 90 and 4.
  QCOMPARE(panel.Rellena(piezas), 45.0);
  QCOMPARE(panel.Serie()->Puntos().size(), 2);
  QCOMPARE(panel.Rellena(Cargas(QStringLiteral("CodPieza"), {{"C", 7.0}})), 7.0);
  QCOMPARE(panel.Serie()->Puntos().size(), 1);
  QCOMPARE(panel.Serie()->Puntos().first().etiqueta, QStringLiteral("C"));
}

// Every bar keeps its label while the labels fit side by side along the
// axis; when they do not, one in so many is kept, as few as needed.
void TestPanelCargas::etiquetasDelEje_data() {
  QTest::addColumn<int>("barras");
  QTest::addColumn<QSize>("tamano");
  QTest::addColumn<int>("saltoMinimo");
  QTest::addColumn<int>("saltoMaximo");
  QTest::newRow("12 máquinas, pantalla grande") << 12 << QSize(1500, 800) << 1 << 1;
  QTest::newRow("12 máquinas, ventana pequeña") << 12 << QSize(300, 300) << 2 << 4;
  QTest::newRow("300 piezas, pantalla grande") << 300 << QSize(1500, 800) << 6 << 12;
}

void TestPanelCargas::etiquetasDelEje() {
  QFETCH(int, barras);
  QFETCH(QSize, tamano);
  QFETCH(int, saltoMinimo);
  QFETCH(int, saltoMaximo);
  Filas filas;
  // The codes P001 to P300 are zero-padded to three digits, so every label has the same character
  // count.
  for (int i = 1; i <= barras; ++i) filas.append({QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), 10.0 * i});
  PanelCargas panel(DefinicionPanelCargas::Piezas(), graficos_);
  panel.Rellena(Cargas(QStringLiteral("CodPieza"), filas));
  // The panel must be shown at this size and replotted at once, so the ticker picks its step from
  // the real pixel width of the axis.
  panel.resize(tamano);
  panel.show();
  QVERIFY(QTest::qWaitForWindowExposed(&panel));
  Grafico* grafico = panel.GraficoPanel();
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  const auto* ticker = static_cast<TickerEtiquetas*>(grafico->xAxis->ticker().data());
  // The step is checked against a range, because it depends on the font and the pixel width.
  QVERIFY2(ticker->Salto() >= saltoMinimo && ticker->Salto() <= saltoMaximo, qPrintable(QString::number(ticker->Salto())));
  // The labels kept do not overlap.
  const QFontMetrics medida(grafico->xAxis->tickLabelFont());
  // The distance in pixels between bar 1 and the next labelled bar must hold a four-character
  // label, so the labels cannot overlap.
  const double paso = grafico->xAxis->coordToPixel(1 + ticker->Salto()) - grafico->xAxis->coordToPixel(1);
  QVERIFY(paso >= medida.horizontalAdvance(QStringLiteral("P000")));
}

void TestPanelCargas::refrescar() {
  PanelCargas panel(DefinicionPanelCargas::Piezas(), graficos_);
  // The first action is the refresh button, and one trigger must emit refrescoPedido exactly once.
  QSignalSpy pedido(&panel, &PanelCargas::refrescoPedido);
  panel.Barra()->actions().first()->trigger();
  QCOMPARE(pedido.count(), 1);
}

QTEST_MAIN(TestPanelCargas)
#include "tst_panelcargas.moc"
