// SPDX-License-Identifier: GPL-3.0-or-later
// What the Gantt chart reads besides ProgTareas: the phase each task stands
// for and the orders with their dates.
#include <QtTest>

#include "TareasPrueba.h"
#include "db/ResultadoConsulta.h"
#include "results/gantt/LectorTareas.h"

using namespace vorsel;
using namespace vorsel::prueba;

Q_DECLARE_METATYPE(std::vector<vorsel::TareaGantt>)
Q_DECLARE_METATYPE(vorsel::ResultadoConsulta)

namespace {

/// A routing row: IdHR, part, machine, phase.
struct Ruta {
  int id;
  const char* pieza;
  const char* maquina;
  int fase;
};

ResultadoConsulta HoraRuta(std::initializer_list<Ruta> filas) {
  ResultadoConsulta r;
  r.columnas = {{QStringLiteral("IdHR"), TipoColumna::Autoinc},
                {QStringLiteral("CodPieza"), TipoColumna::Texto, 30},
                {QStringLiteral("CodMaquina"), TipoColumna::Texto, 30},
                {QStringLiteral("Fase"), TipoColumna::Entero}};
  for (const Ruta& f : filas) r.filas.append({f.id, QString::fromLatin1(f.pieza), QString::fromLatin1(f.maquina), f.fase});
  return r;
}

/// A task of order 1 of part P on a machine, from minute a to minute b.
TareaGantt Tarea(int id, const char* maquina, int a, int b, int pedido = 1) {
  return {id, 0, QString::fromLatin1(maquina), "P", A(8, a), A(8, b), 0, pedido};
}

}  // namespace

class TestLectorTareas : public QObject {
  Q_OBJECT

 private slots:
  void asignaFases_data();
  void asignaFases();
  void pedidos();
  void asignaFines();
};

void TestLectorTareas::asignaFases_data() {
  QTest::addColumn<std::vector<TareaGantt>>("tareas");
  QTest::addColumn<ResultadoConsulta>("ruta");
  QTest::addColumn<QList<int>>("fases");  // per task, in table order

  const auto ruta = HoraRuta({{1, "P", "M1", 10}, {2, "P", "M2", 20}, {3, "P", "M1", 30}});
  QTest::newRow("en orden") << std::vector{Tarea(1, "M1", 0, 5), Tarea(2, "M2", 5, 9), Tarea(3, "M1", 9, 12)}
                            << ruta << QList<int>{10, 20, 30};
  QTest::newRow("la tabla no sigue el tiempo")
      << std::vector{Tarea(1, "M1", 9, 12), Tarea(2, "M1", 0, 5), Tarea(3, "M2", 5, 9)} << ruta
      << QList<int>{30, 10, 20};
  QTest::newRow("dos pedidos mezclados")
      << std::vector{Tarea(1, "M1", 0, 5, 1), Tarea(2, "M1", 5, 8, 2), Tarea(3, "M2", 5, 9, 1),
                     Tarea(4, "M2", 9, 11, 2)}
      << ruta << QList<int>{10, 10, 20, 20};
  // A task of no length ends where the next phase starts.
  QTest::newRow("tarea de duración cero") << std::vector{Tarea(1, "M2", 5, 9), Tarea(2, "M1", 5, 5)} << ruta
                                          << QList<int>{20, 10};
  // Phase numbers in any order in the table, and two rows with one number:
  // the shop runs the first entered and skips the other.
  QTest::newRow("fases desordenadas y repetidas")
      << std::vector{Tarea(1, "M3", 0, 5), Tarea(2, "M2", 5, 9)}
      << HoraRuta({{1, "P", "M2", 20}, {2, "P", "M3", 10}, {3, "P", "M4", 20}}) << QList<int>{10, 20};
  // Simulated up to a date: only the first phases ran.
  QTest::newRow("pedido a medias") << std::vector{Tarea(1, "M1", 0, 5)} << ruta << QList<int>{10};
  // The routing changed since the calculation: a machine that is not the
  // phase's gives no phase rather than a wrong one.
  QTest::newRow("ruta cambiada") << std::vector{Tarea(1, "M1", 0, 5), Tarea(2, "M3", 5, 9)} << ruta
                                 << QList<int>{10, 0};
  QTest::newRow("más tareas que fases")
      << std::vector{Tarea(1, "M1", 0, 5), Tarea(2, "M2", 5, 9), Tarea(3, "M1", 9, 12), Tarea(4, "M2", 12, 14)}
      << ruta << QList<int>{10, 20, 30, 0};
  QTest::newRow("pieza sin ruta") << std::vector{Tarea(1, "M1", 0, 5)} << HoraRuta({{1, "Q", "M1", 10}})
                                  << QList<int>{0};
}

void TestLectorTareas::asignaFases() {
  QFETCH(std::vector<TareaGantt>, tareas);
  QFETCH(ResultadoConsulta, ruta);
  QFETCH(QList<int>, fases);
  LectorTareas::AsignaFases(&tareas, ruta);
  QList<int> obtenidas;
  for (const TareaGantt& t : tareas) obtenidas << t.fase;
  QCOMPARE(obtenidas, fases);
}

// Orders with their dates; a date not stored is no date, not day 0.
void TestLectorTareas::pedidos() {
  ResultadoConsulta r;
  r.columnas = {{QStringLiteral("IdPedido"), TipoColumna::Autoinc},
                {QStringLiteral("CodPieza"), TipoColumna::Texto, 30},
                {QStringLiteral("Lote"), TipoColumna::Real},
                {QStringLiteral("FechaPedido"), TipoColumna::FechaHora},
                {QStringLiteral("FechaEntrega"), TipoColumna::FechaHora}};
  r.filas = {{5, QStringLiteral("A"), 10.0, A(8, 0), A(9, 30)}, {6, QStringLiteral("B"), 3.0, QVariant(), QVariant()}};
  const auto pedidos = LectorTareas::Pedidos(r);
  QCOMPARE(pedidos.size(), std::size_t(2));
  QCOMPARE(pedidos[0].idPedido, 5);
  QCOMPARE(pedidos[0].codPieza, QStringLiteral("A"));
  QCOMPARE(pedidos[0].fechaPedido, std::optional<double>(A(8, 0)));
  QCOMPARE(pedidos[0].fechaEntrega, std::optional<double>(A(9, 30)));
  QVERIFY(!pedidos[0].Terminado());
  QCOMPARE(pedidos[1].fechaPedido, std::nullopt);
  QCOMPARE(pedidos[1].fechaEntrega, std::nullopt);
}

// Each order takes its finish from the schedule measures by its id; an
// order they do not list, or list unfinished, stays unfinished.
void TestLectorTareas::asignaFines() {
  std::vector<PedidoGantt> pedidos{{3, "A", A(8, 0), A(9, 0), std::nullopt},
                                   {1, "B", A(8, 0), A(8, 20), std::nullopt},
                                   {7, "C", A(8, 0), A(9, 0), A(1, 0)}};
  const std::vector<FinPedido> fines{{1, A(8, 0), A(8, 20), A(8, 35)}, {3, A(8, 0), A(9, 0), std::nullopt},
                                     {1, A(8, 0), A(8, 20), A(9, 50)}};
  LectorTareas::AsignaFines(&pedidos, fines);
  QCOMPARE(pedidos[0].fin, std::nullopt);
  QCOMPARE(pedidos[1].fin, std::optional<double>(A(8, 35)));  // the first with its id
  QCOMPARE(pedidos[2].fin, std::nullopt);
  QVERIFY(pedidos[1].Retrasado());
  QCOMPARE(qRound(*pedidos[1].RetrasoMinutos()), 15);
  QVERIFY(!pedidos[0].Retrasado());
}

QTEST_MAIN(TestLectorTareas)
#include "tst_lectortareas.moc"
