// SPDX-License-Identifier: GPL-3.0-or-later
// The bars of the Gantt chart: colour, the row lookup and the hit test.
#include <QtTest>

#include <QPicture>

#include "TareasPrueba.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PlotGantt.h"

using namespace vorsel;
using namespace vorsel::prueba;

class TestPlotGantt : public QObject {
  Q_OBJECT

 private slots:
  void colorDe_data();
  void colorDe();
  void colorDeFilaRepetida();
  void primeraTarea_data();
  void primeraTarea();
  void tareaEn_data();
  void tareaEn();
  void barraFinaSeSenala();
  void barrasFinasEnPantallaYEnFichero_data();
  void barrasFinasEnPantallaYEnFichero();
  void rangos();
  void sinTareas();
};

// 0x00BBGGRR: red is the low byte.
void TestPlotGantt::colorDe_data() {
  QTest::addColumn<quint32>("colorPieza");
  QTest::addColumn<QColor>("color");
  QTest::newRow("rojo") << 0x0000FFu << QColor(255, 0, 0);
  QTest::newRow("verde") << 0x00FF00u << QColor(0, 255, 0);
  QTest::newRow("azul") << 0xFF0000u << QColor(0, 0, 255);
  QTest::newRow("sin color, negro") << 0u << QColor(0, 0, 0);
  QTest::newRow("mezcla") << 0x123456u << QColor(0x56, 0x34, 0x12);
}

void TestPlotGantt::colorDe() {
  QFETCH(quint32, colorPieza);
  QFETCH(QColor, color);
  // A bar is painted in its part's colour.
  GraficoGantt grafico;
  grafico.PonerTareas({{1, 3, "M3", "P", A(8, 0), A(9, 0), colorPieza, 1}});
  QCOMPARE(grafico.Barras()->ColorBarra(0), color);
}

// Two tasks with the same machine and start take the colour of the first in
// table order, as the lookup by machine and start finds it.
void TestPlotGantt::colorDeFilaRepetida() {
  GraficoGantt grafico;
  grafico.PonerTareas({{1, 1, "M1", "A", A(8, 0), A(8, 0), 0x0000FF, 1},
                     {2, 1, "M1", "B", A(8, 0), A(8, 20), 0x00FF00, 2},
                     {3, 1, "M1", "C", A(8, 20), A(8, 30), 0xFF0000, 3}});
  QCOMPARE(grafico.Barras()->ColorBarra(0), QColor(255, 0, 0));
  QCOMPARE(grafico.Barras()->ColorBarra(1), QColor(255, 0, 0));
  QCOMPARE(grafico.Barras()->ColorBarra(2), QColor(0, 0, 255));
}

void TestPlotGantt::primeraTarea_data() {
  QTest::addColumn<int>("nMaq");
  QTest::addColumn<double>("inicio");
  QTest::addColumn<int>("indice");
  // The tasks of M1 are given in the table in reverse time order.
  QTest::newRow("M1 08:00") << 1 << A(8, 0) << 1;
  QTest::newRow("M1 08:15") << 1 << A(8, 15) << 0;
  QTest::newRow("M2 08:15") << 2 << A(8, 15) << 2;
  QTest::newRow("M2 08:30") << 2 << A(8, 30) << 3;
  QTest::newRow("inicio sin tarea") << 1 << A(8, 5) << -1;
  QTest::newRow("máquina sin tareas") << 3 << A(8, 0) << -1;
}

void TestPlotGantt::primeraTarea() {
  QFETCH(int, nMaq);
  QFETCH(double, inicio);
  QFETCH(int, indice);
  GraficoGantt grafico;
  auto tareas = Ejemplo();
  std::swap(tareas[0], tareas[1]);
  grafico.PonerTareas(tareas);
  QCOMPARE(grafico.Barras()->PrimeraTarea(nMaq, inicio), indice);
}

// The bar under a pixel, in 2D and in 3D (where the top face counts too).
void TestPlotGantt::tareaEn_data() {
  QTest::addColumn<bool>("tresD");
  QTest::addColumn<int>("nMaq");
  QTest::addColumn<double>("tiempo");
  QTest::addColumn<int>("dy");  // pixels from the row's centre line
  QTest::addColumn<int>("indice");
  for (bool tresD : {false, true}) {
    const char* vista = tresD ? "3D" : "2D";
    QTest::addRow("%s: M1 a las 08:07", vista) << tresD << 1 << A(8, 7) << 0 << 0;
    QTest::addRow("%s: M1 a las 08:20", vista) << tresD << 1 << A(8, 20) << 0 << 1;
    QTest::addRow("%s: M2 a las 08:20", vista) << tresD << 2 << A(8, 20) << 0 << 2;
    QTest::addRow("%s: M2 a las 08:27, hueco", vista) << tresD << 2 << A(8, 27) << 0 << -1;
    QTest::addRow("%s: M2 a las 08:33", vista) << tresD << 2 << A(8, 33) << 0 << 3;
    QTest::addRow("%s: entre filas", vista) << tresD << 1 << A(8, 7) << -40 << -1;
    QTest::addRow("%s: junto al borde inferior", vista) << tresD << 1 << A(8, 7) << 4 << 0;
    QTest::addRow("%s: bajo la barra", vista) << tresD << 1 << A(8, 7) << 7 << -1;
  }
  // In 3D the top face rises above the 10-pixel front and leans right.
  QTest::newRow("3D: cara superior") << true << 1 << A(8, 10) << -7 << 0;
  QTest::newRow("2D: sobre la barra") << false << 1 << A(8, 10) << -7 << -1;
}

void TestPlotGantt::tareaEn() {
  QFETCH(bool, tresD);
  QFETCH(int, nMaq);
  QFETCH(double, tiempo);
  QFETCH(int, dy);
  QFETCH(int, indice);
  GraficoGantt grafico;
  grafico.resize(900, 500);
  grafico.PonerAltoBarra(10);
  grafico.PonerVista3D(tresD);
  grafico.PonerTareas(Ejemplo());
  grafico.replot(QCustomPlot::rpImmediateRefresh);
  QCOMPARE(grafico.Barras()->Profundidad().isNull(), !tresD);
  const QPoint pixel(qRound(grafico.xAxis->coordToPixel(tiempo)), qRound(grafico.yAxis->coordToPixel(nMaq)) + dy);
  QCOMPARE(grafico.TareaEn(pixel), indice);
}

// A task too short for a pixel of its own is drawn one pixel wide and
// answers there.
void TestPlotGantt::barraFinaSeSenala() {
  GraficoGantt grafico;
  grafico.resize(600, 400);
  grafico.PonerVista3D(false);
  std::vector<TareaGantt> tareas;
  for (int i = 0; i < 2000; ++i)  // a long day of one-second tasks on M1
    tareas.push_back({i + 1, 1, "M1", "A", kDia + i / 86400.0 * 40, kDia + (i * 40 + 1) / 86400.0, 0x0000FF, 1});
  tareas.push_back({3000, 2, "M2", "B", kDia + 0.25, kDia + 0.25, 0x00FF00, 2});  // length 0
  grafico.PonerTareas(tareas);
  grafico.replot(QCustomPlot::rpImmediateRefresh);
  const QPoint cero(qRound(grafico.xAxis->coordToPixel(kDia + 0.25)), qRound(grafico.yAxis->coordToPixel(2)));
  QCOMPARE(grafico.TareaEn(cero), 2000);
  const QPoint primera(qRound(grafico.xAxis->coordToPixel(kDia)), qRound(grafico.yAxis->coordToPixel(1)));
  QVERIFY(grafico.TareaEn(primera) >= 0);
}

// Narrow bars are painted one way on the screen and another on a printer or
// a file; both give the same picture, flat and in 3D, with outlines of late
// orders.
void TestPlotGantt::barrasFinasEnPantallaYEnFichero_data() {
  QTest::addColumn<bool>("tresD");
  QTest::addColumn<bool>("resaltar");
  QTest::newRow("2D") << false << false;
  QTest::newRow("3D") << true << false;
  QTest::newRow("3D, retrasados resaltados") << true << true;
}

void TestPlotGantt::barrasFinasEnPantallaYEnFichero() {
  QFETCH(bool, tresD);
  QFETCH(bool, resaltar);
  GraficoGantt grafico;
  grafico.resize(500, 300);
  grafico.PonerVista3D(tresD);
  std::vector<TareaGantt> tareas;
  std::vector<PedidoGantt> pedidos;
  for (int i = 0; i < 3000; ++i) {
    const double inicio = kDia + i / 1440.0;
    tareas.push_back({i + 1, 1 + i % 3, "M", "P", inicio, inicio + (i % 7) / 1440.0, quint32(0x101010 * (i % 13)), i});
    pedidos.push_back({i, "P", inicio, inicio, inicio + (i % 2) / 1440.0});  // odd orders late
  }
  grafico.PonerTareas(tareas, pedidos);
  grafico.PonerResaltarRetrasados(resaltar);
  const QImage pantalla = grafico.toPixmap().toImage().convertToFormat(QImage::Format_RGB32);

  QPicture dibujo;
  {
    QCPPainter pintor(&dibujo);
    grafico.toPainter(&pintor, grafico.width(), grafico.height());
  }
  QImage fichero(pantalla.size(), QImage::Format_RGB32);
  fichero.fill(Qt::white);
  {
    QPainter pintor(&fichero);
    pintor.drawPicture(0, 0, dibujo);
  }
  const QRect area = grafico.axisRect()->rect();
  int distintos = 0;
  int pintados = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (pantalla.pixel(x, y) != fichero.pixel(x, y)) ++distintos;
      if (qGray(pantalla.pixel(x, y)) < 200) ++pintados;
    }
  QVERIFY(pintados > area.width() * 3);
  // A few pixels may differ where an engine rounds an edge otherwise.
  QVERIFY2(distintos <= area.width() / 50, qPrintable(QString::number(distintos)));
}

// The time axis spans the schedule, the rows 0.5 around the machines; a
// fixed maximum ends the axis at that day count.
void TestPlotGantt::rangos() {
  GraficoGantt grafico;
  grafico.PonerTareas(Ejemplo());
  QCOMPARE(grafico.xAxis->range().lower, A(8, 0));
  QCOMPARE(grafico.xAxis->range().upper, A(8, 35));
  QCOMPARE(grafico.yAxis->range().lower, 0.5);
  QCOMPARE(grafico.yAxis->range().upper, 2.5);
  const QMap<double, QString> filas{{1.0, "M1"}, {2.0, "M2"}};
  QCOMPARE(grafico.EtiquetasEje(grafico.yAxis), filas);

  grafico.PonerMaximoTiempo(kDia + 1);
  QCOMPARE(grafico.xAxis->range().lower, A(8, 0));
  QCOMPARE(grafico.xAxis->range().upper, kDia + 1);
  // A maximum before the schedule shows the day before it.
  grafico.PonerMaximoTiempo(kDia);
  QCOMPARE(grafico.xAxis->range().upper, kDia);
  QCOMPARE(grafico.xAxis->range().lower, kDia - 1);
  grafico.PonerMaximoTiempo(std::nullopt);
  QCOMPARE(grafico.xAxis->range().upper, A(8, 35));
}

void TestPlotGantt::sinTareas() {
  GraficoGantt grafico;
  grafico.resize(400, 300);
  grafico.PonerTareas(Ejemplo());
  grafico.PonerTareas({});
  grafico.replot(QCustomPlot::rpImmediateRefresh);
  QVERIFY(grafico.Tareas().empty());
  QVERIFY(grafico.EtiquetasEje(grafico.yAxis).isEmpty());
  QCOMPARE(grafico.TareaEn(QPoint(200, 150)), -1);
  QVERIFY(grafico.xAxis->range().size() > 0);
}

QTEST_MAIN(TestPlotGantt)
#include "tst_plotgantt.moc"
