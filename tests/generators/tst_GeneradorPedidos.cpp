// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <cmath>

#include "BaseDatosPrueba.h"
#include "FilasPrueba.h"
#include "generators/FuenteAleatoria.h"
#include "generators/GeneradorPedidos.h"
#include "vorsel/engine/Tiempo.h"

using vorsel::FuenteAleatoria;
using vorsel::GeneradorPedidos;
using vorsel::InformePedidos;
using vorsel::ParametrosPedidos;
using namespace vorsel::prueba;

namespace {

constexpr double kDia = 45000.0;  // 15 March 2023
constexpr double kMsDia = 86400000.0;

ParametrosPedidos Parametros(int prob, int loteMin = 10, int loteMax = 100, double fMin = 1.0,
                             double fMax = 2.0) {
  ParametrosPedidos p;
  p.desde = kDia + 8.0 / 24.0;
  p.hasta = kDia + 15.0 / 24.0;
  p.probPedido = prob;
  p.loteMin = loteMin;
  p.loteMax = loteMax;
  p.factorMin = fMin;
  p.factorMax = fMax;
  return p;
}

/// Work content in minutes of one lot of the fixture's parts: P1 has two
/// phases (10 + 1/unit, 5 + 2/unit), P2 one phase (0 + 0.5/unit), P3 none.
double Carga(const QString& pieza, double lote) {
  if (pieza == QLatin1String("P1")) return 15.0 + 3.0 * lote;
  if (pieza == QLatin1String("P2")) return 0.5 * lote;
  return 0.0;
}

bool Taller() {
  return AnadirMaquinas({"M1", "M2"}) && AnadirPiezas({"P1", "P2", "P3"}) &&
         BaseDatosPrueba::Fase(QStringLiteral("P1"), QStringLiteral("M1"), 10, 10, 1) &&
         BaseDatosPrueba::Fase(QStringLiteral("P1"), QStringLiteral("M2"), 20, 5, 2) &&
         BaseDatosPrueba::Fase(QStringLiteral("P2"), QStringLiteral("M2"), 10, 0, 0.5);
}

struct Pedido {
  int id = 0;
  QString pieza;
  double lote = 0;
  qint64 pedidoMs = 0;
  qint64 entregaMs = -1;  // -1 when null
};

QList<Pedido> Pedidos() {
  QList<Pedido> pedidos;
  for (const auto& f : FilasSql(QStringLiteral(
           "SELECT IdPedido, CodPieza, Lote, FechaPedido, FechaEntrega FROM Pedidos ORDER BY IdPedido"))) {
    const QStringList c = f.split(QLatin1Char('|'));
    pedidos.append({c[0].toInt(), c[1], c[2].toDouble(), c[3].toLongLong(),
                    c[4] == QLatin1String("null") ? -1 : c[4].toLongLong()});
  }
  return pedidos;
}

}  // namespace

class TstGeneradorPedidos : public QObject {
  Q_OBJECT

 private slots:
  // Each part gets at most one order, with the given chance; the due dates of
  // all orders, the older ones too, are rewritten on every run.
  void probabilidad_data() {
    QTest::addColumn<int>("prob");
    QTest::addColumn<int>("piezas");
    QTest::addColumn<int>("minimo");  // new orders
    QTest::addColumn<int>("maximo");
    QTest::newRow("100 %: una por pieza") << 100 << 40 << 40 << 40;
    QTest::newRow("más de 100 %: una por pieza") << 250 << 10 << 10 << 10;
    QTest::newRow("0 %: ninguna") << 0 << 40 << 0 << 0;
    QTest::newRow("negativa: ninguna") << -5 << 10 << 0 << 0;
    QTest::newRow("50 %: algunas") << 50 << 40 << 1 << 39;
  }
  void probabilidad() {
    QFETCH(int, prob);
    QFETCH(int, piezas);
    QFETCH(int, minimo);
    QFETCH(int, maximo);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QStringList codigos;
    for (int i = 1; i <= piezas; ++i) codigos << QStringLiteral("P%1").arg(i);
    QVERIFY(AnadirMaquinas({"M1"}) && AnadirPiezas(codigos));
    QVERIFY(BaseDatosPrueba::Fase(QStringLiteral("P1"), QStringLiteral("M1"), 10, 60, 1));
    QVERIFY(BaseDatosPrueba::Pedido(QStringLiteral("P1"), 10, kDia, kDia));  // older

    FuenteAleatoria azar(5);
    QString error;
    InformePedidos informe;
    QVERIFY2(GeneradorPedidos::Generar(Parametros(prob), azar, &error, &informe), qPrintable(error));
    QVERIFY2(informe.anadidos >= minimo && informe.anadidos <= maximo, qPrintable(QString::number(informe.anadidos)));
    const QList<Pedido> pedidos = Pedidos();
    QCOMPARE(pedidos.size(), 1 + informe.anadidos);
    QCOMPARE(informe.recalculados, pedidos.size());
    QSet<QString> conPedido;
    for (const auto& p : pedidos.mid(1)) {
      QVERIFY2(!conPedido.contains(p.pieza), qPrintable(p.pieza));
      conPedido.insert(p.pieza);
    }
    // The older order's due date: 70 minutes of work, factor 1 to 2.
    const qint64 margen = pedidos[0].entregaMs - pedidos[0].pedidoMs;
    QVERIFY2(margen >= 70 * 60000 && margen <= 140 * 60000, qPrintable(QString::number(margen)));
  }

  // Lots between the bounds, both included; order dates between Desde and
  // Hasta.
  void limites_data() {
    QTest::addColumn<int>("loteMin");
    QTest::addColumn<int>("loteMax");
    QTest::addColumn<QList<int>>("debenSalir");
    QTest::newRow("10 a 100") << 10 << 100 << QList<int>{};
    QTest::newRow("ambos extremos") << 10 << 11 << QList<int>{10, 11};
    QTest::newRow("lote fijo") << 5 << 5 << QList<int>{5};
    QTest::newRow("límites al revés") << 20 << 18 << QList<int>{18, 19, 20};
  }
  void limites() {
    QFETCH(int, loteMin);
    QFETCH(int, loteMax);
    QFETCH(QList<int>, debenSalir);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QStringList codigos;
    for (int i = 1; i <= 200; ++i) codigos << QStringLiteral("P%1").arg(i);
    QVERIFY(AnadirPiezas(codigos));
    const ParametrosPedidos p = Parametros(100, loteMin, loteMax);
    FuenteAleatoria azar(11);
    QString error;
    QVERIFY2(GeneradorPedidos::Generar(p, azar, &error), qPrintable(error));

    const QList<Pedido> pedidos = Pedidos();
    QCOMPARE(pedidos.size(), 200);
    QSet<int> lotes;
    const qint64 desde = vorsel::DiasAMilisegundos(p.desde);
    const qint64 hasta = vorsel::DiasAMilisegundos(p.hasta);
    for (const auto& ped : pedidos) {
      QCOMPARE(ped.lote, std::round(ped.lote));
      QVERIFY2(ped.lote >= qMin(loteMin, loteMax) && ped.lote <= qMax(loteMin, loteMax),
               qPrintable(QString::number(ped.lote)));
      lotes.insert(static_cast<int>(ped.lote));
      QVERIFY(ped.pedidoMs >= desde && ped.pedidoMs <= hasta);
      // Without routing there is no work: due on the order date.
      QCOMPARE(ped.entregaMs, ped.pedidoMs);
    }
    for (int l : debenSalir) QVERIFY2(lotes.contains(l), qPrintable(QString::number(l)));
  }

  // Factors 1 and 2 put every due date between once and twice the order's
  // work after its order date; equal factors fix it; a part without routing
  // is due on its order date.
  void entregas_data() {
    QTest::addColumn<double>("fMin");
    QTest::addColumn<double>("fMax");
    QTest::newRow("factores 1 y 2") << 1.0 << 2.0;
    QTest::newRow("factor fijo 1,5") << 1.5 << 1.5;
    QTest::newRow("factor 0") << 0.0 << 0.0;
  }
  void entregas() {
    QFETCH(double, fMin);
    QFETCH(double, fMax);
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(Taller());
    QVERIFY(BaseDatosPrueba::Pedido(QStringLiteral("P2"), 40, kDia - 3.25, kDia - 3.25));  // older
    QVERIFY(BaseDatosPrueba::Pedido(QStringLiteral("P9"), 40, kDia, kDia));         // part that does not exist
    FuenteAleatoria azar(17);
    QString error;
    InformePedidos informe;
    QVERIFY2(GeneradorPedidos::Generar(Parametros(100, 10, 100, fMin, fMax), azar, &error, &informe),
             qPrintable(error));
    QCOMPARE(informe.anadidos, 3);
    const QList<Pedido> pedidos = Pedidos();
    QCOMPARE(pedidos.size(), 5);
    for (const auto& p : pedidos) {
      const double carga = p.pieza == QLatin1String("P9") ? 0.0 : Carga(p.pieza, p.lote);
      const double margen = static_cast<double>(p.entregaMs - p.pedidoMs);  // ms
      const double unaVez = carga * 60000.0;
      QVERIFY2(margen >= fMin * unaVez - 1 && margen <= fMax * unaVez + 1,
               qPrintable(QStringLiteral("%1: %2 ms, carga %3 min").arg(p.pieza).arg(margen).arg(carga)));
      if (carga == 0.0) QCOMPARE(p.entregaMs, p.pedidoMs);
    }
  }

  // Draw order: per part u1 and, when it gives an order, u2 (date) and u3
  // (lot); then one factor per order in table order. The due date is the
  // order date as stored plus f times the work in days.
  void ordenDeLosSorteos() {
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(Taller());
    QVERIFY(BaseDatosPrueba::Pedido(QStringLiteral("P1"), 7, kDia + 0.1, kDia + 0.1));
    const ParametrosPedidos p = Parametros(60, 10, 100, 1.0, 2.0);
    FuenteAleatoria azar(31);
    QString error;
    QVERIFY2(GeneradorPedidos::Generar(p, azar, &error), qPrintable(error));

    FuenteAleatoria t(31);
    QList<Pedido> esperados{{1, QStringLiteral("P1"), 7, vorsel::DiasAMilisegundos(kDia + 0.1), -1}};
    for (const QString pieza : {"P1", "P2", "P3"}) {
      if (t.Uniforme() >= 0.6) continue;
      const double u2 = t.Uniforme();
      const double u3 = t.Uniforme();
      const double fecha = p.desde + u2 * (p.hasta - p.desde);
      const double lote = vorsel::RedondeoPar(u3 * 90) + 10;
      esperados.append({static_cast<int>(esperados.size()) + 1, pieza, lote, vorsel::DiasAMilisegundos(fecha), -1});
    }
    QVERIFY2(esperados.size() > 1, "la semilla debería dar algún pedido nuevo");
    for (auto& e : esperados) {
      const double f = 1.0 + t.Uniforme() * 1.0;
      const double fecha = vorsel::MilisegundosADias(e.pedidoMs);
      e.entregaMs = vorsel::DiasAMilisegundos(fecha + f * (Carga(e.pieza, e.lote) / 60.0 / 24.0));
    }
    const QList<Pedido> obtenidos = Pedidos();
    QCOMPARE(obtenidos.size(), esperados.size());
    for (int i = 0; i < obtenidos.size(); ++i) {
      QCOMPARE(obtenidos[i].pieza, esperados[i].pieza);
      QCOMPARE(obtenidos[i].lote, esperados[i].lote);
      QCOMPARE(obtenidos[i].pedidoMs, esperados[i].pedidoMs);
      QCOMPARE(obtenidos[i].entregaMs, esperados[i].entregaMs);
    }
  }

  // An order without order date counts from day 0, as every reader of a
  // date does.
  void sinFechaDePedido() {
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(Taller());
    QVERIFY(BaseDatosPrueba::Ejecutar(
        QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido) VALUES ('P1', 7, NULL)")));
    FuenteAleatoria azar(3);
    QString error;
    QVERIFY2(GeneradorPedidos::Generar(Parametros(0, 10, 100, 1.5, 1.5), azar, &error), qPrintable(error));
    const QList<Pedido> pedidos = Pedidos();
    QCOMPARE(pedidos.size(), 1);
    QCOMPARE(pedidos[0].entregaMs, vorsel::DiasAMilisegundos(1.5 * (Carga(QStringLiteral("P1"), 7) / 60.0 / 24.0)));
  }

  // A due date that cannot be stored stops the command before anything is
  // kept: the new orders go too, the older due dates stay.
  void fueraDeRangoNoEscribeNada() {
    BaseDatosPrueba base;
    QVERIFY(base.Valida());
    QVERIFY(Taller());
    QVERIFY(BaseDatosPrueba::Pedido(QStringLiteral("P1"), 7, kDia, kDia));
    const QStringList antes = FilasProblema();
    FuenteAleatoria azar(2);
    QString error;
    QVERIFY(!GeneradorPedidos::Generar(Parametros(100, 10, 100, 1e300, 1e300), azar, &error));
    QVERIFY2(error.contains(QStringLiteral("fuera de rango")), qPrintable(error));
    QCOMPARE(FilasProblema(), antes);
  }
};

QTEST_GUILESS_MAIN(TstGeneradorPedidos)
#include "tst_GeneradorPedidos.moc"
