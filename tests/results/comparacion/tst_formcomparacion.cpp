// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Comparación de reglas" on its own: ranks and highlight of the
// best value, sorting by a click on a header, the chart following the table,
// and the requests it makes (calculate a rule, export).
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include "results/comparacion/FormComparacion.h"
#include "results/comparacion/GraficoComparacion.h"
#include "results/comparacion/ModeloComparacion.h"
#include "results/comparacion/OrdenComparacion.h"
#include "results/graficos/BarraHerramientasGrafico.h"
#include "results/graficos/Grafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;

using Puestos = QList<QVariant>;  // null where there is no value
using M = MedidaComparada;

Q_DECLARE_METATYPE(vorsel::ReglaComparada)
Q_DECLARE_METATYPE(vorsel::Comparacion)

namespace {

constexpr std::nullopt_t kNada = std::nullopt;

// A rule whose figures are the nine values in the window's order.
ReglaComparada Regla(int id, const QString& nombre, ValoresMedidas v,
                     std::optional<std::uint64_t> semilla = std::nullopt) {
  ReglaComparada r;
  r.idReglaSec = id;
  r.nombre = nombre;
  r.semilla = semilla;
  Medidas& m = r.medidas;
  m.duracion = *v[0];
  m.flujoMedio = v[1];
  m.retrasoTotal = v[2];
  m.retrasoMaximo = v[3];
  m.pedidosRetrasados = static_cast<std::int32_t>(*v[4]);
  m.pedidosATiempo = static_cast<std::int32_t>(*v[5]);
  m.ocupacion = v[6];
  m.margenTotal = *v[7];
  m.tiempoCalculo = *v[8];
  return r;
}

// Four rules with ties, gaps and a value of each sign. Measures in the
// window's order: length, flow, total and maximum tardiness, late, on time,
// occupation, margin, computing time.
Comparacion Cuatro() {
  Comparacion c;
  c.problema = QStringLiteral("taller.tlx");
  c.todas.momento = QDateTime(QDate(2026, 3, 2), QTime(9, 5, 7));
  c.todas.reglas = {
      Regla(1, QStringLiteral("Aleatoria"), {130, 55.5, 30, 20, 2, 3, 72.5, 1.25, 0.0123}, 4242),
      Regla(2, QStringLiteral("FIFO"), {100, 60, 0, 0, 0, 5, 94.2, -0.5, 0.0101}),
      Regla(4, QStringLiteral("SPT"), {100, 40.25, 12, 12, 1, 4, 94.2, 2.75, 0.0157}),
      Regla(10, QStringLiteral("EDD"), {145, kNada, kNada, kNada, 0, 0, kNada, 0, 0.0098}),
  };
  return c;
}

// A problem without orders: the order measures have no meaning anywhere.
Comparacion SinPedidos() {
  Comparacion c = Cuatro();
  c.todas.reglas = {
      Regla(2, QStringLiteral("FIFO"), {0, kNada, kNada, kNada, 0, 0, kNada, 0, 0.001}),
      Regla(3, QStringLiteral("LIFO"), {0, kNada, kNada, kNada, 0, 0, kNada, 0, 0.002}),
  };
  return c;
}

int Rol(ModeloComparacion::Rol r) { return static_cast<int>(r); }

// The best value of a measure over the fixture, found without the model.
std::optional<double> MejorValor(const Comparacion& c, int medida) {
  const bool mayor = DefinicionMedida::De(medida).mayorEsMejor;
  std::optional<double> mejor;
  for (const ReglaComparada& r : c.todas.reglas) {
    const std::optional<double> v = ValoresDe(r.medidas)[medida];
    if (v && (!mejor || (mayor ? *v > *mejor : *v < *mejor))) mejor = v;
  }
  return mejor;
}

void ClicCabecera(QTableView* tabla, int columna) {
  QHeaderView* h = tabla->horizontalHeader();
  const QPoint punto(h->sectionViewportPosition(columna) + h->sectionSize(columna) / 2, h->height() / 2);
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, punto);
}

QPoint CentroCelda(QTableView* tabla, int fila, int columna) {
  return tabla->visualRect(tabla->model()->index(fila, columna)).center();
}

QStringList NombresEnOrden(const QAbstractItemModel* m) {
  QStringList r;
  for (int f = 0; f < m->rowCount(); ++f)
    r << m->index(f, ModeloComparacion::ColumnaNombre).data(Rol(ModeloComparacion::Rol::Valor)).toString();
  return r;
}

}  // namespace

class TestFormComparacion : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void puestos_data();
  void puestos();
  void textos();
  void ordenarConElRatonConservaElMejor_data();
  void ordenarConElRatonConservaElMejor();
  void graficoSigueALaTabla();
  void graficoSinValores();
  void calcularConLaRegla();
  void exportarDesdeElMenu();
  void tituloYDesactualizada();
  void barraDelGrafico();
 private:
  DialogosCompartidos graficos_;
};

void TestFormComparacion::initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }

void TestFormComparacion::puestos_data() {
  QTest::addColumn<Comparacion>("comparacion");
  QTest::addColumn<int>("medida");
  QTest::addColumn<Puestos>("esperados");
  const QVariant n;
  const Comparacion c = Cuatro();
  QTest::newRow("duración: menor, empate en cabeza") << c << int(M::Duracion) << Puestos{3, 1, 1, 4};
  QTest::newRow("flujo: menor, un hueco") << c << int(M::FlujoMedio) << Puestos{2, 3, 1, n};
  QTest::newRow("retraso total: cero es lo mejor") << c << int(M::RetrasoTotal) << Puestos{3, 1, 2, n};
  QTest::newRow("retrasados: empate en cero") << c << int(M::PedidosRetrasados) << Puestos{4, 1, 3, 1};
  QTest::newRow("a tiempo: mayor") << c << int(M::PedidosATiempo) << Puestos{3, 1, 2, 4};
  QTest::newRow("ocupación: mayor, empate") << c << int(M::Ocupacion) << Puestos{3, 1, 1, n};
  QTest::newRow("margen: mayor, con negativos") << c << int(M::MargenTotal) << Puestos{2, 4, 1, 3};
  QTest::newRow("tiempo de cálculo: menor") << c << int(M::TiempoCalculo) << Puestos{3, 2, 4, 1};
  QTest::newRow("sin pedidos: nadie es el mejor") << SinPedidos() << int(M::FlujoMedio) << Puestos{n, n};
  QTest::newRow("sin pedidos: duración 0 empatada") << SinPedidos() << int(M::Duracion) << Puestos{1, 1};
}

// Rank 1 is the best, as the measure means it; ties share a rank; a measure
// without meaning has no rank; exactly the rank-1 cells are bold on green.
void TestFormComparacion::puestos() {
  QFETCH(Comparacion, comparacion);
  QFETCH(int, medida);
  QFETCH(Puestos, esperados);
  ModeloComparacion modelo;
  modelo.Establecer(comparacion.todas.reglas);
  QAbstractItemModelTester tester(&modelo, QAbstractItemModelTester::FailureReportingMode::QtTest);
  const int columna = ModeloComparacion::ColumnaDeMedida(medida);
  Puestos obtenidos;
  for (int f = 0; f < modelo.rowCount(); ++f) {
    const QModelIndex i = modelo.index(f, columna);
    obtenidos << i.data(Rol(ModeloComparacion::Rol::Puesto));
    const bool mejor = esperados[f] == QVariant(1);
    QCOMPARE(i.data(Rol(ModeloComparacion::Rol::Mejor)).toBool(), mejor);
    QCOMPARE(i.data(Qt::FontRole).value<QFont>().bold(), mejor);
    QCOMPARE(i.data(Qt::BackgroundRole).value<QColor>(), mejor ? ModeloComparacion::ColorMejor() : QColor());
    if (esperados[f].isNull()) QCOMPARE(i.data().toString(), QStringLiteral("-"));
  }
  QCOMPARE(obtenidos, esperados);
}

// Figures in the regional format, counts as integers, "-" where a measure
// has no meaning, the random rule marked with its seed and only it.
void TestFormComparacion::textos() {
  ModeloComparacion modelo;
  modelo.Establecer(Cuatro().todas.reglas);
  const auto texto = [&](int fila, int columna) { return modelo.index(fila, columna).data().toString(); };
  QCOMPARE(texto(0, ModeloComparacion::ColumnaNombre), QStringLiteral("Aleatoria (semilla 4242)"));
  QVERIFY(modelo.index(0, ModeloComparacion::ColumnaNombre).data(Qt::ToolTipRole).toString().contains("4242"));
  QCOMPARE(texto(1, ModeloComparacion::ColumnaNombre), QStringLiteral("FIFO"));
  QVERIFY(modelo.index(1, ModeloComparacion::ColumnaNombre).data(Qt::ToolTipRole).isNull());
  QCOMPARE(texto(2, ModeloComparacion::ColumnaId), QStringLiteral("4"));
  QCOMPARE(texto(0, ModeloComparacion::ColumnaDeMedida(int(M::MargenTotal))), QStringLiteral("1,25"));
  QCOMPARE(texto(1, ModeloComparacion::ColumnaDeMedida(int(M::MargenTotal))), QStringLiteral("-0,5"));
  QCOMPARE(texto(2, ModeloComparacion::ColumnaDeMedida(int(M::PedidosATiempo))), QStringLiteral("4"));
  QCOMPARE(texto(3, ModeloComparacion::ColumnaDeMedida(int(M::FlujoMedio))), QStringLiteral("-"));
  QCOMPARE(texto(3, ModeloComparacion::ColumnaDeMedida(int(M::TiempoCalculo))), QStringLiteral("0,0098"));

  // Without a best known makespan the length says nothing about one; with
  // one, how far each length lands from it.
  const int duracion = ModeloComparacion::ColumnaDeMedida(int(M::Duracion));
  QVERIFY(!modelo.index(0, duracion).data(Qt::ToolTipRole).toString().contains("makespan"));
  modelo.Establecer(Cuatro().todas.reglas, Formato(), 104);
  QVERIFY2(modelo.index(0, duracion).data(Qt::ToolTipRole).toString().endsWith("(104): +25 %"),
           qPrintable(modelo.index(0, duracion).data(Qt::ToolTipRole).toString()));
  QVERIFY(modelo.index(1, duracion).data(Qt::ToolTipRole).toString().endsWith("(104): -3,85 %"));

  QStringList cabeceras;
  for (int c = 0; c < modelo.columnCount(); ++c)
    cabeceras << modelo.headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' '));
  QCOMPARE(cabeceras, (QStringList{"Regla", "Nombre", "Duración (min)", "Flujo medio (min)",
                                   "Retraso total (min)", "Retraso máximo (min)", "Pedidos retrasados",
                                   "Pedidos a tiempo", "Ocupación (%)", "Margen total (días)",
                                   "Tiempo de cálculo (s)"}));
}

void TestFormComparacion::ordenarConElRatonConservaElMejor_data() {
  QTest::addColumn<int>("medida");
  for (int m = 0; m < kMedidasComparadas; ++m)
    QTest::newRow(qPrintable(DefinicionMedida::De(m).titulo)) << m;
}

// A click on a header puts the best value on top, a second click reverses
// the order; in both, rows without a value stay at the bottom, and the bold
// green cells are exactly those holding the column's true best value (the
// highlight travels with the rows, not with the positions).
void TestFormComparacion::ordenarConElRatonConservaElMejor() {
  QFETCH(int, medida);
  const Comparacion c = Cuatro();
  FormComparacion ventana(graficos_);
  ventana.Establecer(c);
  ventana.show();
  QVERIFY(QTest::qWaitForWindowExposed(&ventana));
  QTableView* tabla = ventana.Tabla();
  const int columna = ModeloComparacion::ColumnaDeMedida(medida);
  const std::optional<double> mejor = MejorValor(c, medida);
  QVERIFY(mejor);
  const int valor = Rol(ModeloComparacion::Rol::Valor);

  for (int clic = 1; clic <= 2; ++clic) {
    ClicCabecera(tabla, columna);
    const QAbstractItemModel* m = tabla->model();
    if (clic == 1) QCOMPARE(m->index(0, columna).data(valor).toDouble(), *mejor);
    bool hueco = false;
    for (int f = 0; f < m->rowCount(); ++f) {
      const QModelIndex i = m->index(f, columna);
      const QVariant v = i.data(valor);
      QVERIFY2(!hueco || v.isNull(), "a value below a row without one");
      hueco = hueco || v.isNull();
      QCOMPARE(i.data(Rol(ModeloComparacion::Rol::Mejor)).toBool(), !v.isNull() && v.toDouble() == *mejor);
      QCOMPARE(i.data(Qt::BackgroundRole).isValid(), !v.isNull() && v.toDouble() == *mejor);
    }
    // Sorting by a measure shows that measure in the chart.
    QCOMPARE(ventana.MedidaGrafico(), medida);
  }
}

// One bar per row in the table's order, labelled with the rule's name; the
// best bars in the highlight colour; no bar for a row without a value. The
// chart shows the measure of the current cell, or the one chosen above it.
void TestFormComparacion::graficoSigueALaTabla() {
  FormComparacion ventana(graficos_);
  ventana.Establecer(Cuatro());
  ventana.show();
  QVERIFY(QTest::qWaitForWindowExposed(&ventana));
  QTableView* tabla = ventana.Tabla();
  GraficoComparacion* grafico = ventana.GraficoMedida();
  QCOMPARE(ventana.MedidaGrafico(), int(M::Duracion));

  const int flujo = ModeloComparacion::ColumnaDeMedida(int(M::FlujoMedio));
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, CentroCelda(tabla, 0, flujo));
  QCOMPARE(grafico->Medida(), int(M::FlujoMedio));
  QVERIFY(grafico->GraficoPanel()->Titulo().startsWith(QStringLiteral("Flujo medio (min)")));

  ClicCabecera(tabla, flujo);  // SPT 40.25, Aleatoria 55.5, FIFO 60, EDD -
  const QStringList orden = NombresEnOrden(tabla->model());
  QCOMPARE(orden, (QStringList{"SPT", "Aleatoria", "FIFO", "EDD"}));
  Grafico* g = grafico->GraficoPanel();
  const QMap<double, QString> etiquetas = g->EtiquetasEje(g->xAxis);
  QCOMPARE(etiquetas.values(), orden);
  const auto& puntos = grafico->Serie()->Puntos();
  QCOMPARE(puntos.size(), 3);
  QCOMPARE(puntos[0].x, 1.0);
  QCOMPARE(puntos[0].valor, 40.25);
  QCOMPARE(grafico->Serie()->ColorPunto(0), GraficoComparacion::ColorMejor());
  for (int i = 1; i < puntos.size(); ++i) QVERIFY(grafico->Serie()->ColorPunto(i) != GraficoComparacion::ColorMejor());
  // EDD keeps its place at the end of the axis, without a bar.
  QVERIFY(g->xAxis->range().contains(4.0));

  ventana.SelectorMedida()->setCurrentIndex(int(M::PedidosATiempo));
  QCOMPARE(grafico->Medida(), int(M::PedidosATiempo));
  QCOMPARE(grafico->Serie()->Puntos().size(), 4);
  // Still in the table's order (sorted by flow time): FIFO, with 5, is third.
  QCOMPARE(grafico->Serie()->Puntos()[2].valor, 5.0);
  QCOMPARE(grafico->Serie()->ColorPunto(2), GraficoComparacion::ColorMejor());
}

// A measure without meaning for every rule: no bars, and the chart says why.
void TestFormComparacion::graficoSinValores() {
  FormComparacion ventana(graficos_);
  ventana.Establecer(SinPedidos());
  ventana.PonerMedidaGrafico(int(M::RetrasoMaximo));
  QVERIFY(ventana.GraficoMedida()->Serie()->Puntos().isEmpty());
  QVERIFY(!ventana.GraficoMedida()->GraficoPanel()->Nota().isEmpty());
  ventana.PonerMedidaGrafico(int(M::Duracion));
  QCOMPARE(ventana.GraficoMedida()->Serie()->Puntos().size(), 2);
  QVERIFY(ventana.GraficoMedida()->GraficoPanel()->Nota().isEmpty());
}

// A double click on a row, the button and the pop-up menu each ask once for
// the rule of that row, after sorting too, the random rule with its seed.
void TestFormComparacion::calcularConLaRegla() {
  FormComparacion ventana(graficos_);
  ventana.Establecer(Cuatro());
  ventana.show();
  QVERIFY(QTest::qWaitForWindowExposed(&ventana));
  QTableView* tabla = ventana.Tabla();
  QSignalSpy pedidas(&ventana, &FormComparacion::calcularRegla);

  ClicCabecera(tabla, ModeloComparacion::ColumnaDeMedida(int(M::Duracion)));  // FIFO, SPT, Aleatoria, EDD
  const QPoint celda = CentroCelda(tabla, 1, ModeloComparacion::ColumnaNombre);
  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda);
  QTest::mouseDClick(tabla->viewport(), Qt::LeftButton, {}, celda);
  QCOMPARE(pedidas.count(), 1);
  QCOMPARE(pedidas.takeFirst().at(0).value<ReglaComparada>().idReglaSec, 4);

  QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, CentroCelda(tabla, 2, ModeloComparacion::ColumnaId));
  QTest::mouseClick(ventana.BotonCalcular(), Qt::LeftButton);
  QCOMPARE(pedidas.count(), 1);
  const auto aleatoria = pedidas.takeFirst().at(0).value<ReglaComparada>();
  QCOMPARE(aleatoria.idReglaSec, 1);
  QCOMPARE(aleatoria.semilla, std::optional<std::uint64_t>(4242));

  ventana.MenuTabla()->actions().first()->trigger();
  QCOMPARE(pedidas.count(), 1);
  QCOMPARE(pedidas.takeFirst().at(0).value<ReglaComparada>().idReglaSec, 1);
}

void TestFormComparacion::exportarDesdeElMenu() {
  FormComparacion ventana(graficos_);
  ventana.Establecer(Cuatro());
  QSignalSpy exportar(&ventana, &FormComparacion::exportarSolicitado);
  QCOMPARE(ventana.AccionExportar()->text(), QStringLiteral("Exportar a texto"));
  QVERIFY(ventana.MenuTabla()->actions().contains(ventana.AccionExportar()));
  QCOMPARE(ventana.Tabla()->contextMenuPolicy(), Qt::CustomContextMenu);
  ventana.AccionExportar()->trigger();
  QCOMPARE(exportar.count(), 1);
}

// The title names the problem and the time of the run. An outdated
// comparison keeps its figures under the notice; a new run clears it.
void TestFormComparacion::tituloYDesactualizada() {
  FormComparacion ventana(graficos_);
  ventana.Establecer(Cuatro());
  ventana.show();
  QCOMPARE(ventana.windowTitle(), QStringLiteral("Comparación de reglas — taller.tlx — 2/3/2026 9:05:07"));
  QVERIFY(!ventana.isModal());
  QVERIFY(!ventana.Aviso()->isVisible());
  QVERIFY(!ventana.MejorMakespan()->isVisible());

  ventana.PonerDesactualizada(true);
  QVERIFY(ventana.Aviso()->isVisible());
  QCOMPARE(ventana.Aviso()->text(), QStringLiteral("El problema ha cambiado desde este cálculo"));
  QCOMPARE(ventana.Tabla()->model()->rowCount(), 4);
  QCOMPARE(ventana.Tabla()->model()->index(1, 2).data().toString(), QStringLiteral("100"));

  Comparacion conCota = SinPedidos();
  conCota.mejorMakespan = 55;
  ventana.Establecer(conCota);
  QVERIFY(!ventana.Aviso()->isVisible());
  QVERIFY(!ventana.Desactualizada());
  QVERIFY(ventana.MejorMakespan()->isVisible());
  QVERIFY(ventana.MejorMakespan()->text().startsWith(QStringLiteral("Mejor makespan conocido: 55 min")));
}

// The chart has the tool bar of every chart of the program.
void TestFormComparacion::barraDelGrafico() {
  FormComparacion ventana(graficos_);
  BarraHerramientasGrafico* barra = ventana.GraficoMedida()->Barra();
  using H = HerramientaGrafico;
  for (H h : {H::Copiar, H::Guardar, H::Imprimir, H::Vista3D, H::Marcas, H::Fondo, H::Editor}) {
    QVERIFY(barra->Accion(h));
    QCOMPARE(barra->Accion(h)->toolTip(), BarraHerramientasGrafico::Hint(h, TextosBarra::Estadisticas));
  }
  QVERIFY(barra->Accion(H::Vista3D)->isChecked());
  QVERIFY(ventana.GraficoMedida()->GraficoPanel()->Vista3D());
  // Sixteen marks over sixteen bars would hide one another: the table has
  // the figures, the marks come on with their button.
  QVERIFY(!barra->Accion(H::Marcas)->isChecked());
  QVERIFY(!ventana.GraficoMedida()->Serie()->MarcasVisibles());
}

QTEST_MAIN(TestFormComparacion)
#include "tst_formcomparacion.moc"
