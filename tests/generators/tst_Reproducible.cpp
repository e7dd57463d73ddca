// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "BaseDatosPrueba.h"
#include "FilasPrueba.h"
#include "generators/FuenteAleatoria.h"
#include "generators/GeneradorHojaRuta.h"
#include "generators/GeneradorMaquinas.h"
#include "generators/GeneradorPedidos.h"
#include "generators/GeneradorPiezas.h"

using namespace vorsel;
using namespace vorsel::prueba;

namespace {

/// The four generators in the order a teacher runs them, on a new database,
/// with one source seeded once; the four problem tables afterwards.
QStringList Problema(quint64 semilla, QString* error) {
  BaseDatosPrueba base;
  if (!base.Valida()) {
    *error = QStringLiteral("no se pudo preparar la base de datos de prueba");
    return {};
  }
  FuenteAleatoria azar(semilla);
  ParametrosPedidos pedidos;
  pedidos.desde = 45000.0 + 8.0 / 24.0;
  pedidos.hasta = 45001.0 + 15.0 / 24.0;
  pedidos.probPedido = 70;
  if (!GeneradorMaquinas::Generar(ParametrosMaquinas{4, 2}, error) ||
      !GeneradorPiezas::Generar(ParametrosPiezas{6}, azar, error) ||
      !GeneradorHojaRuta::Generar(ParametrosHojaRuta{}, azar, error) ||
      !GeneradorPedidos::Generar(pedidos, azar, error))
    return {};
  return FilasProblema();
}

}  // namespace

class TstReproducible : public QObject {
  Q_OBJECT

 private slots:
  void mismaSemillaMismasFilas() {
    QString error;
    const QStringList primera = Problema(20240915, &error);
    QVERIFY2(!primera.isEmpty(), qPrintable(error));
    QCOMPARE(Problema(20240915, &error), primera);
    // Every table got rows, and another seed gives another problem.
    QVERIFY(primera.size() > 4 + 4 + 6 + 12);
    QVERIFY(Problema(20240916, &error) != primera);
  }
};

QTEST_GUILESS_MAIN(TstReproducible)
#include "tst_Reproducible.moc"
