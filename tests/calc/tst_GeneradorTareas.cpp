// SPDX-License-Identifier: GPL-3.0-or-later
// Pairing start and end events into tasks.
// The column types come first: under GCC 12 their enumerator
// TipoColumna::FechaHora would otherwise shadow the type vorsel::FechaHora.
#include "db/ColumnaTabla.h"
#include "calc/GeneradorTareas.h"

#include <QTest>

using namespace vorsel;

namespace {

constexpr double kDia = 45000.0;
double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

FilaEventoTarea Fila(int nMaq, const char* pieza, int pedido, int evento, double t) {
  return {nMaq, QStringLiteral("M%1").arg(nMaq), QString::fromLatin1(pieza), evento, t, 255 * nMaq, pedido};
}

Tarea T(int nMaq, const char* pieza, int pedido, double inicio, double fin) {
  return {nMaq, QStringLiteral("M%1").arg(nMaq), QString::fromLatin1(pieza), inicio, fin, 255 * nMaq, pedido};
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<FilaEventoTarea>)
Q_DECLARE_METATYPE(std::vector<Tarea>)

namespace QTest {
template <>
char* toString(const std::vector<Tarea>& tareas) {
  QStringList l;
  for (const auto& t : tareas)
    l << QStringLiteral("(%1 %2 %3 %4-%5 color %6)")
             .arg(t.nMaq)
             .arg(t.codPieza)
             .arg(t.idPedido)
             .arg(qRound((t.inicio - kDia) * 1440))
             .arg(qRound((t.fin - kDia) * 1440))
             .arg(t.colorPieza);
  return qstrdup(qPrintable(l.join(QLatin1Char(' '))));
}
}  // namespace QTest

class TestGeneradorTareas : public QObject {
  Q_OBJECT

 private slots:
  void emparejar_data();
  void emparejar();
};

void TestGeneradorTareas::emparejar_data() {
  QTest::addColumn<std::vector<FilaEventoTarea>>("filas");
  QTest::addColumn<std::vector<Tarea>>("tareas");

  QTest::newRow("sin eventos") << std::vector<FilaEventoTarea>{} << std::vector<Tarea>{};
  // The worked example in query order: machine, part, order, time.
  QTest::newRow("ejemplo")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 2, A(8, 0)),  Fila(1, "A", 1, 3, A(8, 15)),
                                      Fila(1, "B", 2, 2, A(8, 15)), Fila(1, "B", 2, 3, A(8, 30)),
                                      Fila(2, "A", 1, 2, A(8, 15)), Fila(2, "A", 1, 3, A(8, 25)),
                                      Fila(2, "B", 2, 2, A(8, 30)), Fila(2, "B", 2, 3, A(8, 35))}
      << std::vector<Tarea>{T(1, "A", 1, A(8, 0), A(8, 15)), T(1, "B", 2, A(8, 15), A(8, 30)),
                            T(2, "A", 1, A(8, 15), A(8, 25)), T(2, "B", 2, A(8, 30), A(8, 35))};
  // Two phases of one order on one machine, the second starting as the first
  // ends: in creation order the first end comes before the second start.
  QTest::newRow("fases seguidas en la misma máquina")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 2, A(8, 0)), Fila(1, "A", 1, 3, A(8, 10)),
                                      Fila(1, "A", 1, 2, A(8, 10)), Fila(1, "A", 1, 3, A(8, 10)),
                                      Fila(1, "A", 1, 2, A(8, 10)), Fila(1, "A", 1, 3, A(8, 30))}
      << std::vector<Tarea>{T(1, "A", 1, A(8, 0), A(8, 10)), T(1, "A", 1, A(8, 10), A(8, 10)),
                            T(1, "A", 1, A(8, 10), A(8, 30))};
  QTest::newRow("un inicio sin fin lo sustituye el siguiente")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 2, A(8, 0)), Fila(1, "B", 2, 2, A(8, 5)),
                                      Fila(1, "B", 2, 3, A(8, 20))}
      << std::vector<Tarea>{T(1, "B", 2, A(8, 5), A(8, 20))};
  // The end row's own machine and part are not compared with the start's.
  QTest::newRow("fin sin inicio propio")
      << std::vector<FilaEventoTarea>{Fila(1, "A", 1, 3, A(8, 0)), Fila(1, "A", 1, 2, A(8, 5)),
                                      Fila(2, "B", 2, 3, A(8, 20))}
      << std::vector<Tarea>{T(1, "A", 1, A(8, 5), A(8, 20))};
}

void TestGeneradorTareas::emparejar() {
  QFETCH(std::vector<FilaEventoTarea>, filas);
  QFETCH(std::vector<Tarea>, tareas);
  QCOMPARE(GeneradorTareas::Emparejar(filas), tareas);
}

QTEST_GUILESS_MAIN(TestGeneradorTareas)
#include "tst_GeneradorTareas.moc"
