// SPDX-License-Identifier: GPL-3.0-or-later
// The event log model: rows in the order of the query for every sort, read
// window by window, also with 600,000 events.
#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QtTest>

#include "BaseDatosPrueba.h"
#include "db/Consultas.h"
#include "modelos/ModeloConsultaPaginada.h"
#include "modelos/ModelosDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;

namespace {

/// n events over 3 machines and 4 parts, with repeated times, phases and
/// flags so that every sort has ties, plus events of a machine number that
/// matches no machine (left out by the query).
bool Eventos(int n) {
  // Machine numbers 1, 2, 3 get codes M3, M2, M1, so sorting by code runs opposite to sorting by
  // number.
  for (int i = 1; i <= 3; ++i)
    if (!BaseDatosPrueba::Ejecutar(QStringLiteral("INSERT INTO Maquinas (CodMaquina, NMaq) VALUES (?, ?)"),
                                   {QStringLiteral("M%1").arg(4 - i), i}))
      return false;
  // Part numbers 1 to 4 get codes P1, P2, P0, P1; the repeated P1 gives ties when sorting by part
  // code.
  for (int i = 1; i <= 4; ++i)
    if (!BaseDatosPrueba::Ejecutar(QStringLiteral("INSERT INTO Piezas (CodPieza, NPieza) VALUES (?, ?)"),
                                   {QStringLiteral("P%1").arg(i % 3), i}))
      return false;
  // The recursive CTE yields i = 1..n. TEvento takes at most 1000 distinct minutes. NMaq = NPieza
  // = 1 + i % 4 reaches 4 when i % 4 == 3, and machine 4 does not exist, so a quarter of the
  // events drop out. Phase (10..50), Evento (1..3) and Ejecutado (0/1) repeat, and IdPedido = i.
  return BaseDatosPrueba::Ejecutar(
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) "
                     "SELECT 3400000000000 + (i * 7919 % 1000) * 60000, 1 + i % 4, 1 + i % 4, "
                     "10 * (1 + i % 5), 1 + i % 3, i % 2, i FROM n"),
      {n});
}

// Reads IdEvento row by row through Valor, so the list crosses every window the model loads.
QVariantList ClavesDe(const ModeloConsultaPaginada& m) {
  QVariantList l;
  for (int i = 0; i < m.rowCount(); ++i) l << m.Valor(i, QStringLiteral("IdEvento"));
  return l;
}

}  // namespace

class PruebaModeloConsultaPaginada : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void probadorDeModelo();
  void ordenComoLaConsulta_data();
  void ordenComoLaConsulta();
  void columnasMostradas();
  void exportaLasFilasQueTiene();
  void sinBaseDeDatos();
  void seiscientosMilEventos();

 private:
  std::unique_ptr<BaseDatosPrueba> bd_;
  std::unique_ptr<ModelosDatos> modelos_;
};

void PruebaModeloConsultaPaginada::init() {
  // A fresh database and fresh models for every test, on a Spanish locale.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  bd_ = std::make_unique<BaseDatosPrueba>();
  QVERIFY(bd_->Valida());
  modelos_ = std::make_unique<ModelosDatos>();
}

void PruebaModeloConsultaPaginada::cleanup() {
  // The models are released first, while the database they read from still exists.
  modelos_.reset();
  bd_.reset();
}

void PruebaModeloConsultaPaginada::probadorDeModelo() {
  QVERIFY(Eventos(700));
  ModeloConsultaPaginada* m = modelos_->QEventos();
  // The tester checks the model's signals and invariants through execute, sort and close, and
  // reports any breach as a test failure.
  QAbstractItemModelTester probador(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
  QVERIFY(modelos_->EjecutarEventos());
  QVERIFY(m->rowCount() > 0);
  QVERIFY(modelos_->OrdenarEventos(4));
  // Every 97th row is sampled so the reads fall in different windows.
  for (int i = 0; i < m->rowCount(); i += 97) QVERIFY(m->index(i, 1).data().isValid());
  m->Cerrar();
  QCOMPARE(m->rowCount(), 0);
}

void PruebaModeloConsultaPaginada::ordenComoLaConsulta_data() {
  QTest::addColumn<int>("etiqueta");
  QTest::newRow("sin ordenar") << 0;
  // Sort labels 1 to 14, each row named by its ORDER BY clause; label 0 runs the query unsorted.
  for (int e = 1; e <= 14; ++e)
    QTest::newRow(qPrintable(Consultas::ClausulaOrdenEventos(e))) << e;
}

// For every sort the model holds exactly the rows of the query, in its
// order, across window boundaries.
void PruebaModeloConsultaPaginada::ordenComoLaConsulta() {
  QFETCH(int, etiqueta);
  QVERIFY(Eventos(1000));
  if (etiqueta == 0)
    QVERIFY(modelos_->EjecutarEventos());
  else
    QVERIFY(modelos_->OrdenarEventos(etiqueta));
  ResultadoConsulta esperado;
  QString error;
  // The full result of the same query, read outside the model, is the reference.
  QVERIFY2(Consultas::EjecutarEventos(etiqueta, &esperado, &error), qPrintable(error));
  const ModeloConsultaPaginada& m = *modelos_->QEventos();
  QCOMPARE(m.rowCount(), esperado.filas.size());
  // Of 1000 events, the 250 with i % 4 == 3 belong to machine 4, so 750 remain.
  QVERIFY(m.rowCount() < 1000);  // the events of the unknown machine are left out
  QVariantList claves;
  for (int i = 0; i < esperado.filas.size(); ++i) claves << esperado.Valor(i, QStringLiteral("IdEvento"));
  QCOMPARE(ClavesDe(m), claves);
  const int ultima = m.rowCount() - 1;
  // The last row also has to match on columns other than the key.
  QCOMPARE(m.Valor(ultima, QStringLiteral("CodMaquina")), esperado.Valor(ultima, QStringLiteral("CodMaquina")));
  QCOMPARE(m.Valor(ultima, QStringLiteral("TEvento")), esperado.Valor(ultima, QStringLiteral("TEvento")));
}

void PruebaModeloConsultaPaginada::columnasMostradas() {
  QVERIFY(Eventos(10));
  QVERIFY(modelos_->EjecutarEventos());
  const ModeloConsultaPaginada& m = *modelos_->QEventos();
  QStringList titulos;
  for (int c = 0; c < m.columnCount(); ++c) {
    titulos << m.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(m.index(0, c).data(Qt::BackgroundRole).value<QColor>(), QColor(216, 236, 239));
    QVERIFY(!(m.flags(m.index(0, c)) & Qt::ItemIsEditable));
  }
  // Seven columns are shown, while the result has ten (see exportaLasFilasQueTiene).
  QCOMPARE(titulos, (QStringList{"IdEvento", "TEvento", "CodPieza", "CodMaquina", "Fase", "Evento", "Ejecutado"}));
  // Column 6 shows Ejecutado as the text True or False, not 0/1.
  const QString ejecutado = m.index(0, 6).data().toString();
  QVERIFY(ejecutado == QLatin1String("True") || ejecutado == QLatin1String("False"));
}

// The export takes every result column, the hidden ones included, and the
// rows the grid holds in its order.
void PruebaModeloConsultaPaginada::exportaLasFilasQueTiene() {
  QVERIFY(Eventos(300));
  QVERIFY(modelos_->OrdenarEventos(6));
  ResultadoConsulta r;
  QString error;
  QVERIFY(modelos_->QEventos()->LeerTodo(&r, &error));
  // The export has all ten result columns; NPieza at index 2 is one that the grid does not show.
  QCOMPARE(r.columnas.size(), 10);
  QCOMPARE(r.columnas[2].nombre, QStringLiteral("NPieza"));
  QCOMPARE(r.filas.size(), modelos_->QEventos()->rowCount());
  for (int i = 0; i < r.filas.size(); ++i)
    QCOMPARE(r.Valor(i, QStringLiteral("IdEvento")), modelos_->QEventos()->Valor(i, QStringLiteral("IdEvento")));
}

void PruebaModeloConsultaPaginada::sinBaseDeDatos() {
  // Closing the shared database makes the next query fail with a message and leaves the model
  // empty.
  BaseDatos::Cerrar();
  QString error;
  QVERIFY(!modelos_->EjecutarEventos(&error));
  QVERIFY(!error.isEmpty());
  QCOMPARE(modelos_->QEventos()->rowCount(), 0);
}

// 600,000 events: the model knows them all at once and reads only the
// windows asked for; the times are printed, not checked.
void PruebaModeloConsultaPaginada::seiscientosMilEventos() {
  constexpr int kEventos = 600000;
  QVERIFY(Eventos(kEventos));
  ModeloConsultaPaginada* m = modelos_->QEventos();
  QElapsedTimer reloj;
  reloj.start();
  QVERIFY(modelos_->EjecutarEventos());
  const qint64 abrir = reloj.restart();
  const int n = m->rowCount();
  // 600000 minus the 150000 events of machine 4 leaves 450000.
  QCOMPARE(n, kEventos / 4 * 3);
  const QVariant ultimo = m->index(n - 1, 0).data();
  const qint64 ultima = reloj.restart();
  // Unsorted, the last row is the last event, i = 600000, which belongs to machine 1.
  QCOMPARE(ultimo.toInt(), kEventos);  // 600000 % 4 == 0: a known machine
  QVERIFY(modelos_->OrdenarEventos(4));
  const qint64 ordenar = reloj.restart();
  QCOMPARE(m->rowCount(), n);
  const QVariant primero = m->Valor(0, QStringLiteral("TEvento"));
  const QVariant mitad = m->Valor(n / 2, QStringLiteral("TEvento"));
  const QVariant final = m->Valor(n - 1, QStringLiteral("TEvento"));
  const qint64 saltos = reloj.restart();
  // Label 4 sorts by TEvento descending, so the first, middle and last rows must not increase.
  QVERIFY(primero.toDouble() >= mitad.toDouble() && mitad.toDouble() >= final.toDouble());
  qInfo("%d eventos: abrir %lld ms, última fila %lld ms, ordenar por TEvento DESC %lld ms, "
        "tres saltos %lld ms",
        n, abrir, ultima, ordenar, saltos);
}

// No widgets are created, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(PruebaModeloConsultaPaginada)
#include "tst_modeloconsultapaginada.moc"
