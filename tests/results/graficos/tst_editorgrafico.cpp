// SPDX-License-Identifier: GPL-3.0-or-later
// The chart editor: every change shows on the chart at once and stays.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "results/graficos/EditorEje.h"
#include "results/graficos/EditorGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/SerieLineas.h"

using namespace vorsel;

namespace {

// Fixture with one bar series and one line series of a single point each, added bars first, so the
// editor's series list has exactly two rows and both axes start with ranges fitted to the data.
struct Fijo {
  Grafico g;
  SerieBarras* barras;
  SerieLineas* lineas;
  Fijo() {
    g.resize(500, 300);
    g.PonerTitulo(QStringLiteral("Ocupación por Máquina"));
    barras = g.AgregaSerieBarras(QStringLiteral("Barras"));
    lineas = g.AgregaSerieLineas(QStringLiteral("Líneas"));
    barras->AgregaPunto(1, 5);
    lineas->AgregaPunto(1, 2);
    // AjustaRangos runs after the points are in, so each editor opens on axes already fitted to
    // the data and with the automatic box ticked.
    g.AjustaRangos();
  }
};

}  // namespace

class TestEditorGrafico : public QObject {
  Q_OBJECT

 private slots:
  // The English (US) default locale is set before each test, so any number the editor shows or
  // reads uses the same separators on every machine.
  void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void tituloEnVivo();
  void ejes();
  void rangoFijoSeMantiene();
  void series();
  void listaSigueALaLeyenda();
  void ejeDeTiempo();
};

void TestEditorGrafico::tituloEnVivo() {
  Fijo f;
  EditorGrafico editor(&f.g);
  editor.show();
  QCOMPARE(editor.CampoTitulo()->text(), QStringLiteral("Ocupación por Máquina"));
  // keyClicks types after the existing text, and the chart title must follow each keystroke with
  // no confirm step.
  QTest::keyClicks(editor.CampoTitulo(), QStringLiteral(" (turno 1)"));
  QCOMPARE(f.g.Titulo(), QStringLiteral("Ocupación por Máquina (turno 1)"));
  editor.close();
  // Kept after the editor has gone.
  QCOMPARE(f.g.Titulo(), QStringLiteral("Ocupación por Máquina (turno 1)"));
}

void TestEditorGrafico::ejes() {
  Fijo f;
  EditorGrafico editor(&f.g);
  // setText is used rather than typing: the axis label must follow a programmatic change of the
  // field as well.
  editor.EditorEjeX()->CampoTitulo()->setText(QStringLiteral("Máquina"));
  editor.EditorEjeY()->CampoTitulo()->setText(QStringLiteral("Fracción"));
  QCOMPARE(f.g.xAxis->label(), QStringLiteral("Máquina"));
  QCOMPARE(f.g.yAxis->label(), QStringLiteral("Fracción"));
}

void TestEditorGrafico::rangoFijoSeMantiene() {
  Fijo f;
  EditorGrafico editor(&f.g);
  EditorEje* y = editor.EditorEjeY();
  QVERIFY(y->CasillaAutomatica()->isChecked());
  // The automatic box is unticked first, so the range set next is applied to the axis and marks it
  // as fixed.
  y->CasillaAutomatica()->setChecked(false);
  y->PonerRango(-1, 50);
  QCOMPARE(f.g.yAxis->range(), QCPRange(-1, 50));
  QVERIFY(f.g.RangoFijo(f.g.yAxis));
  // A refill of the points keeps the range.
  f.barras->AgregaPunto(2, 500);
  // If the axis were automatic, this refit would widen y to take in the bar of 500; the fixed flag
  // keeps -1..50.
  f.g.AjustaRangos();
  QCOMPARE(f.g.yAxis->range(), QCPRange(-1, 50));
  // A range whose ends are swapped is not applied.
  y->PonerRango(60, 10);
  QCOMPARE(f.g.yAxis->range(), QCPRange(-1, 50));
  // Back to automatic: the axis follows the data again.
  y->CasillaAutomatica()->setChecked(true);
  QVERIFY(!f.g.RangoFijo(f.g.yAxis));
  QVERIFY(f.g.yAxis->range().upper > 500);
}

void TestEditorGrafico::series() {
  Fijo f;
  EditorGrafico editor(&f.g);
  QCOMPARE(editor.ListaSeries()->count(), 2);
  // Row 1 is the line series, because the fixture adds the bars first.
  editor.ListaSeries()->setCurrentRow(1);
  QCOMPARE(editor.CampoTituloSerie()->text(), QStringLiteral("Líneas"));

  // The new name reaches both the series and the text of its row in the list.
  editor.CampoTituloSerie()->setText(QStringLiteral("Cola de M1"));
  QCOMPARE(f.lineas->name(), QStringLiteral("Cola de M1"));
  QCOMPARE(editor.ListaSeries()->item(1)->text(), QStringLiteral("Cola de M1"));

  // PonerColorSerie acts on the selected series, and both its stored colour and its pen must
  // change.
  editor.PonerColorSerie(QColor(Qt::darkMagenta));
  QCOMPARE(f.lineas->Color(), QColor(Qt::darkMagenta));
  QCOMPARE(f.lineas->pen().color(), QColor(Qt::darkMagenta));

  // Only the selected series is hidden; the bars stay visible.
  editor.CasillaVisible()->setChecked(false);
  QVERIFY(!f.lineas->visible());
  QVERIFY(f.barras->visible());

  // Changing the row retargets the check boxes, so marks turned on now reach the bars only.
  editor.ListaSeries()->setCurrentRow(0);
  editor.CasillaMarcas()->setChecked(true);
  QVERIFY(f.barras->MarcasVisibles());
  QVERIFY(!f.lineas->MarcasVisibles());
}

void TestEditorGrafico::listaSigueALaLeyenda() {
  Fijo f;
  EditorGrafico editor(&f.g);
  editor.ListaSeries()->setCurrentRow(0);
  QVERIFY(editor.CasillaVisible()->isChecked());
  // The chart is toggled directly; the editor's box must follow and the selected row must not
  // move.
  f.g.AlternaSerie(f.barras);  // as a click on the legend's check box
  QVERIFY(!editor.CasillaVisible()->isChecked());
  QCOMPARE(editor.ListaSeries()->currentRow(), 0);
}

void TestEditorGrafico::ejeDeTiempo() {
  Grafico g;
  // Axis values are in days, so ocho is 08:00 on day 45000 and nueve is 09:00, one hour later.
  g.PonerTipoEje(g.xAxis, Grafico::TipoEje::Tiempo);
  SerieLineas* s = g.AgregaSerieLineas(QStringLiteral("s"));
  const double ocho = 45000 + 8.0 / 24, nueve = 45000 + 9.0 / 24;
  s->AgregaPunto(ocho, 1);
  s->AgregaPunto(nueve, 2);
  g.AjustaRangos();
  EditorGrafico editor(&g);
  EditorEje* x = editor.EditorEjeX();
  QVERIFY(!x->findChild<QDoubleSpinBox*>());  // dates, not numbers
  x->CasillaAutomatica()->setChecked(false);
  x->PonerRango(ocho, nueve);
  // The ends are compared within 1e-6 day, under a tenth of a second, rather than exactly.
  QVERIFY(qAbs(g.xAxis->range().lower - ocho) < 1e-6);
  QVERIFY(qAbs(g.xAxis->range().upper - nueve) < 1e-6);
}

QTEST_MAIN(TestEditorGrafico)
#include "tst_editorgrafico.moc"
