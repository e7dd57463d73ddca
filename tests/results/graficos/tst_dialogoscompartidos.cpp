// SPDX-License-Identifier: GPL-3.0-or-later
// The shared colour dialog: one memory for every chart and the part colour.
#include <QColorDialog>
#include <QtTest>

#include "DialogoModal.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/HerramientasGrafico.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;
using prueba::AlAbrirse;

class TestDialogosCompartidos : public QObject {
  Q_OBJECT

 private slots:
  void colorRecordado();
  void dialogoDeColorDelPrograma();
};

void TestDialogosCompartidos::colorRecordado() {
  DialogosCompartidos compartidos;
  DialogosCompartidos* dialogos = &compartidos;
  QCOMPARE(dialogos->UltimoColor(), QColor(Qt::black));  // before any choice

  // Background of one chart (a statistics chart, say).
  Grafico estadisticas;
  AlAbrirse<QColorDialog>([](QColorDialog* d) {
    d->setCurrentColor(QColor(0x33, 0x66, 0x99));
    d->accept();
  });
  QVERIFY(HerramientasGrafico::ColorFondo(&estadisticas, compartidos, nullptr));
  QCOMPARE(estadisticas.ColorFondo(), QColor(0x33, 0x66, 0x99));

  // Another chart's dialog (a load chart) opens on that colour; cancel
  // changes nothing.
  Grafico cargas;
  QColor inicial;
  AlAbrirse<QColorDialog>([&inicial](QColorDialog* d) {
    inicial = d->currentColor();
    d->setCurrentColor(Qt::red);
    d->reject();
  });
  QVERIFY(!HerramientasGrafico::ColorFondo(&cargas, compartidos, nullptr));
  QCOMPARE(inicial, QColor(0x33, 0x66, 0x99));
  QVERIFY(!cargas.FondoPropio());
  QCOMPARE(dialogos->UltimoColor(), QColor(0x33, 0x66, 0x99));

  // The part colour button uses the same dialog: its choice is where the
  // charts' dialog starts next.
  QColor pieza;
  AlAbrirse<QColorDialog>([](QColorDialog* d) {
    d->setCurrentColor(QColor(0x00, 0x80, 0x00));
    d->accept();
  });
  QVERIFY(dialogos->PideColor(nullptr, &pieza));
  QCOMPARE(pieza, QColor(0x00, 0x80, 0x00));
  AlAbrirse<QColorDialog>([&inicial](QColorDialog* d) {
    inicial = d->currentColor();
    d->reject();
  });
  HerramientasGrafico::ColorFondo(&cargas, compartidos, nullptr);
  QCOMPARE(inicial, QColor(0x00, 0x80, 0x00));
}

void TestDialogosCompartidos::dialogoDeColorDelPrograma() {
  DialogosCompartidos compartidos;
  DialogosCompartidos* dialogos = &compartidos;
  QList<QColor> respuestas = {QColor(Qt::cyan)};
  int preguntas = 0;
  {
    QObject ventanaPrincipal;
    dialogos->PonerElegirColor(&ventanaPrincipal, [&](QWidget*) -> std::optional<QColor> {
      ++preguntas;
      if (respuestas.isEmpty()) return std::nullopt;
      return respuestas.takeFirst();
    });
    Grafico g;
    QVERIFY(HerramientasGrafico::ColorFondo(&g, compartidos, nullptr));
    QCOMPARE(g.ColorFondo(), QColor(Qt::cyan));
    QVERIFY(!HerramientasGrafico::ColorFondo(&g, compartidos, nullptr));  // cancelled
    QCOMPARE(g.ColorFondo(), QColor(Qt::cyan));
    QCOMPARE(preguntas, 2);
    QCOMPARE(dialogos->UltimoColor(), QColor(Qt::cyan));
  }
  // Once that window is gone the charts use their own dialog again.
  AlAbrirse<QColorDialog>([](QColorDialog* d) { d->reject(); });
  Grafico g;
  QVERIFY(!HerramientasGrafico::ColorFondo(&g, compartidos, nullptr));
  QCOMPARE(preguntas, 2);
}

QTEST_MAIN(TestDialogosCompartidos)
#include "tst_dialogoscompartidos.moc"
