// SPDX-License-Identifier: GPL-3.0-or-later
// The Gantt chart by order: its rows, the marks of the order and due dates,
// late orders outlined and shaded, the switch between the two views and the
// scrolling through many orders.
#include <QtTest>

#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>

#include "TareasPrueba.h"
#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/EtiquetasPedidos.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PanelGantt.h"
#include "results/gantt/PlotGantt.h"
#include "results/gantt/VistaGantt.h"
#include "results/graficos/DialogosCompartidos.h"
#include "results/graficos/ExportaGrafico.h"

using namespace vorsel;
using namespace vorsel::prueba;
using Vista = PlotGantt::Vista;

namespace {

/// What a pixel of the picture shows.
enum class Tono {
  Contorno,    ///< the red outline of a late order's bar
  RojoOscuro,  ///< the due-date tick of a late order
  Oscuro,      ///< the other marks
  Gris,        ///< the line along an order's row
  Tinte,       ///< the shading of a late stretch over white
  Claro,       ///< white: nothing drawn
  Otro,
};

Tono TonoDe(QRgb c) {
  const int r = qRed(c), g = qGreen(c), b = qBlue(c);
  if (c == qRgb(220, 0, 0)) return Tono::Contorno;
  if (r >= 120 && r <= 180 && g <= 40 && b <= 40) return Tono::RojoOscuro;
  if (r <= 80 && g <= 80 && b <= 80) return Tono::Oscuro;
  if (r == g && g == b && r > 80 && r < 160) return Tono::Gris;
  if (r >= 200 && g <= 225 && r - g >= 15 && r - b >= 15) return Tono::Tinte;
  if (r >= 235 && g >= 235 && b >= 235) return Tono::Claro;
  return Tono::Otro;
}

/// The example's two orders, order 3 of part C, which has no tasks, and
/// order 4 of part D, which waits from 09:05 to 09:15 between its two
/// operations; the orders come in another order than their ids.
std::vector<PedidoGantt> PedidosConUnoVacio() {
  auto pedidos = PedidosEjemplo();
  pedidos.insert(pedidos.begin(), PedidoGantt{3, "C", A(8, 10), A(8, 50), std::nullopt});
  pedidos.push_back({4, "D", A(9, 0), A(10, 0), A(9, 20)});
  return pedidos;
}

std::vector<TareaGantt> TareasConEspera() {
  auto tareas = Ejemplo();
  tareas.push_back({15, 1, "M1", "D", A(9, 0), A(9, 5), 0xFF0000, 4, 1});
  tareas.push_back({16, 2, "M2", "D", A(9, 15), A(9, 20), 0xFF0000, 4, 2});
  return tareas;
}

/// A flat chart of 10-pixel bars holding the example, drawn once, from
/// 05:30 to 10:30 unless the range is left automatic.
struct Grafico2D {
  explicit Grafico2D(Vista vista, bool resaltar = false, bool rangoAutomatico = false) {
    grafico.resize(900, 600);
    grafico.PonerVista3D(false);
    grafico.PonerAltoBarra(10);
    grafico.PonerTareas(TareasConEspera(), PedidosConUnoVacio());
    grafico.PonerVista(vista);
    grafico.PonerResaltarRetrasados(resaltar);
    if (!rangoAutomatico) grafico.xAxis->setRange(A(5, 30), A(10, 30));
    grafico.replot(QCustomPlot::rpImmediateRefresh);
    imagen = grafico.toPixmap().toImage();
  }
  QPoint Pixel(double tiempo, double fila, int dy = 0) const {
    return {qRound(grafico.xAxis->coordToPixel(tiempo)), qRound(grafico.yAxis->coordToPixel(fila)) + dy};
  }
  Tono En(double tiempo, double fila, int dy) const { return TonoDe(imagen.pixel(Pixel(tiempo, fila, dy))); }

  GraficoGantt grafico;
  QImage imagen;
};

// Moves the mouse over the chart to a pixel.
void Mueve(QWidget* w, const QPoint& p, Qt::MouseButtons botones = Qt::NoButton) {
  QMouseEvent evento(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, botones, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &evento);
}

}  // namespace

class TestGanttPedidos : public QObject {
  Q_OBJECT

 private slots:
  void filas();
  void contornoRojo_data();
  void contornoRojo();
  void dibujo_data();
  void dibujo();
  void etiquetas();
  void tareaEn_data();
  void tareaEn();
  void pedidoSinTareas();
  void alternarConservaZoom();
  void rangoAutomaticoPorPedido();
  void pocosPedidosLlenanElAlto();
  void desplazamientoFilas();
  void svgDentroDelArea_data();
  void svgDentroDelArea();

 private:
  DialogosCompartidos graficos_;
};

// One row per order by IdPedido, also for an order without tasks and for
// tasks of an order that is no longer in the table; bars in their machine's
// colour.
void TestGanttPedidos::filas() {
  GraficoGantt grafico;
  auto tareas = Ejemplo();
  tareas.push_back({15, 1, "M1", "D", A(9, 0), A(9, 10), 0xFF0000, 9, 1});  // order 9 was deleted
  auto pedidos = PedidosConUnoVacio();
  pedidos.pop_back();  // order 4 and its tasks are not used here
  grafico.PonerTareas(tareas, pedidos);
  grafico.PonerVista(Vista::PorPedido);
  const PlotGantt* barras = grafico.Barras();

  QStringList filas;
  for (const PedidoGantt& p : barras->Pedidos()) filas << QStringLiteral("%1 %2").arg(p.idPedido).arg(p.codPieza);
  QCOMPARE(filas, (QStringList{"1 A", "2 B", "3 C", "9 D"}));
  QVERIFY(!barras->Pedidos()[3].fechaEntrega);
  double primera = 0, ultima = 0;
  QVERIFY(barras->RangoFilas(&primera, &ultima));
  QCOMPARE(primera, 1.0);
  QCOMPARE(ultima, 4.0);
  QCOMPARE((std::vector<int>{barras->PedidoDeTarea(0), barras->PedidoDeTarea(1), barras->PedidoDeTarea(2),
                             barras->PedidoDeTarea(3), barras->PedidoDeTarea(4)}),
           (std::vector<int>{0, 1, 0, 1, 3}));
  // The first order stands at the top.
  QVERIFY(grafico.yAxis->rangeReversed());
  QCOMPARE(barras->ColorBarra(0), PlotGantt::ColorMaquina(1));
  QCOMPARE(barras->ColorBarra(2), PlotGantt::ColorMaquina(2));
  QVERIFY(PlotGantt::ColorMaquina(1) != PlotGantt::ColorMaquina(2));
  // Beyond the palette the colours still differ from the first ones, and
  // none is the red of late orders.
  QSet<QRgb> colores;
  for (int m = 1; m <= 45; ++m) {
    colores.insert(PlotGantt::ColorMaquina(m).rgb());
    const QColor c = PlotGantt::ColorMaquina(m);
    QVERIFY(std::abs(c.red() - 220) + c.green() + c.blue() > 120);
  }
  QCOMPARE(colores.size(), 45);
  // The legend lists the machines in their colours, by order only.
  QVERIFY(grafico.LeyendaVisible());
  QCOMPARE(grafico.legend->itemCount(), 2);
  grafico.PonerVista(Vista::PorMaquina);
  QVERIFY(!grafico.LeyendaVisible());
  QVERIFY(!grafico.yAxis->rangeReversed());
  QCOMPARE(barras->ColorBarra(0), QColor(255, 0, 0));
}

// Which bars are outlined in red: by order every task of a late order; by
// machine only while "Resaltar pedidos retrasados" is down.
void TestGanttPedidos::contornoRojo_data() {
  QTest::addColumn<int>("vista");
  QTest::addColumn<bool>("resaltar");
  QTest::addColumn<QList<bool>>("rojos");  // per task of the example
  const QList<bool> retrasadas{false, true, false, true};
  const QList<bool> ninguna{false, false, false, false};
  QTest::newRow("por pedido") << int(Vista::PorPedido) << false << retrasadas;
  QTest::newRow("por pedido, resaltando") << int(Vista::PorPedido) << true << retrasadas;
  QTest::newRow("por máquina") << int(Vista::PorMaquina) << false << ninguna;
  QTest::newRow("por máquina, resaltando") << int(Vista::PorMaquina) << true << retrasadas;
}

void TestGanttPedidos::contornoRojo() {
  QFETCH(int, vista);
  QFETCH(bool, resaltar);
  QFETCH(QList<bool>, rojos);
  const Grafico2D g(static_cast<Vista>(vista), resaltar);
  const PlotGantt* barras = g.grafico.Barras();
  QList<bool> contornos;
  for (int i = 0; i < 4; ++i) contornos << barras->ContornoRojo(i);
  QCOMPARE(contornos, rojos);
  // And so they are painted: the top edge of each bar.
  for (int i = 0; i < 4; ++i) {
    const TareaGantt& t = barras->Tareas()[static_cast<std::size_t>(i)];
    const double fila = vista == int(Vista::PorPedido) ? t.idPedido : t.nMaq;
    QCOMPARE(g.En((t.inicio + t.fin) / 2, fila, -5) == Tono::Contorno, bool(rojos[i]));
  }
}

// What the picture by order shows at the marks of the two orders: the due
// tick, the order-date triangle, the shading of the late stretch and the
// line that joins an order's operations.
void TestGanttPedidos::dibujo_data() {
  QTest::addColumn<double>("tiempo");
  QTest::addColumn<int>("fila");
  QTest::addColumn<int>("dy");  // pixels from the row's centre line
  QTest::addColumn<int>("tono");
  // Times off the round minutes where the time grid might fall.
  QTest::newRow("entrega a tiempo: marca") << A(9, 30) << 1 << -7 << int(Tono::Oscuro);
  QTest::newRow("entrega retrasada: marca") << A(6, 20) << 2 << 0 << int(Tono::RojoOscuro);
  QTest::newRow("pedido a tiempo: triángulo") << A(8, 0) << 1 << 9 << int(Tono::Oscuro);
  QTest::newRow("pedido retrasado: triángulo") << A(6, 0) << 2 << 9 << int(Tono::Oscuro);
  QTest::newRow("pedido sin tareas: triángulo") << A(8, 10) << 3 << 9 << int(Tono::Oscuro);
  QTest::newRow("pedido sin tareas: entrega") << A(8, 50) << 3 << -7 << int(Tono::Oscuro);
  QTest::newRow("retraso sombreado") << A(7, 3) << 2 << -7 << int(Tono::Tinte);
  QTest::newRow("retraso sombreado hasta el fin") << A(8, 33) << 2 << -7 << int(Tono::Tinte);
  QTest::newRow("después del fin, sin sombra") << A(8, 43) << 2 << -7 << int(Tono::Claro);
  QTest::newRow("a tiempo, sin sombra") << A(8, 53) << 1 << -7 << int(Tono::Claro);
  QTest::newRow("espera entre operaciones: línea") << A(9, 11) << 4 << 0 << int(Tono::Gris);
  QTest::newRow("espera, junto a la línea nada") << A(9, 11) << 4 << -3 << int(Tono::Claro);
  QTest::newRow("antes del pedido, nada") << A(7, 3) << 1 << 0 << int(Tono::Claro);
}

void TestGanttPedidos::dibujo() {
  QFETCH(double, tiempo);
  QFETCH(int, fila);
  QFETCH(int, dy);
  QFETCH(int, tono);
  const Grafico2D g(Vista::PorPedido);
  QCOMPARE(int(g.En(tiempo, fila, dy)), tono);
}

// The row labels: the late order's in dark red, the others in the axis'
// colour, the order without tasks labelled too.
void TestGanttPedidos::etiquetas() {
  const Grafico2D g(Vista::PorPedido);
  const int izquierda = g.grafico.axisRect()->left();
  const auto rojos = [&](int fila) {
    int n = 0;
    const int y = g.Pixel(0, fila).y();
    for (int x = 0; x < izquierda; ++x)
      for (int dy = -6; dy <= 6; ++dy) {
        const QRgb c = g.imagen.pixel(x, y + dy);
        if (qRed(c) > 90 && qGreen(c) < 60 && qBlue(c) < 60) ++n;
      }
    return n;
  };
  const auto oscuros = [&](int fila) {
    int n = 0;
    const int y = g.Pixel(0, fila).y();
    for (int x = 0; x < izquierda; ++x)
      for (int dy = -6; dy <= 6; ++dy)
        if (TonoDe(g.imagen.pixel(x, y + dy)) == Tono::Oscuro) ++n;
    return n;
  };
  QCOMPARE(rojos(1), 0);
  QVERIFY(oscuros(1) > 5);
  QVERIFY(rojos(2) > 5);
  QCOMPARE(oscuros(2), 0);
  QVERIFY(oscuros(3) > 5);
  // By machine the axis labels the machines again.
  Grafico2D m(Vista::PorMaquina);
  QVERIFY(!m.grafico.Etiquetas()->visible());
  QVERIFY(m.grafico.yAxis->tickLabels());
}

// The bar under a pixel by order, first order at the top, in 2D and 3D.
void TestGanttPedidos::tareaEn_data() {
  QTest::addColumn<bool>("tresD");
  QTest::addColumn<double>("tiempo");
  QTest::addColumn<int>("fila");
  QTest::addColumn<int>("indice");
  for (bool tresD : {false, true}) {
    const char* vista = tresD ? "3D" : "2D";
    QTest::addRow("%s: pedido 1, en M1", vista) << tresD << A(8, 7) << 1 << 0;
    QTest::addRow("%s: pedido 1, en M2", vista) << tresD << A(8, 20) << 1 << 2;
    QTest::addRow("%s: pedido 2, en M1", vista) << tresD << A(8, 20) << 2 << 1;
    QTest::addRow("%s: pedido 2, esperando", vista) << tresD << A(8, 10) << 2 << -1;
    QTest::addRow("%s: pedido 3, sin tareas", vista) << tresD << A(8, 20) << 3 << -1;
  }
}

void TestGanttPedidos::tareaEn() {
  QFETCH(bool, tresD);
  QFETCH(double, tiempo);
  QFETCH(int, fila);
  QFETCH(int, indice);
  GraficoGantt grafico;
  grafico.resize(900, 500);
  grafico.PonerAltoBarra(10);
  grafico.PonerVista3D(tresD);
  grafico.PonerTareas(Ejemplo(), PedidosConUnoVacio());
  grafico.PonerVista(Vista::PorPedido);
  grafico.replot(QCustomPlot::rpImmediateRefresh);
  const QPoint pixel(qRound(grafico.xAxis->coordToPixel(tiempo)), qRound(grafico.yAxis->coordToPixel(fila)));
  QCOMPARE(grafico.TareaEn(pixel), indice);
}

// An order whose part has no routing has no tasks: its row stands empty,
// with its marks, and nothing answers the mouse there.
void TestGanttPedidos::pedidoSinTareas() {
  GraficoGantt grafico;
  grafico.resize(700, 400);
  grafico.PonerTareas({}, {{7, "C", A(8, 0), A(10, 0), std::nullopt}});
  grafico.PonerVista(Vista::PorPedido);
  grafico.replot(QCustomPlot::rpImmediateRefresh);
  QCOMPARE(grafico.Barras()->Pedidos().size(), std::size_t(1));
  QVERIFY(grafico.xAxis->range().contains(A(8, 0)));
  QVERIFY(grafico.xAxis->range().contains(A(10, 0)));
  const QPoint medio(qRound(grafico.xAxis->coordToPixel(A(9, 0))), qRound(grafico.yAxis->coordToPixel(1)));
  QCOMPARE(grafico.TareaEn(medio), -1);
  Mueve(&grafico, medio);
  QVERIFY(!grafico.toPixmap().isNull());
}

// The toggle keeps the time range the user zoomed to, both ways; it is one
// pair of exclusive buttons.
void TestGanttPedidos::alternarConservaZoom() {
  PanelGantt panel(graficos_);
  QVERIFY(MuestraEjemplo(panel));
  GraficoGantt* grafico = panel.Grafico();

  // Zoom in with the wheel, as the user does.
  const QPoint centro = grafico->axisRect()->rect().center();
  QWheelEvent rueda(centro, grafico->mapToGlobal(centro), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(grafico, &rueda);
  const QCPRange zoom = grafico->xAxis->range();
  QVERIFY(zoom.size() < A(8, 35) - A(8, 0));

  QAction* porPedido = panel.Barra()->Accion("TBPorPedido");
  QAction* porMaquina = panel.Barra()->Accion("TBPorMaquina");
  porPedido->trigger();
  QVERIFY(porPedido->isChecked());
  QVERIFY(!porMaquina->isChecked());
  QCOMPARE(grafico->VistaActual(), Vista::PorPedido);
  QCOMPARE(grafico->xAxis->range().lower, zoom.lower);
  QCOMPARE(grafico->xAxis->range().upper, zoom.upper);
  porMaquina->trigger();
  QVERIFY(!porPedido->isChecked());
  QCOMPARE(grafico->VistaActual(), Vista::PorMaquina);
  QCOMPARE(grafico->xAxis->range().lower, zoom.lower);
  QCOMPARE(grafico->xAxis->range().upper, zoom.upper);
  // Machine rows are whole again.
  QCOMPARE(grafico->yAxis->range().lower, 0.5);
  QCOMPARE(grafico->yAxis->range().upper, 2.5);
}

// Not zoomed, each view takes its own whole range: by order it takes in the
// order dates and the due dates, unless these would more than double it;
// a due date left out is marked by an arrow at the right edge.
void TestGanttPedidos::rangoAutomaticoPorPedido() {
  GraficoGantt grafico;
  grafico.resize(900, 500);
  grafico.PonerTareas(Ejemplo(), PedidosEjemplo());
  QCOMPARE(grafico.xAxis->range().lower, A(8, 0));
  QCOMPARE(grafico.xAxis->range().upper, A(8, 35));
  grafico.PonerVista(Vista::PorPedido);
  QVERIFY(grafico.xAxis->range().lower < A(6, 0));
  QVERIFY(grafico.xAxis->range().upper > A(9, 30));
  grafico.PonerVista(Vista::PorMaquina);
  QCOMPARE(grafico.xAxis->range().lower, A(8, 0));
  QCOMPARE(grafico.xAxis->range().upper, A(8, 35));

  auto lejana = PedidosEjemplo();
  lejana[0].fechaEntrega = kDia + 2;  // two days after the work
  GraficoGantt otro;
  otro.resize(900, 500);
  otro.PonerVista3D(false);
  otro.PonerTareas(Ejemplo(), lejana);
  otro.PonerVista(Vista::PorPedido);
  QVERIFY(otro.xAxis->range().upper > A(8, 35));
  QVERIFY(otro.xAxis->range().upper < A(9, 30));
  otro.replot(QCustomPlot::rpImmediateRefresh);
  const QImage imagen = otro.toPixmap().toImage();
  const int borde = otro.axisRect()->rect().right() - 3;
  const auto tono = [&](int fila) { return TonoDe(imagen.pixel(borde, qRound(otro.yAxis->coordToPixel(fila)))); };
  QCOMPARE(tono(1), Tono::Oscuro);  // due two days later
  QCOMPARE(tono(2), Tono::Claro);   // due at 06:20, in view
}

// A few orders share the chart's height, as the machines do.
void TestGanttPedidos::pocosPedidosLlenanElAlto() {
  GraficoGantt grafico;
  grafico.resize(900, 600);
  grafico.PonerTareas(Ejemplo(), PedidosEjemplo());
  grafico.PonerVista(Vista::PorPedido);
  grafico.replot(QCustomPlot::rpImmediateRefresh);
  QCOMPARE(grafico.yAxis->range().lower, 0.5);
  QCOMPARE(grafico.yAxis->range().upper, 2.5);
  QVERIFY(!grafico.BarraFilas()->isVisible());
}

// Three hundred orders: the rows keep their height, the scroll bar and
// dragging move through them, never past the last one.
void TestGanttPedidos::desplazamientoFilas() {
  std::vector<TareaGantt> tareas;
  std::vector<PedidoGantt> pedidos;
  for (int i = 1; i <= 300; ++i) {
    tareas.push_back({i, 1 + i % 5, QStringLiteral("M%1").arg(1 + i % 5), "P", A(8, i), A(8, i + 1), 0, i, 10});
    pedidos.push_back({i, "P", A(8, i), A(9, i), A(8, i + 1)});
  }
  VistaGantt vista;
  vista.resize(900, 620);
  GraficoGantt* grafico = vista.Grafico();
  grafico->PonerVista3D(false);
  grafico->PonerTareas(tareas, pedidos);
  grafico->PonerVista(Vista::PorPedido);
  vista.show();
  QVERIFY(QTest::qWaitForWindowExposed(&vista));
  grafico->replot(QCustomPlot::rpImmediateRefresh);

  const double filas = grafico->yAxis->range().size();
  QCOMPARE(filas, double(grafico->axisRect()->height()) / grafico->AltoFila());
  QVERIFY(filas > 5 && filas < 60);
  QCOMPARE(grafico->yAxis->range().lower, 0.5);
  QScrollBar* barra = grafico->BarraFilas();
  QVERIFY(barra->isVisible());
  QCOMPARE(barra->maximum(), 300 - int(std::floor(filas)));
  QVERIFY(grafico->geometry().contains(barra->geometry()));
  QVERIFY(!grafico->axisRect()->rect().intersects(barra->geometry()));

  barra->setValue(100);
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QCOMPARE(grafico->PrimeraFilaVisible(), 100);
  QCOMPARE(grafico->yAxis->range().lower, 100.5);

  // Dragging up by two rows shows two rows further down.
  const QPoint desde = grafico->axisRect()->rect().center();
  const QPoint hasta = desde - QPoint(0, 2 * grafico->AltoFila());
  QTest::mousePress(grafico, Qt::LeftButton, Qt::NoModifier, desde);
  Mueve(grafico, hasta, Qt::LeftButton);
  QTest::mouseRelease(grafico, Qt::LeftButton, Qt::NoModifier, hasta);
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QCOMPARE(grafico->PrimeraFilaVisible(), 102);
  QCOMPARE(barra->value(), 102);

  // Never past the last order, whatever is asked.
  grafico->PonerPrimeraFilaVisible(1000);
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QCOMPARE(grafico->PrimeraFilaVisible(), barra->maximum());
  QVERIFY(grafico->yAxis->range().upper >= 300.5);

  // A taller chart shows more rows of the same height.
  vista.AumentaLargo();
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QVERIFY(grafico->yAxis->range().size() > filas);

  // By machine the bar goes away.
  grafico->PonerVista(Vista::PorMaquina);
  grafico->replot(QCustomPlot::rpImmediateRefresh);
  QVERIFY(!barra->isVisible());
}

// An SVG file keeps no clipping: zoomed in, with bars running past both
// edges and a row cut by the edge of the plotting area, nothing of the bars
// or marks may show outside it, in either view.
void TestGanttPedidos::svgDentroDelArea_data() {
  QTest::addColumn<int>("vista");
  QTest::addRow("por pedido") << int(Vista::PorPedido);
  QTest::addRow("por máquina, resaltando") << int(Vista::PorMaquina);
}

void TestGanttPedidos::svgDentroDelArea() {
  QFETCH(int, vista);
  GraficoGantt grafico;
  grafico.PonerAltoBarra(10);
  grafico.PonerTareas(TareasConEspera(), PedidosConUnoVacio());
  grafico.PonerVista(Vista(vista));
  grafico.PonerResaltarRetrasados(true);
  // Order 1's first bar starts before 08:10, order 2's last ends after
  // 08:32.
  grafico.xAxis->setRange(A(8, 10), A(8, 32));
  if (Vista(vista) == Vista::PorMaquina) {
    // M2 lies on the top edge.
    grafico.resize(900, 600);
    grafico.yAxis->setRange(0.5, 2.0);
    grafico.replot(QCustomPlot::rpImmediateRefresh);
  } else {
    // By order the rows keep their height: a chart low enough that the
    // last row in view is cut about in half by the bottom edge.
    grafico.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grafico));
    bool cortada = false;
    for (int alto = 200; alto <= 400 && !cortada; alto += 2) {
      grafico.resize(900, alto);
      grafico.replot(QCustomPlot::rpImmediateRefresh);
      const double filas = grafico.yAxis->range().size();
      cortada = filas < 4 && filas - std::floor(filas) > 0.35 && filas - std::floor(filas) < 0.65;
    }
    QVERIFY(cortada);
  }

  QSvgRenderer svg(ExportaGrafico::Svg(&grafico));
  QVERIFY(svg.isValid());
  QImage imagen(grafico.size(), QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  svg.render(&pintor, QRectF(QPointF(0, 0), QSizeF(grafico.size())));
  pintor.end();

  // Bars and red outlines are bright colours; labels and axes are dark or
  // grey. The title and the legend are left out.
  const auto vivo = [](QRgb c) {
    const int alto = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int bajo = std::min({qRed(c), qGreen(c), qBlue(c)});
    // Dark red text smoothed into the grey background stays red over grey.
    const bool rojoSobreGris = qRed(c) == alto && std::abs(qGreen(c) - qBlue(c)) <= 12;
    return alto >= 150 && alto - bajo >= 60 && !rojoSobreGris;
  };
  const QRect area = grafico.axisRect()->rect().adjusted(-1, -1, 1, 1);
  const QRect leyenda = grafico.legend->visible() ? grafico.legend->outerRect() : QRect();
  const QRect titulo = grafico.ElementoTitulo()->outerRect();
  int dentro = 0;
  QStringList fuera;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) {
      if (!vivo(imagen.pixel(x, y)) || leyenda.contains(x, y) || titulo.contains(x, y)) continue;
      if (area.contains(x, y))
        ++dentro;
      else if (fuera.size() < 5)
        fuera << QStringLiteral("(%1, %2)").arg(x).arg(y);
    }
  QVERIFY2(fuera.isEmpty(), qPrintable(fuera.join(QLatin1Char(' '))));
  QVERIFY(dentro > 100);
}

QTEST_MAIN(TestGanttPedidos)
#include "tst_ganttpedidos.moc"
