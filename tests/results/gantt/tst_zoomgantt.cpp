// SPDX-License-Identifier: GPL-3.0-or-later
// The Gantt chart at extreme zoom: the time axis stays within sane limits
// and the bars are painted at any zoom the wheel can reach.
#include <QtTest>

#include "TareasPrueba.h"
#include "results/gantt/GraficoGantt.h"

using namespace vorsel;
using namespace vorsel::prueba;

class TestZoomGantt : public QObject {
  Q_OBJECT

 private slots:
  void rangoLimitado_data();
  void rangoLimitado();
  void pintaConZoomExtremo();
};

void TestZoomGantt::rangoLimitado_data() {
  QTest::addColumn<double>("desde");
  QTest::addColumn<double>("hasta");
  QTest::addColumn<double>("desdeEsperado");
  QTest::addColumn<double>("hastaEsperado");
  const double s = 1.0 / 86400;
  QTest::newRow("una hora, sin cambio") << A(8, 0) << A(9, 0) << A(8, 0) << A(9, 0);
  QTest::newRow("un milisegundo: un segundo en el mismo centro")
      << A(8, 0) << A(8, 0) + s / 1000 << A(8, 0) + s / 2000 - s / 2 << A(8, 0) + s / 2000 + s / 2;
  QTest::newRow("más allá del año 9999") << 2.9e6 << 3.1e6 << 2958465.0 - 2e5 << 2958465.0;
  QTest::newRow("antes del año 1") << -8e5 << -7e5 << -693593.0 << -593593.0;
  QTest::newRow("todo el rango de un double") << -1e300 << 1e300 << -693593.0 << 2958465.0;
}

void TestZoomGantt::rangoLimitado() {
  QFETCH(double, desde);
  QFETCH(double, hasta);
  QFETCH(double, desdeEsperado);
  QFETCH(double, hastaEsperado);
  const QCPRange r = GraficoGantt::RangoTiempoLimitado(QCPRange(desde, hasta));
  QVERIFY2(std::abs(r.lower - desdeEsperado) < 1e-9, qPrintable(QString::number(r.lower, 'f', 12)));
  QVERIFY2(std::abs(r.upper - hastaEsperado) < 1e-9, qPrintable(QString::number(r.upper, 'f', 12)));
}

// Zoomed in to the limit on one end of a month-long bar, and out to the
// limit: the axis holds the limits and the chart paints.
void TestZoomGantt::pintaConZoomExtremo() {
  GraficoGantt grafico;
  grafico.resize(800, 400);
  grafico.PonerTareas({{1, 1, "M1", "A", A(8, 0), A(8, 0) + 30, 0x0000FF, 1},
                     {2, 2, "M2", "B", A(8, 0) - 4000, A(8, 0) + 4000, 0x00FF00, 2}});
  for (const QCPRange& pedido : {QCPRange(A(8, 0), A(8, 0) + 1e-12), QCPRange(-1e200, 1e200)}) {
    grafico.xAxis->setRange(pedido);
    const QCPRange r = grafico.xAxis->range();
    QVERIFY(r.size() >= 1.0 / 86400 * 0.999);
    QVERIFY(r.lower >= -693593.0 && r.upper <= 2958465.0);
    QImage imagen(grafico.size(), QImage::Format_ARGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    grafico.render(&pintor);
  }
}

QTEST_MAIN(TestZoomGantt)
#include "tst_zoomgantt.moc"
