// SPDX-License-Identifier: GPL-3.0-or-later
// Flow time and tardiness of the orders, for the comparison of the rules.
#include "calc/ComparacionReglas.h"
#include "db/ResultadoConsulta.h"

#include <QTest>

using namespace vorsel;

namespace {

// Dates are day counts: A(h, m) is day 45000 plus the minutes since midnight over 1440, so A(8, 0)
// = 45000 + 480/1440 ≈ 45000.3333.
constexpr double kDia = 45000.0;
double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

// One order's row, all dates in days: its id, the date it was released, when it finished and when
// it was due.
struct Pedido {
  int id;
  double fechaPedido;
  double fin;
  double entrega;
};

}  // namespace

Q_DECLARE_METATYPE(QList<Pedido>)

class TestComparacionReglas : public QObject {
  Q_OBJECT

 private slots:
  void indicadores_data();
  void indicadores();
};

void TestComparacionReglas::indicadores_data() {
  QTest::addColumn<QList<Pedido>>("pedidos");
  QTest::addColumn<double>("flujoMedio");  // NAN: no order has finished
  QTest::addColumn<double>("retrasoTotal");

  // With no rows there is no mean flow time, which comes back empty, while the total tardiness
  // stays 0.
  QTest::newRow("ningún pedido terminado") << QList<Pedido>{} << qQNaN() << 0.0;
  // The worked example: released at 08:00, due at 09:00, finished at 08:25 and 08:35.
  QTest::newRow("ejemplo, a tiempo") << QList<Pedido>{{1, A(8, 0), A(8, 25), A(9, 0)}, {2, A(8, 0), A(8, 35), A(9, 0)}}
                                     << 30.0 << 0.0;
  QTest::newRow("justo en la entrega no es retraso") << QList<Pedido>{{1, A(8, 0), A(9, 0), A(9, 0)}} << 60.0 << 0.0;
  // Flow times of 90 and 30 minutes give a mean of 60; only the first order is late, by 30
  // minutes, and the early one adds nothing.
  QTest::newRow("uno tarde, otro pronto")
      << QList<Pedido>{{1, A(8, 0), A(9, 30), A(9, 0)}, {2, A(8, 30), A(9, 0), A(10, 0)}} << 60.0 << 30.0;
  // The results are in minutes: 2.5 days of flow is 3600 minutes, and 1.5 days late is 2160.
  QTest::newRow("tarde días enteros") << QList<Pedido>{{7, kDia, kDia + 2.5, kDia + 1}} << 3600.0 << 2160.0;
}

void TestComparacionReglas::indicadores() {
  QFETCH(QList<Pedido>, pedidos);
  QFETCH(double, flujoMedio);
  QFETCH(double, retrasoTotal);
  ResultadoConsulta adelanto;
  // Indicadores reads finish and due dates from the result's rows, and release dates from a
  // separate hash keyed by IdPedido.
  adelanto.columnas = {{QStringLiteral("IdPedido"), TipoColumna::Entero, 0},
                       {QStringLiteral("FechaFin"), TipoColumna::FechaHora, 0},
                       {QStringLiteral("FechaEntrega"), TipoColumna::FechaHora, 0}};
  QHash<int, double> fechas;
  for (const auto& p : pedidos) {
    adelanto.filas.append({p.id, p.fin, p.entrega});
    fechas.insert(p.id, p.fechaPedido);
  }
  const IndicadoresPedidos r = ComparacionReglas::Indicadores(adelanto, fechas);
  QCOMPARE(r.flujoMedio.has_value(), !qIsNaN(flujoMedio));
  // Results are compared to the thousandth of a minute, because fractions of a day do not convert
  // to minutes exactly.
  if (r.flujoMedio) QCOMPARE(qRound64(*r.flujoMedio * 1000), qRound64(flujoMedio * 1000));
  QCOMPARE(qRound64(r.retrasoTotal * 1000), qRound64(retrasoTotal * 1000));
}

QTEST_GUILESS_MAIN(TestComparacionReglas)
#include "tst_ComparacionReglas.moc"
