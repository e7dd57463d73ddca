// SPDX-License-Identifier: GPL-3.0-or-later
// The shared chart: point order, colours, the 3D view and the marks reaching
// every series, side-by-side bars, the legend's check boxes and the ranges.
#include <QtTest>

#include "results/graficos/ElementoLeyendaCasilla.h"
#include "results/graficos/ExportaGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/HerramientasGrafico.h"
#include "results/graficos/MarcaValor.h"
#include "results/graficos/Paleta.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/SerieLineas.h"

using namespace vorsel;

namespace {

// Claves and Etiquetas copy the keys and labels out in stored order, so whole lists can be
// compared at once.
QList<double> Claves(const QVector<PuntoGrafico>& puntos) {
  QList<double> l;
  for (const PuntoGrafico& p : puntos) l << p.x;
  return l;
}

QStringList Etiquetas(const QVector<PuntoGrafico>& puntos) {
  QStringList l;
  for (const PuntoGrafico& p : puntos) l << p.etiqueta;
  return l;
}

/// A chart with two bar series and one line series, sized as on screen.
struct Tres {
  Grafico g;
  SerieBarras* b1;
  SerieBarras* b2;
  SerieLineas* l;
  Tres() {
    g.resize(600, 400);
    b1 = g.AgregaSerieBarras(QStringLiteral("B1"));
    b2 = g.AgregaSerieBarras(QStringLiteral("B2"));
    l = g.AgregaSerieLineas(QStringLiteral("L"));
    // The three series hold x, 2x and 3x, so no two of them share a value at any point.
    for (int x = 1; x <= 3; ++x) {
      b1->AgregaPunto(x, x);
      b2->AgregaPunto(x, 2 * x);
      l->AgregaPunto(x, 3 * x);
    }
    g.AjustaRangos();
    g.replot();
  }
};

}  // namespace

class TestGrafico : public QObject {
  Q_OBJECT

 private slots:
  // A Spanish default locale before each test, matching the mark texts such as "0,857" used below.
  void init() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  void puntosEnOrdenDeX_data();
  void puntosEnOrdenDeX();
  void colores();
  void vista3DLlegaATodasLasSeries();
  void serieNuevaToma3DDelGrafico();
  void ladoALadoCompartenFila();
  void marcasLleganATodasLasSeries();
  void colocaBarrasSoloConBarras();
  void casillaDeLaLeyenda();
  void rangos();
  void fondo();
  void vista3DSeVe();
  void nota();
  void marcasQueSeTapan_data();
  void marcasQueSeTapan();
};

void TestGrafico::puntosEnOrdenDeX_data() {
  QTest::addColumn<QList<double>>("x");
  QTest::addColumn<QList<double>>("claves");
  QTest::addColumn<QStringList>("etiquetas");  // label i is the i-th point added
  QTest::newRow("ya ordenados") << QList<double>{1, 2, 3} << QList<double>{1, 2, 3}
                                << QStringList{"0", "1", "2"};
  // Reversed input: the point added last, label "2", must come first.
  QTest::newRow("al reves") << QList<double>{3, 2, 1} << QList<double>{1, 2, 3}
                            << QStringList{"2", "1", "0"};
  // Equal keys keep the order in which they came.
  QTest::newRow("claves iguales") << QList<double>{2, 1, 2, 1, 2} << QList<double>{1, 1, 2, 2, 2}
                                  << QStringList{"1", "3", "0", "2", "4"};
}

void TestGrafico::puntosEnOrdenDeX() {
  QFETCH(QList<double>, x);
  QFETCH(QList<double>, claves);
  QFETCH(QStringList, etiquetas);
  Grafico g;
  // Points go in one at a time for the bars and as a single list for the lines; both must end up
  // sorted the same way.
  SerieBarras* uno = g.AgregaSerieBarras(QStringLiteral("uno a uno"));
  SerieLineas* lista = g.AgregaSerieLineas(QStringLiteral("de una vez"));
  QList<PuntoGrafico> puntos;
  for (int i = 0; i < x.size(); ++i) {
    uno->AgregaPunto(x[i], i, QString::number(i));
    puntos.append({x[i], double(i), QString::number(i), QColor(), 0});
  }
  lista->EstablecePuntos(puntos);
  // For keys 2,1,2,1,2 labelled 0 to 4, the 1s are labels 1 and 3 and the 2s are labels 0, 2 and
  // 4, each kept in arrival order.
  for (const QVector<PuntoGrafico>& p : {uno->Puntos(), lista->Puntos()}) {
    QCOMPARE(Claves(p), claves);
    QCOMPARE(Etiquetas(p), etiquetas);
  }
  // What QCustomPlot draws from is in the same order.
  QCOMPARE(uno->data()->size(), x.size());
  for (int i = 0; i < claves.size(); ++i) QCOMPARE(uno->data()->at(i)->key, claves[i]);
}

void TestGrafico::colores() {
  Grafico g;
  SerieBarras* a = g.AgregaSerieBarras(QStringLiteral("a"));
  SerieBarras* b = g.AgregaSerieBarras(QStringLiteral("b"));
  QVERIFY(a->Color() != b->Color());  // one palette colour per series
  a->AgregaPunto(1, 1);
  a->AgregaPunto(2, 1);
  // The third point has no label and black as its own colour.
  a->AgregaPunto(3, 1, {}, Qt::black);
  // Until colouring by point is turned on, each point takes the series colour.
  QCOMPARE(a->ColorPunto(0), a->Color());
  a->PonerColorPorPunto(true);
  // With colouring by point, the colours come from the palette by point index.
  QCOMPARE(a->ColorPunto(0), Paleta::Color(0));
  QCOMPARE(a->ColorPunto(1), Paleta::Color(1));
  QCOMPARE(a->ColorPunto(2), QColor(Qt::black));  // its own colour wins
  // Setting a series colour turns colouring by point off again, so point 1 takes dark green.
  a->PonerColor(Qt::darkGreen);
  QVERIFY(!a->ColorPorPunto());
  QCOMPARE(a->ColorPunto(1), QColor(Qt::darkGreen));
}

void TestGrafico::vista3DLlegaATodasLasSeries() {
  Tres t;
  HerramientasGrafico::Activa3D(&t.g, true);
  QVERIFY(t.g.Vista3D());
  const QPointF d1 = t.g.Desplazamiento3D(t.b1), d2 = t.g.Desplazamiento3D(t.b2),
                d3 = t.g.Desplazamiento3D(t.l);
  QCOMPARE(d1, QPointF(0, 0));  // the first series stands at the front
  // Each later series takes a row further back, with x growing and y falling.
  QVERIFY(d2.x() > 0 && d2.y() < 0);
  QVERIFY(d3.x() > d2.x() && d3.y() < d2.y());
  // The back wall lies beyond the last row.
  QVERIFY(t.g.Fondo3D().x() > d3.x());
  QVERIFY(!t.g.Grosor3D().isNull());
  // A hidden series gives up its row.
  t.g.AlternaSerie(t.b2);
  // With b2 hidden, the line series moves forward into b2's old row.
  QCOMPARE(t.g.Desplazamiento3D(t.l), d2);

  // Turning the view off brings every offset, the thickness and the back wall back to zero, the
  // hidden b2 included.
  HerramientasGrafico::Activa3D(&t.g, false);
  for (auto* p : {static_cast<QCPAbstractPlottable*>(t.b1), static_cast<QCPAbstractPlottable*>(t.b2),
                  static_cast<QCPAbstractPlottable*>(t.l)})
    QCOMPARE(t.g.Desplazamiento3D(p), QPointF(0, 0));
  QCOMPARE(t.g.Grosor3D(), QPointF(0, 0));
  QCOMPARE(t.g.Fondo3D(), QPointF(0, 0));
}

void TestGrafico::serieNuevaToma3DDelGrafico() {
  Tres t;
  HerramientasGrafico::Activa3D(&t.g, true);
  // A series added while the view is on takes the next row behind the line series, with no new
  // call to Activa3D.
  SerieBarras* nueva = t.g.AgregaSerieBarras(QStringLiteral("nueva"));
  QVERIFY(t.g.Desplazamiento3D(nueva).x() > t.g.Desplazamiento3D(t.l).x());
}

void TestGrafico::ladoALadoCompartenFila() {
  Tres t;
  HerramientasGrafico::Activa3D(&t.g, true);
  // Side-by-side bars share one bars group and so one 3D row; the line series keeps a row of its
  // own.
  t.g.PonerBarrasLadoALado(true);
  QCOMPARE(t.g.Desplazamiento3D(t.b2), t.g.Desplazamiento3D(t.b1));
  QVERIFY(t.g.Desplazamiento3D(t.l) != t.g.Desplazamiento3D(t.b1));
  QVERIFY(t.b1->barsGroup() && t.b1->barsGroup() == t.b2->barsGroup());
  t.g.PonerBarrasLadoALado(false);
  // Turning it off takes both series out of the group and gives them separate rows again.
  QVERIFY(!t.b1->barsGroup() && !t.b2->barsGroup());
  QVERIFY(t.g.Desplazamiento3D(t.b2) != t.g.Desplazamiento3D(t.b1));
}

void TestGrafico::marcasLleganATodasLasSeries() {
  Tres t;
  HerramientasGrafico::ActivaEtiquetas(&t.g, true);
  for (SerieGrafico* s : t.g.Series()) QVERIFY(s->MarcasVisibles());
  // Only the series the chart holds at that moment.
  SerieBarras* despues = t.g.AgregaSerieBarras(QStringLiteral("después"));
  // ActivaEtiquetas sets the series present when it runs, so a later series starts with marks off.
  QVERIFY(!despues->MarcasVisibles());
  HerramientasGrafico::ActivaEtiquetas(&t.g, false);
  for (SerieGrafico* s : t.g.Series()) QVERIFY(!s->MarcasVisibles());
}

void TestGrafico::colocaBarrasSoloConBarras() {
  Grafico barras;
  barras.AgregaSerieBarras(QStringLiteral("a"));
  barras.AgregaSerieBarras(QStringLiteral("b"));
  // With only bar series the call succeeds and sets the flag both ways.
  QVERIFY(HerramientasGrafico::ColocaBarras(&barras, true));
  QVERIFY(barras.BarrasLadoALado());
  QVERIFY(HerramientasGrafico::ColocaBarras(&barras, false));
  QVERIFY(!barras.BarrasLadoALado());

  Tres mezcla;
  // With a line series among the series it returns false and leaves the flag unset.
  QVERIFY(!HerramientasGrafico::ColocaBarras(&mezcla.g, true));
  QVERIFY(!mezcla.g.BarrasLadoALado());
}

void TestGrafico::casillaDeLaLeyenda() {
  Tres t;
  t.g.PonerLeyendaVisible(true);
  t.g.show();
  // The window is shown and repainted at once, so the legend items have real geometry to click on.
  QVERIFY(QTest::qWaitForWindowExposed(&t.g));
  t.g.replot(QCustomPlot::rpImmediateRefresh);
  QCOMPARE(t.g.legend->itemCount(), 3);
  // Item 1 is the second series added, b2, and its legend entry carries a check box.
  auto* entrada = qobject_cast<ElementoLeyendaCasilla*>(t.g.legend->item(1));
  QVERIFY(entrada);
  QCOMPARE(entrada->plottable(), static_cast<QCPAbstractPlottable*>(t.b2));
  // One click must emit SeriesCambiadas exactly once.
  QSignalSpy cambios(&t.g, &Grafico::SeriesCambiadas);
  const QPoint casilla = entrada->Casilla().center().toPoint();
  // A click on the centre of the box hides only that series; a second click shows it again.
  QTest::mouseClick(&t.g, Qt::LeftButton, {}, casilla);
  QVERIFY(!t.b2->visible());
  QVERIFY(t.b1->visible() && t.l->visible());
  QCOMPARE(cambios.count(), 1);
  QTest::mouseClick(&t.g, Qt::LeftButton, {}, casilla);
  QVERIFY(t.b2->visible());
  // The hidden legend leaves the chart its whole width.
  const int ancho = t.g.axisRect()->width();
  t.g.PonerLeyendaVisible(false);
  t.g.replot(QCustomPlot::rpImmediateRefresh);
  QVERIFY(t.g.axisRect()->width() > ancho);
}

void TestGrafico::rangos() {
  Grafico g;
  g.resize(600, 400);
  SerieBarras* s = g.AgregaSerieBarras(QStringLiteral("s"));
  s->AgregaPunto(1, 10);
  s->AgregaPunto(2, -4);
  g.AjustaRangos();
  // Values include zero and leave room for the marks on both sides.
  QVERIFY(g.yAxis->range().upper > 10 && g.yAxis->range().lower < -4);
  // Bars at x 1 and 2 need room of more than 0.3 on each side, so x must run below 0.7 and above
  // 2.3.
  QVERIFY2(g.xAxis->range().lower < 1 - 0.3 && g.xAxis->range().upper > 2 + 0.3, qPrintable(QStringLiteral("%1 %2").arg(g.xAxis->range().lower).arg(g.xAxis->range().upper)));

  // With y fixed at 0..100, the point of 500 leaves y alone, while x still widens past 3.
  g.PonerRangoFijo(g.yAxis, true);
  g.yAxis->setRange(0, 100);
  s->AgregaPunto(3, 500);
  g.AjustaRangos();
  QCOMPARE(g.yAxis->range(), QCPRange(0, 100));
  QVERIFY(g.xAxis->range().upper > 3);

  Grafico positivo;
  SerieLineas* l = positivo.AgregaSerieLineas(QStringLiteral("l"));
  l->AgregaPunto(5, 3);
  l->AgregaPunto(6, 4);
  positivo.AjustaRangos();
  // All-positive line data still starts the y axis at zero, not near the lowest value of 3.
  QCOMPARE(positivo.yAxis->range().lower, 0.0);
}

void TestGrafico::fondo() {
  Grafico g;
  // The plotting area starts with a white brush of its own.
  QCOMPARE(g.axisRect()->backgroundBrush().color(), QColor(Qt::white));
  g.PonerColorFondo(QColor(Qt::yellow));
  QCOMPARE(g.ColorFondo(), QColor(Qt::yellow));
  // The plotting area lets the background colour through.
  QCOMPARE(g.axisRect()->backgroundBrush().style(), Qt::NoBrush);
  QCOMPARE(g.BrochaPared().style(), Qt::NoBrush);
  // Imagen draws the chart off screen; both the middle of the plotting area and the pixel at 2,2
  // must show the yellow background.
  const QImage imagen = ExportaGrafico::Imagen(&g);
  QCOMPARE(imagen.pixelColor(g.axisRect()->rect().center()), QColor(Qt::yellow));
  QCOMPARE(imagen.pixelColor(2, 2), QColor(Qt::yellow));
}

void TestGrafico::vista3DSeVe() {
  // Just right of the top of a bar: background in 2D, the bar's side face
  // in 3D.
  Grafico g;
  g.resize(400, 300);
  SerieBarras* s = g.AgregaSerieBarras(QStringLiteral("s"));
  s->PonerColor(Qt::red);
  s->AgregaPunto(1, 10);
  g.AjustaRangos();
  g.PonerVista3D(false);
  QImage plano = ExportaGrafico::Imagen(&g);
  // The probe sits 2 pixels right of the point at x 1.3, y 5, half the height of the bar of 10.
  const QPointF esquina(g.xAxis->coordToPixel(1.3), g.yAxis->coordToPixel(5));
  const QPoint junto = (esquina + QPointF(2, 0)).toPoint();
  const QColor fuera = plano.pixelColor(junto);
  // In 2D the probe must not be red: red minus green stays under 40.
  QVERIFY2(fuera.red() - fuera.green() < 40, qPrintable(fuera.name()));
  g.PonerVista3D(true);
  QImage hondo = ExportaGrafico::Imagen(&g);
  // The spot is recomputed after the view changes rather than reusing the 2D pixel; the probe also
  // moves 2 pixels up.
  const QPointF esquina3D(g.xAxis->coordToPixel(1.3), g.yAxis->coordToPixel(5));
  const QColor lado = hondo.pixelColor((esquina3D + QPointF(2, -2)).toPoint());
  QVERIFY2(lado.red() > 100 && lado.green() < 80, qPrintable(lado.name()));
}

void TestGrafico::nota() {
  Grafico g;
  g.PonerNota(QStringLiteral("Sin datos"));
  QCOMPARE(g.Nota(), QStringLiteral("Sin datos"));
  // A note adds one item to the chart, and an empty text removes it rather than leaving an empty
  // item.
  QCOMPARE(g.itemCount(), 1);
  g.PonerNota(QString());
  QVERIFY(g.Nota().isEmpty());
  QCOMPARE(g.itemCount(), 0);
}

void TestGrafico::marcasQueSeTapan_data() {
  QTest::addColumn<QPointF>("segunda");
  QTest::addColumn<bool>("encima");
  QTest::addColumn<bool>("dibujada");
  // A mark drawn above its point at the same spot as an earlier one, or 10 px right and 4 px down,
  // clashes with it and is not drawn; 200 px away it is.
  QTest::newRow("mismo punto") << QPointF(100, 100) << true << false;
  QTest::newRow("casi encima") << QPointF(110, 104) << true << false;
  QTest::newRow("lejos") << QPointF(300, 100) << true << true;
  // A negative bar's mark goes below its point: no clash.
  QTest::newRow("debajo") << QPointF(100, 100) << false << true;
}

void TestGrafico::marcasQueSeTapan() {
  QFETCH(QPointF, segunda);
  QFETCH(bool, encima);
  QFETCH(bool, dibujada);
  QImage imagen(400, 200, QImage::Format_ARGB32);
  // The painter draws on a 400 x 200 image, and the first mark at 100,100 has nothing to clash
  // with, so it is always drawn.
  QCPPainter painter(&imagen);
  MarcaValor marcas(&painter);
  QVERIFY(marcas.Pinta(QPointF(100, 100), QStringLiteral("0,857"), true));
  QCOMPARE(marcas.Pinta(segunda, QStringLiteral("0,429"), encima), dibujada);
}

QTEST_MAIN(TestGrafico)
#include "tst_grafico.moc"
