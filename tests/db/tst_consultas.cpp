// SPDX-License-Identifier: GPL-3.0-or-later
// The named queries and whole-table reads: rows, row order, ties, parameters
// and empty tables.
#include <QRandomGenerator>
#include <QTest>

#include <cstring>

#include "BaseDatosPrueba.h"
#include "SentenciasPrueba.h"
#include "db/Cargas.h"
#include "db/Consultas.h"
#include "db/Esquema.h"
#include "db/LecturaTablas.h"
#include "generators/FuenteAleatoria.h"
#include "generators/GeneradorHojaRuta.h"
#include "generators/GeneradorMaquinas.h"
#include "generators/GeneradorPedidos.h"
#include "generators/GeneradorPiezas.h"

using namespace vorsel;
using prueba::Ms;

namespace {

/// Where two results differ, cell by cell: the same rows in the same order,
/// each value of the same type and, for numbers, the same bits. Empty when
/// they are identical.
QString Diferencia(const ResultadoConsulta& a, const ResultadoConsulta& b) {
  // Different column counts or row counts are reported before any cell is looked at.
  if (a.columnas.size() != b.columnas.size()) return QStringLiteral("columnas distintas");
  if (a.filas.size() != b.filas.size())
    return QStringLiteral("%1 filas frente a %2").arg(a.filas.size()).arg(b.filas.size());
  for (qsizetype f = 0; f < a.filas.size(); ++f)
    for (qsizetype c = 0; c < a.columnas.size(); ++c) {
      const QVariant x = a.filas[f].value(c), y = b.filas[f].value(c);
      // Two cells match only when both are null, or both are non-null with the same type.
      bool igual = x.isNull() == y.isNull() && (x.isNull() || x.typeId() == y.typeId());
      if (igual && !x.isNull()) {
        // Doubles are compared bit by bit, so 0.0 and -0.0 or two sums rounded apart count as
        // different.
        if (x.typeId() == QMetaType::Double) {
          const double dx = x.toDouble(), dy = y.toDouble();
          igual = std::memcmp(&dx, &dy, sizeof dx) == 0;
        } else {
          igual = x == y;
        }
      }
      // Reports the first difference, with rows counted from 1.
      if (!igual)
        return QStringLiteral("fila %1, %2: %3 frente a %4")
            .arg(f + 1)
            .arg(a.columnas[c].nombre, x.toString(), y.toString());
    }
  return {};
}

/// A random problem for the loads: few part and machine codes (some sharing
/// a start, one with an accent), phase numbers that repeat, and empty values
/// here and there.
QStringList CargasAleatorias(quint32 semilla) {
  // A fixed seed gives the same statements on every run.
  QRandomGenerator g(semilla);
  const QStringList piezas = {"A", "AB", "B", "b", "Ñu", "A1"};
  const QStringList maquinas = {"M1", "M2", "M10", "m1"};
  // About one value in twelve becomes NULL.
  const auto o = [&](const QString& valor) { return g.bounded(12) == 0 ? QStringLiteral("NULL") : valor; };
  // n/7 for n from 0 to 999, written with 17 significant digits so the double is read back
  // unchanged.
  const auto numero = [&] { return QString::number(g.bounded(1000) / 7.0, 'g', 17); };
  QStringList s;
  // Forty routing rows with phases 0, 10, 20 or 30, so phase numbers repeat within a part.
  for (int i = 0; i < 40; ++i)
    s << QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) "
                        "VALUES (%1, %2, %3, %4, %5)")
             .arg(o(QLatin1Char('\'') + piezas[g.bounded(piezas.size())] + QLatin1Char('\'')),
                  o(QLatin1Char('\'') + maquinas[g.bounded(maquinas.size())] + QLatin1Char('\'')),
                  o(QString::number(g.bounded(4) * 10)), o(numero()), o(numero()));
  // Sixty orders with lots from 1 to 99, for random parts.
  for (int i = 0; i < 60; ++i)
    s << QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) VALUES (%1, %2, %3, 0)")
             .arg(o(QLatin1Char('\'') + piezas[g.bounded(piezas.size())] + QLatin1Char('\'')),
                  o(QString::number(g.bounded(1, 100))), o(QString::number(Ms(8, g.bounded(600)))));
  return s;
}

}  // namespace

class TestConsultas : public QObject {
  Q_OBJECT

 private slots:
  void cargasDelEjemplo_data();
  void cargasDelEjemplo();
  void cargaTotalDelEjemplo();
  void cargasComoLasConsultas_data();
  void cargasComoLasConsultas();
  void tablasComoLasLeeQt();
  void resultadosDelCalculo_data();
  void resultadosDelCalculo();
  void eventosSinProcesar();
  void faseSiguienteEnLaMismaMaquina();
  void tablasVacias_data();
  void tablasVacias();
  void pedidoDePiezaSinHojaDeRuta();
  void fasesRepetidas();
  void siguienteFase_data();
  void siguienteFase();
  void primeraFaseDesempataPorPedido();
  void ordenarEventos_data();
  void ordenarEventos();
  void errores();
};

// Cells of a row are joined with "|". Load is preparation plus lot times unit time: part A phase 1
// on M1 gives 10 + 5 × 1 = 15, phase 2 gives 0 + 5 × 2 = 10, so A totals 25 and M1 totals 15 + 15
// = 30.
void TestConsultas::cargasDelEjemplo_data() {
  QTest::addColumn<QString>("consulta");
  QTest::addColumn<QStringList>("columnas");
  QTest::addColumn<QStringList>("filas");
  QTest::newRow("QCarga") << "QCarga" << QStringList{"CodPieza", "Fase", "CodMaquina", "Carga"}
                          << QStringList{"A|1|M1|15", "A|2|M2|10", "B|1|M1|15", "B|2|M2|5"};
  QTest::newRow("QCargaPorPieza") << "QCargaPorPieza" << QStringList{"CodPieza", "Carga"}
                                  << QStringList{"A|25", "B|20"};
  QTest::newRow("QCargaMaq") << "QCargaMaq" << QStringList{"CodMaquina", "CodPieza", "Fase", "Carga"}
                             << QStringList{"M1|A|1|15", "M1|B|1|15", "M2|A|2|10", "M2|B|2|5"};
  QTest::newRow("QCargaMaqPorMaq") << "QCargaMaqPorMaq" << QStringList{"CodMaquina", "Carga"}
                                   << QStringList{"M1|30", "M2|15"};
  QTest::newRow("QCarga, columnas ocultas")
      << "QCarga" << QStringList{"Lote", "FechaPedido", "TPreparacion", "TUnitario"}
      << QStringList{"5|08:00|10|1", "5|08:00|0|2", "5|08:00|5|2", "5|08:00|0|1"};
  QTest::newRow("QCargaPorPiPe") << "QCargaPorPiPe" << QStringList{"CodPieza", "IdPedido", "Carga"}
                                 << QStringList{"A|1|25", "B|2|20"};
  QTest::newRow("QNOpPorPedido") << "QNOpPorPedido" << QStringList{"IdPedido", "NFases"}
                                 << QStringList{"1|2", "2|2"};
  QTest::newRow("QPrimeraFase") << "QPrimeraFase"
                                << QStringList{"FechaPedido", "CodPieza", "MFase", "IdPedido"}
                                << QStringList{"08:00|A|1|1", "08:00|B|1|2"};
  QTest::newRow("QNMaq") << "QNMaq" << QStringList{"NMaq"} << QStringList{"2"};
}

void TestConsultas::cargasDelEjemplo() {
  QFETCH(QString, consulta);
  QFETCH(QStringList, columnas);
  QFETCH(QStringList, filas);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  ResultadoConsulta r;
  QVERIFY2(Consultas::Ejecutar(consulta, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, columnas), filas);
}

// The total load is the sum over parts: 25 + 20 = 45.
void TestConsultas::cargaTotalDelEjemplo() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  ResultadoCargas cargas;
  QVERIFY2(Cargas::Recalcular(&cargas, &error), qPrintable(error));
  QCOMPARE(cargas.cargaTotal, 45.0);
  QCOMPARE(cargas.carga.filas.size(), 4);
  QCOMPARE(cargas.cargaPorPieza.filas.size(), 2);
  QCOMPARE(cargas.cargaMaq.filas.size(), 4);
  QCOMPARE(cargas.cargaMaqPorMaq.filas.size(), 2);
}

void TestConsultas::cargasComoLasConsultas_data() {
  // The loads per order and phase are worked out without the queries; they
  // must be the queries' rows exactly.
  QTest::addColumn<quint64>("semillaGenerada");  // 0: no generated problem first
  QTest::addColumn<QStringList>("problema");
  QTest::newRow("ejemplo") << quint64{0} << prueba::EjemploEnSql();
  // Null part, machine, phase, lot or times; a fractional lot; an order for part Z with no
  // routing; and 1e308 times a lot of 10, which overflows a double.
  QTest::newRow("fases repetidas, vacíos y desbordes")
      << quint64{0}
      << QStringList{
             QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) VALUES "
                            "('P', 'M2', 20, 1.5, 0.1), ('P', 'M1', 10, 2, 0.3), ('P', NULL, 20, 0, 0.7), "
                            "('P', 'M1', NULL, 4, 1), ('Q', 'M2', 10, NULL, 1), ('Q', 'M1', 20, 3, NULL), "
                            "('R', 'M1', 10, -1e999, 1e308), ('R', 'M2', 20, 1, 1e308), (NULL, 'M1', 10, 1, 1)"),
             QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) VALUES "
                            "('Q', 3, 3888028800000, 0), ('P', 7, NULL, 0), ('Z', 1, 0, 0), ('P', NULL, 5, 0), "
                            "(NULL, 1, 0, 0), ('R', 10, 1, 0), ('P', 0.1, 2, 0)")};
  // Three random problems, each from its own seed.
  for (const quint32 semilla : {1u, 2u, 3u})
    QTest::newRow(qPrintable(QStringLiteral("aleatorio %1").arg(semilla))) << quint64{0} << CargasAleatorias(semilla);
  // The program's own generators: more machines than the routings use, so
  // that some have no load, and then every third routing row twice, so that
  // a part has two rows with one phase number.
  QTest::newRow("generado, máquinas vacías y fases repetidas")
      << quint64{7}
      << QStringList{QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) "
                                    "SELECT CodPieza, CodMaquina, Fase, TPreparacion + 1, TUnitario "
                                    "FROM HoraRuta WHERE IdHR % 3 = 0")};
  // A text where a number belongs: SQL converts it on its own terms, and the
  // queries themselves are run.
  QTest::newRow("texto en un número")
      << quint64{0}
      << (prueba::EjemploEnSql() << QStringLiteral("UPDATE HoraRuta SET TUnitario = '2x' WHERE IdHR = 2"));
}

// A seed other than 0 first fills the tables with the program's generators, before the row's
// statements run.
void TestConsultas::cargasComoLasConsultas() {
  QFETCH(quint64, semillaGenerada);
  QFETCH(QStringList, problema);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  if (semillaGenerada != 0) {
    FuenteAleatoria azar(semillaGenerada);
    ParametrosPedidos pedidos;
    pedidos.desde = 45000.0 + 8.0 / 24.0;
    pedidos.hasta = 45003.0;
    pedidos.probPedido = 80;
    QVERIFY2(GeneradorMaquinas::Generar(ParametrosMaquinas{20, 2}, &error) &&
                 GeneradorPiezas::Generar(ParametrosPiezas{10}, azar, &error) &&
                 GeneradorHojaRuta::Generar(ParametrosHojaRuta{1, 2}, azar, &error) &&
                 GeneradorPedidos::Generar(pedidos, azar, &error) && GeneradorPedidos::Generar(pedidos, azar, &error),
             qPrintable(error));
  }
  QVERIFY2(prueba::Ejecuta(problema, &error), qPrintable(error));
  // Checks that the generated problem really has a machine without load and a part with a repeated
  // phase, so the row tests what its name says.
  if (semillaGenerada != 0) {
    QVERIFY(prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM Maquinas WHERE CodMaquina NOT IN "
                                         "(SELECT CodMaquina FROM HoraRuta)")).toInt() > 0);
    QVERIFY(prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM HoraRuta a JOIN HoraRuta b ON a.CodPieza = b.CodPieza "
                                         "AND a.Fase = b.Fase AND a.IdHR < b.IdHR")).toInt() > 0);
  }
  ResultadoCargas cargas;
  QVERIFY2(Cargas::Recalcular(&cargas, &error), qPrintable(error));
  // Each load worked out by Cargas must match the query of the same name, cell for cell.
  for (const auto& [consulta, calculada] : {std::pair{Consulta::QCarga, &cargas.carga},
                                           std::pair{Consulta::QCargaMaq, &cargas.cargaMaq},
                                           std::pair{Consulta::QCargaPorPieza, &cargas.cargaPorPieza},
                                           std::pair{Consulta::QCargaMaqPorMaq, &cargas.cargaMaqPorMaq}}) {
    ResultadoConsulta r;
    QVERIFY2(Consultas::Ejecutar(consulta, &r, &error), qPrintable(error));
    // At least one row, so an empty result cannot match by accident.
    QVERIFY(!r.filas.isEmpty());
    const QString d = Diferencia(*calculada, r);
    QVERIFY2(d.isEmpty(), qPrintable(Consultas::Definicion(consulta).nombre + QStringLiteral(": ") + d));
  }
}

// Whole tables are read straight from SQLite; every value must be the one
// a read through QSqlQuery gives, whatever SQLite holds in the column: a
// text where a number belongs, a number in a text column, bytes, a text
// that is not UTF-8 or holds a zero byte, nulls.
void TestConsultas::tablasComoLasLeeQt() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  // Values that don't fit their columns: text in numbers, numbers in text, bytes, text that is not
  // UTF-8 or holds a zero byte, and nulls.
  QVERIFY2(prueba::Ejecuta(
               {QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) VALUES "
                               "('Ñu', 2.5, 3888028800000, NULL), (7, '2,5', 1.5, 'mañana'), "
                               "(X'00FF41', X'01', -1, 9e18), (CAST(X'C328' AS TEXT), 1e308, NULL, 0), "
                               "(NULL, NULL, '12', X''), (CAST(X'410042' AS TEXT), 1, 2, 3)"),
                QStringLiteral("INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) "
                               "VALUES (0, 1, 1, 10, 1, 1, 1), (1.5, 'x', NULL, 2.7, 3, 0, 2), "
                               "('7', 2, 3, 4, 5, 'sí', NULL), (NULL, NULL, NULL, NULL, NULL, 2.5, X'02')")},
               &error),
           qPrintable(error));
  for (const QString& tabla : {QStringLiteral("Pedidos"), QStringLiteral("Eventos")}) {
    ResultadoConsulta leida;
    QVERIFY2(LecturaTablas::LeerTabla(tabla, &leida, &error), qPrintable(error));
    const DefinicionTabla* def = Esquema::Tabla(tabla);
    QVERIFY(def);
    ResultadoConsulta esperada;
    esperada.columnas = def->columnas;
    QSqlQuery q(BaseDatos::Conexion());
    QVERIFY(q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(tabla)));
    while (q.next()) {
      QVariantList fila;
      // The expected row passes each column through ValorLeido with that column's type.
      for (int c = 0; c < def->columnas.size(); ++c) fila << Consultas::ValorLeido(def->columnas[c].tipo, q.value(c));
      esperada.filas.append(fila);
    }
    // Six orders and four events were inserted.
    QCOMPARE(leida.filas.size(), tabla == QLatin1String("Pedidos") ? 6 : 4);
    const QString d = Diferencia(leida, esperada);
    QVERIFY2(d.isEmpty(), qPrintable(tabla + QStringLiteral(": ") + d));
  }
  // A table the file lacks says which one.
  QCOMPARE(prueba::Sql(QStringLiteral("DROP TABLE RegPedBuf")), QString());
  ResultadoConsulta nada;
  QVERIFY(!LecturaTablas::LeerTabla(QStringLiteral("RegPedBuf"), &nada, &error));
  QVERIFY2(error.startsWith(QStringLiteral("No se puede leer la tabla RegPedBuf: ")), qPrintable(error));
}

// The example after its calculation has been loaded.
void TestConsultas::resultadosDelCalculo_data() {
  QTest::addColumn<QString>("consulta");
  QTest::addColumn<QStringList>("columnas");
  QTest::addColumn<QStringList>("filas");
  QTest::newRow("QMinEv") << "QMinEv" << QStringList{"MinE"} << QStringList{"08:00"};
  QTest::newRow("QMaxEv") << "QMaxEv" << QStringList{"MaxE"} << QStringList{"08:35"};
  // With every event processed, the minimum unprocessed time is null.
  QTest::newRow("QMinTEvento, todo procesado") << "QMinTEvento" << QStringList{"MinTE"} << QStringList{"null"};
  QTest::newRow("QAdelanto") << "QAdelanto"
                             << QStringList{"NPieza", "CodPieza", "IdPedido", "FechaFin", "FechaEntrega"}
                             << QStringList{"1|A|1|08:25|+1d 00:00", "2|B|2|08:35|+2d 00:00"};
  QTest::newRow("QEventosProgTareas")
      << "QEventosProgTareas"
      << QStringList{"NMaq", "CodMaquina", "CodPieza", "Evento", "TEvento", "ColorGantt", "IdPedido"}
      << QStringList{"1|M1|A|2|08:00|255|1",   "1|M1|A|3|08:15|255|1",   "1|M1|B|2|08:15|65280|2",
                     "1|M1|B|3|08:30|65280|2", "2|M2|A|2|08:15|255|1",   "2|M2|A|3|08:25|255|1",
                     "2|M2|B|2|08:30|65280|2", "2|M2|B|3|08:35|65280|2"};
  QTest::newRow("QTiempoEspera")
      << "QTiempoEspera"
      << QStringList{"NPieza", "CodPieza", "NMaq", "CodMaquina", "Evento", "TEvento", "ColorGantt", "IdPedido"}
      << QStringList{"1|A|1|M1|1|08:00|255|1",   "1|A|1|M1|2|08:00|255|1",   "1|A|2|M2|1|08:15|255|1",
                     "1|A|2|M2|2|08:15|255|1",   "2|B|1|M1|1|08:00|65280|2", "2|B|1|M1|2|08:15|65280|2",
                     "2|B|2|M2|1|08:30|65280|2", "2|B|2|M2|2|08:30|65280|2"};
  QTest::newRow("QRegPedBuf") << "QRegPedBuf" << QStringList{"NMaq", "CodMaquina", "Fecha", "MinNPed"}
                              << QStringList{"1|M1|08:00|1", "1|M1|08:15|0", "2|M2|08:15|0", "2|M2|08:30|0"};
  QTest::newRow("QEventos") << "QEventos"
                            << QStringList{"IdEvento", "TEvento", "CodPieza", "CodMaquina", "Fase", "Evento",
                                           "Ejecutado"}
                            << QStringList{"1|08:00|A|M1|1|1|true",  "2|08:00|B|M1|1|1|true",
                                           "3|08:00|A|M1|1|2|true",  "4|08:15|A|M1|1|3|true",
                                           "5|08:15|A|M2|2|1|true",  "6|08:15|B|M1|1|2|true",
                                           "7|08:15|A|M2|2|2|true",  "8|08:30|B|M1|1|3|true",
                                           "9|08:25|A|M2|2|3|true",  "10|08:30|B|M2|2|1|true",
                                           "11|08:30|B|M2|2|2|true", "12|08:35|B|M2|2|3|true"};
}

// Each row runs one query on the calculated example and compares the chosen columns.
void TestConsultas::resultadosDelCalculo() {
  QFETCH(QString, consulta);
  QFETCH(QStringList, columnas);
  QFETCH(QStringList, filas);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql() + prueba::CalculoDelEjemplo(), &error), qPrintable(error));
  ResultadoConsulta r;
  QVERIFY2(Consultas::Ejecutar(consulta, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, columnas), filas);
}

void TestConsultas::eventosSinProcesar() {
  // After a calculation up to a date the last end event is still waiting:
  // it is the next instant, and its order's finish is its last processed end.
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql() + prueba::CalculoDelEjemplo(), &error), qPrintable(error));
  // Event 12, the end of B on M2 at 08:35, is marked as not processed.
  QCOMPARE(prueba::Sql(QStringLiteral("UPDATE Eventos SET Ejecutado = 0 WHERE IdEvento = 12")), QString());
  double minimo = 0;
  QVERIFY2(Consultas::ValorUnico(Consulta::QMinTEvento, &minimo, &error), qPrintable(error));
  QCOMPARE(prueba::Hora(minimo), QStringLiteral("08:35"));
  ResultadoConsulta r;
  QVERIFY2(Consultas::Ejecutar(Consulta::QAdelanto, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"IdPedido", "FechaFin"}), (QStringList{"1|08:25", "2|08:30"}));
}

void TestConsultas::faseSiguienteEnLaMismaMaquina() {
  // Phase 2 of the order starts on M1 at the instant phase 1 ends there: at
  // equal times the end, created first, must come before the next start.
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QStringList s = {QStringLiteral("INSERT INTO Maquinas (CodMaquina, NMaq) VALUES ('M1', 1)"),
                   QStringLiteral("INSERT INTO Piezas (CodPieza, NPieza, ColorGantt) VALUES ('A', 1, 0)")};
  // Each entry: event id, minutes after 08:00, phase, event kind.
  const int eventos[][4] = {{1, 0, 1, 1}, {2, 0, 1, 2}, {3, 10, 1, 3}, {4, 10, 2, 1}, {5, 10, 2, 2}, {6, 20, 2, 3}};
  for (const auto& e : eventos)
    s << QStringLiteral("INSERT INTO Eventos (IdEvento, TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) "
                        "VALUES (%1, %2, 1, 1, %3, %4, 1, 1)")
             .arg(e[0])
             .arg(Ms(8, e[1]))
             .arg(e[2])
             .arg(e[3]);
  QVERIFY2(prueba::Ejecuta(s, &error), qPrintable(error));
  ResultadoConsulta r;
  QVERIFY2(Consultas::Ejecutar(Consulta::QEventosProgTareas, &r, &error), qPrintable(error));
  // Only kinds 2 and 3 appear; at 08:10 the end of phase 1 (id 3) comes before the start of phase
  // 2 (id 5).
  QCOMPARE(prueba::Filas(r, {"Evento", "TEvento"}), (QStringList{"2|08:00", "3|08:10", "2|08:10", "3|08:20"}));
}

// On empty tables QNMaq gives one row with 0, the minimum and maximum queries give one null row,
// and every other query gives no rows.
void TestConsultas::tablasVacias_data() {
  QTest::addColumn<QString>("consulta");
  QTest::addColumn<QStringList>("filas");  // of the first column
  for (const auto& d : Consultas::Todas()) {
    QStringList filas;
    if (d.nombre == QLatin1String("QNMaq"))
      filas = {"0"};
    else if (d.nombre == QLatin1String("QMinTEvento") || d.nombre == QLatin1String("QMinEv") ||
             d.nombre == QLatin1String("QMaxEv"))
      filas = {"null"};
    QTest::newRow(qPrintable(d.nombre)) << d.nombre << filas;
  }
}

// Every parameter is given 0, so each query runs however many parameters it needs.
void TestConsultas::tablasVacias() {
  QFETCH(QString, consulta);
  QFETCH(QStringList, filas);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  const auto* d = Consultas::Buscar(consulta);
  QVERIFY(d);
  QVariantMap parametros;
  for (const auto& p : d->parametros) parametros.insert(p, 0);
  ResultadoConsulta r;
  QString error;
  QVERIFY2(Consultas::Ejecutar(consulta, &r, &error, parametros), qPrintable(error));
  QCOMPARE(r.columnas.size(), d->columnas.size());
  QCOMPARE(prueba::Filas(r, {d->columnas.first().nombre}), filas);
  // Where a row exists, ValorUnico reads a null as 0, and QNMaq's count is 0 as well.
  if (!filas.isEmpty()) {
    double valor = -1;
    QVERIFY2(Consultas::ValorUnico(d->id, &valor, &error), qPrintable(error));
    QCOMPARE(valor, 0.0);
  }
}

void TestConsultas::pedidoDePiezaSinHojaDeRuta() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  // Order 3 is for part C, which has no routing; it comes first by date.
  QVERIFY(prueba::Ejecuta({QStringLiteral("INSERT INTO Piezas (CodPieza) VALUES ('C')"),
                           QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido) VALUES ('C', 9, %1)")
                               .arg(Ms(7, 0))},
                          &error));
  // Part C's order 3 appears in none of these results.
  const struct {
    Consulta consulta;
    const char* columna;
    QStringList esperado;
  } casos[] = {
      {Consulta::QPrimeraFase, "IdPedido", {"1", "2"}},     {Consulta::QCargaPorPiPe, "IdPedido", {"1", "2"}},
      {Consulta::QNOpPorPedido, "IdPedido", {"1", "2"}},    {Consulta::QCarga, "CodPieza", {"A", "A", "B", "B"}},
      {Consulta::QCargaPorPieza, "CodPieza", {"A", "B"}},
  };
  for (const auto& c : casos) {
    ResultadoConsulta r;
    QVERIFY2(Consultas::Ejecutar(c.consulta, &r, &error), qPrintable(error));
    QCOMPARE(prueba::Filas(r, {QString::fromLatin1(c.columna)}), c.esperado);
  }
}

// A second phase 1 for A on M2 loads 1 + 5 × 1 = 6, so M2 rises from 15 to 21 and order 1 counts
// three phases.
void TestConsultas::fasesRepetidas() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  // A second phase 1 for part A, on M2.
  QCOMPARE(prueba::Sql(QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, "
                                      "TUnitario) VALUES ('A', 'M2', 1, 1, 1)")),
           QString());
  ResultadoConsulta r;
  QVERIFY2(Consultas::Ejecutar(Consulta::QCarga, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"CodPieza", "Fase", "CodMaquina", "Carga"}),
           (QStringList{"A|1|M1|15", "A|1|M2|6", "A|2|M2|10", "B|1|M1|15", "B|2|M2|5"}));
  QVERIFY2(Consultas::Ejecutar(Consulta::QNOpPorPedido, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"IdPedido", "NFases"}), (QStringList{"1|3", "2|2"}));
  QVERIFY2(Consultas::Ejecutar(Consulta::QCargaMaqPorMaq, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"CodMaquina", "Carga"}), (QStringList{"M1|30", "M2|21"}));
  // Both phase 1 rows come back as the next phase after 0.
  QVERIFY2(Consultas::Ejecutar(Consulta::QSiguienteFase, &r, &error,
                               {{"PFase", 0}, {"PCodPieza", "A"}, {"PIdPedido", 1}}),
           qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"Fase", "CodMaquina"}), (QStringList{"1|M1", "1|M2", "2|M2"}));
}

// Phases strictly after the given number, in ascending order, for the part of that order only; the
// part code matches in exact case.
void TestConsultas::siguienteFase_data() {
  QTest::addColumn<int>("fase");
  QTest::addColumn<QString>("pieza");
  QTest::addColumn<int>("pedido");
  QTest::addColumn<QStringList>("filas");
  QTest::newRow("antes de la primera") << 0 << "P" << 1 << QStringList{"10|M1", "20|M2", "35|M1"};
  QTest::newRow("entre fases no consecutivas") << 10 << "P" << 1 << QStringList{"20|M2", "35|M1"};
  // 21 lies between 20 and 35, so only 35 follows.
  QTest::newRow("número que no está en la ruta") << 21 << "P" << 1 << QStringList{"35|M1"};
  QTest::newRow("última fase") << 35 << "P" << 1 << QStringList{};
  QTest::newRow("pedido de otra pieza") << 0 << "P" << 2 << QStringList{};
  QTest::newRow("código con otra caja") << 0 << "p" << 1 << QStringList{};
  // The quote reaches the query as a parameter value, not as SQL text.
  QTest::newRow("pieza con comilla") << 0 << "Q'1" << 2 << QStringList{"5|M2"};
}

void TestConsultas::siguienteFase() {
  QFETCH(int, fase);
  QFETCH(QString, pieza);
  QFETCH(int, pedido);
  QFETCH(QStringList, filas);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  // Phases are inserted out of order, so the order in the result must come from the query; orders
  // get ids 1 for P and 2 for Q'1.
  QVERIFY2(prueba::Ejecuta({QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase) VALUES "
                                           "('P', 'M1', 35), ('P', 'M2', 20), ('P', 'M1', 10), ('Q''1', 'M2', 5)"),
                            QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote) VALUES ('P', 1), ('Q''1', 1)")},
                           &error),
           qPrintable(error));
  ResultadoConsulta r;
  QVERIFY2(Consultas::Ejecutar(Consulta::QSiguienteFase, &r, &error,
                               {{"PFase", fase}, {"PCodPieza", pieza}, {"PIdPedido", pedido}}),
           qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"Fase", "CodMaquina"}), filas);
}

// Rows sort by release time, then by order id, never by part; MFase is the lowest phase: Z has 30
// and 20, so 20.
void TestConsultas::primeraFaseDesempataPorPedido() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  // Orders 1 to 4; 1, 2 and 4 share a release time, 3 is released earlier.
  // Part Z sorts after A but its order was entered first.
  QVERIFY2(prueba::Ejecuta({QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase) VALUES "
                                           "('Z', 'M1', 30), ('Z', 'M2', 20), ('A', 'M1', 5)"),
                            QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido) VALUES "
                                           "('Z', 1, %1), ('A', 1, %1), ('A', 1, %2), ('Z', 1, %1)")
                                .arg(Ms(9, 0))
                                .arg(Ms(8, 0))},
                           &error),
           qPrintable(error));
  ResultadoConsulta r;
  QVERIFY2(Consultas::Ejecutar(Consulta::QPrimeraFase, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"FechaPedido", "CodPieza", "MFase", "IdPedido"}),
           (QStringList{"08:00|A|5|3", "09:00|Z|20|1", "09:00|A|5|2", "09:00|Z|20|4"}));
}

// Labels 1 to 14 name a column and a direction; 0 and 15 give no clause and the events come in id
// order.
void TestConsultas::ordenarEventos_data() {
  QTest::addColumn<int>("etiqueta");
  QTest::addColumn<QString>("clausula");
  QTest::addColumn<QStringList>("ids");
  // Fixture events (id: time, part, machine, phase, kind, processed):
  // 1: 08:30 B M1 2 1 yes; 2: 08:10 A M2 1 3 no; 3: 08:10 B M2 1 2 yes;
  // 4: 08:20 A M1 2 1 no; 5 names machine 9, which does not exist.
  QTest::newRow("sin orden") << 0 << "" << QStringList{"1", "2", "3", "4"};
  QTest::newRow("1") << 1 << "IdEvento" << QStringList{"1", "2", "3", "4"};
  QTest::newRow("2") << 2 << "IdEvento DESC" << QStringList{"4", "3", "2", "1"};
  QTest::newRow("3") << 3 << "TEvento" << QStringList{"2", "3", "4", "1"};
  QTest::newRow("4") << 4 << "TEvento DESC" << QStringList{"1", "4", "2", "3"};
  // Ties keep ascending id even in descending rows: on CodMaquina DESC, 2 and 3 on M2 come before
  // 1 and 4 on M1.
  QTest::newRow("5") << 5 << "CodPieza" << QStringList{"2", "4", "1", "3"};
  QTest::newRow("6") << 6 << "CodPieza DESC" << QStringList{"1", "3", "2", "4"};
  QTest::newRow("7") << 7 << "CodMaquina" << QStringList{"1", "4", "2", "3"};
  QTest::newRow("8") << 8 << "CodMaquina DESC" << QStringList{"2", "3", "1", "4"};
  QTest::newRow("9") << 9 << "Fase" << QStringList{"2", "3", "1", "4"};
  QTest::newRow("10") << 10 << "Fase DESC" << QStringList{"1", "4", "2", "3"};
  QTest::newRow("11") << 11 << "Evento" << QStringList{"1", "4", "3", "2"};
  QTest::newRow("12") << 12 << "Evento DESC" << QStringList{"2", "3", "1", "4"};
  QTest::newRow("13") << 13 << "Ejecutado" << QStringList{"2", "4", "1", "3"};
  QTest::newRow("14") << 14 << "Ejecutado DESC" << QStringList{"1", "3", "2", "4"};
  QTest::newRow("fuera de la tabla") << 15 << "" << QStringList{"1", "2", "3", "4"};
}

void TestConsultas::ordenarEventos() {
  QFETCH(int, etiqueta);
  QFETCH(QString, clausula);
  QFETCH(QStringList, ids);
  QCOMPARE(Consultas::ClausulaOrdenEventos(etiqueta), clausula);
  const QString texto = Consultas::OrdenarEventos(etiqueta);
  if (!clausula.isEmpty()) {
    // The clause follows a carriage return, and the whole text must hold no line feed.
    QVERIFY(texto.contains(QStringLiteral("\rORDER BY ") + clausula));
    QVERIFY(!texto.contains(QLatin1Char('\n')));
  }
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(
      prueba::Ejecuta(
          {QStringLiteral("INSERT INTO Maquinas (CodMaquina, NMaq) VALUES ('M1', 1), ('M2', 2)"),
           QStringLiteral("INSERT INTO Piezas (CodPieza, NPieza) VALUES ('A', 1), ('B', 2)"),
           QStringLiteral("INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) VALUES "
                          "(%1, 2, 1, 2, 1, 1, 1), (%2, 1, 2, 1, 3, 0, 1), (%2, 2, 2, 1, 2, 1, 2), "
                          "(%3, 1, 1, 2, 1, 0, 2), (%2, 1, 9, 1, 1, 0, 3)")
               .arg(Ms(8, 30))
               .arg(Ms(8, 10))
               .arg(Ms(8, 20))},
          &error),
      qPrintable(error));
  ResultadoConsulta r;
  QVERIFY2(Consultas::EjecutarEventos(etiqueta, &r, &error), qPrintable(error));
  QCOMPARE(prueba::Filas(r, {"IdEvento"}), ids);
}

// Without an open database the message is exact; then an unknown name and a missing parameter are
// named in the error, and names match in any case.
void TestConsultas::errores() {
  ResultadoConsulta r;
  QString error;
  QVERIFY(!Consultas::Ejecutar(Consulta::QCarga, &r, &error));
  QCOMPARE(error, QStringLiteral("No hay ninguna base de datos abierta."));

  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QVERIFY(!Consultas::Ejecutar(QStringLiteral("QNoExiste"), &r, &error));
  QVERIFY(error.contains(QStringLiteral("QNoExiste")));
  QVERIFY(!Consultas::Ejecutar(Consulta::QSiguienteFase, &r, &error, {{"PFase", 1}, {"PCodPieza", "A"}}));
  QVERIFY2(error.contains(QStringLiteral("PIdPedido")), qPrintable(error));
  QVERIFY2(Consultas::Ejecutar(QStringLiteral("qcargamaqpormaq"), &r, &error), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestConsultas)
#include "tst_consultas.moc"
