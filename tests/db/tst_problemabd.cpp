// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the problem tables in table order and replacing them at once.
#include <QTest>

#include <cmath>
#include <limits>

#include "BaseDatosPrueba.h"
#include "SentenciasPrueba.h"
#include "db/ProblemaBD.h"
#include "vorsel/engine/Tiempo.h"

using namespace vorsel;

namespace {

// Covers each kind of field value: NULLs as invalid QVariants, an empty description, a non-ASCII
// one, negative and fractional numbers, a value as small as 1e-5, and an order for part Z, which
// has no row in piezas. A replace-then-read round trip has to keep all of them.
DatosProblema Ejemplo() {
  DatosProblema d;
  d.maquinas = {{"M2", "Fresa", 2}, {"M1", "Torno con ñ", QVariant()}, {"M0", QString(), -1}};
  d.piezas = {{"B", "Brida", 65280}, {"A", QString(), QVariant()}};
  d.hojaRuta = {{"B", "M1", 10, 5.0, 2.0}, {"A", "M2", QVariant(), 0.125, QVariant()},
                {"A", "M1", 10, -1.5, 1e-5}};
  d.pedidos = {{"B", 5.0, 45000.25, 45001.0}, {"A", 2.5, QVariant(), QVariant()},
               {"Z", QVariant(), 0.0, -2.5}};
  return d;
}

/// Every field of the problem as one text per row, in order.
QStringList Texto(const DatosProblema& d) {
  // Numbers are printed with 17 significant digits, which is enough to tell any two doubles apart,
  // so any rounding on the way through the database changes the text. Invalid values print as
  // null, which keeps NULL apart from 0.
  auto v = [](const QVariant& x) {
    return x.isValid() ? QString::number(x.toDouble(), 'g', 17) : QStringLiteral("null");
  };
  QStringList t;
  // The prefixes M, P, H and O keep the tables apart in one list, and rows keep their vector
  // order, so a read that reorders rows fails the comparison.
  for (const auto& m : d.maquinas) t << QStringLiteral("M %1|%2|%3").arg(m.codMaquina, m.descripcion, v(m.idReglaSec));
  for (const auto& p : d.piezas) t << QStringLiteral("P %1|%2|%3").arg(p.codPieza, p.descripcion, v(p.colorGantt));
  for (const auto& h : d.hojaRuta)
    t << QStringLiteral("H %1|%2|%3|%4|%5").arg(h.codPieza, h.codMaquina, v(h.fase), v(h.tPreparacion), v(h.tUnitario));
  for (const auto& p : d.pedidos)
    t << QStringLiteral("O %1|%2|%3|%4").arg(p.codPieza, v(p.lote), v(p.fechaPedido), v(p.fechaEntrega));
  return t;
}

// Joins the row counts of all eight tables into one line, result tables included. A
// before-and-after comparison therefore also shows whether results were emptied.
QString Tablas() {
  QStringList t;
  for (const char* tabla : {"Maquinas", "Piezas", "HoraRuta", "Pedidos", "ReglasSec", "Eventos", "ProgTareas",
                            "RegPedBuf"})
    t << QStringLiteral("%1=%2").arg(QLatin1String(tabla))
             .arg(prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))).toInt());
  return t.join(QLatin1Char(' '));
}

}  // namespace

class TestProblemaBD : public QObject {
  Q_OBJECT

 private slots:
  void leeEnOrdenDeTabla();
  void reemplazarYLeer();
  void reemplazarVaciaResultados();
  void fechasAlMilisegundo_data();
  void fechasAlMilisegundo();
  void rechazaFilaMala_data();
  void rechazaFilaMala();
  void fallaAlEscribirNoCambiaNada_data();
  void fallaAlEscribirNoCambiaNada();
  void sinBaseDatos();
};

void TestProblemaBD::leeEnOrdenDeTabla() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  // Table order is the order of insertion, also after deletions in between.
  QVERIFY(prueba::Ejecuta({QStringLiteral("INSERT INTO Maquinas (CodMaquina) VALUES ('M3'), ('M1'), ('M2')"),
                           QStringLiteral("DELETE FROM Maquinas WHERE CodMaquina IN ('M1', 'M2')"),
                           QStringLiteral("INSERT INTO Maquinas (CodMaquina) VALUES ('M0'), ('M9')"),
                           QStringLiteral("INSERT INTO Piezas (CodPieza) VALUES ('Z'), ('A')"),
                           QStringLiteral("INSERT INTO HoraRuta (CodPieza, Fase) VALUES ('Z', 20), ('A', 10), ('Z', 10)"),
                           QStringLiteral("INSERT INTO Pedidos (CodPieza, FechaPedido) VALUES ('Z', %1), ('A', NULL)")
                               .arg(prueba::Ms(8, 0))},
                          nullptr));
  DatosProblema d;
  QString error;
  QVERIFY2(ProblemaBD::LeerDatosProblema(&d, &error), qPrintable(error));
  // The expected order is M3, M0, M9 and Z, A: rows come back in the order they were inserted, not
  // sorted by code, even after the rows in between were deleted. The order date comes back as a
  // day number with its fraction.
  QCOMPARE(Texto(d), (QStringList{"M M3||null", "M M0||null", "M M9||null", "P Z||null", "P A||null",
                                  "H Z||20|null|null", "H A||10|null|null", "H Z||10|null|null",
                                  "O Z|null|45000.333333333336|null", "O A|null|null|null"}));
}

void TestProblemaBD::reemplazarYLeer() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  // The tables already hold a problem, so any old row that survived the replacement would show up
  // in the read-back text.
  QVERIFY2(ProblemaBD::ReemplazarProblema(Ejemplo(), &error), qPrintable(error));
  DatosProblema leido;
  QVERIFY2(ProblemaBD::LeerDatosProblema(&leido, &error), qPrintable(error));
  QCOMPARE(Texto(leido), Texto(Ejemplo()));
  // New rows are not numbered yet, and keys go on from the old rows.
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT group_concat(NMaq) FROM Maquinas")).toString(), QStringLiteral("0,0,0"));
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT group_concat(NPieza) FROM Piezas")).toString(), QStringLiteral("0,0"));
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT MIN(IdHR) FROM HoraRuta")).toInt(), 5);
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT MIN(IdPedido) FROM Pedidos")).toInt(), 3);
}

void TestProblemaBD::reemplazarVaciaResultados() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta({QStringLiteral("INSERT INTO Eventos (Evento) VALUES (1)"),
                            QStringLiteral("INSERT INTO ProgTareas (NMaq) VALUES (1)"),
                            QStringLiteral("INSERT INTO RegPedBuf (NMaq) VALUES (1)")},
                           &error),
           qPrintable(error));
  // An empty DatosProblema clears Maquinas, Piezas, HoraRuta and Pedidos, and also Eventos and
  // ProgTareas. RegPedBuf keeps its row and ReglasSec keeps its count.
  QVERIFY2(ProblemaBD::ReemplazarProblema(DatosProblema{}, &error), qPrintable(error));
  QCOMPARE(Tablas(), QStringLiteral("Maquinas=0 Piezas=0 HoraRuta=0 Pedidos=0 ReglasSec=16 Eventos=0 "
                                    "ProgTareas=0 RegPedBuf=1"));
}

void TestProblemaBD::fechasAlMilisegundo_data() {
  QTest::addColumn<double>("dias");
  QTest::addColumn<qlonglong>("ms");
  // x / 2048 days is an exact half millisecond for odd x: ties go to even.
  QTest::newRow("empate hacia arriba") << 1.0 / 2048 << 42188LL;
  QTest::newRow("empate hacia abajo") << 3.0 / 2048 << 126562LL;
  // Negative ties are symmetric: -126562.5 goes to -126562, not down to -126563.
  QTest::newRow("empate negativo") << -3.0 / 2048 << -126562LL;
  // 45000 days are 3888000000000 ms; the 126562.5 ms tie on top of that is stored as
  // 3888000126562.
  QTest::newRow("empate en una fecha real") << 45000.0 + 3.0 / 2048 << 3888000126562LL;
  // A third of a day comes out as exactly 28800000 ms, even though 1/3 is not exact as a double.
  QTest::newRow("tercio de día") << 45000.0 + 1.0 / 3 << 3888028800000LL;
  // 0.49 ms past the day rounds down to the day itself, so only true half-millisecond ties go to
  // even.
  QTest::newRow("casi medio milisegundo") << 45000.0 + 0.49 / 86400000 << 3888000000000LL;
  QTest::newRow("cero") << 0.0 << 0LL;
}

void TestProblemaBD::fechasAlMilisegundo() {
  QFETCH(double, dias);
  QFETCH(qlonglong, ms);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  DatosProblema d;
  // Both dates get the same value, so the two columns check the same conversion.
  d.pedidos = {{"A", 1.0, dias, dias}};
  QString error;
  QVERIFY2(ProblemaBD::ReemplazarProblema(d, &error), qPrintable(error));
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT FechaPedido FROM Pedidos")).toLongLong(), ms);
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT FechaEntrega FROM Pedidos")).toLongLong(), ms);
  DatosProblema leido;
  QVERIFY2(ProblemaBD::LeerDatosProblema(&leido, &error), qPrintable(error));
  // Reading converts the stored milliseconds back to days. The result must equal both the
  // conversion of ms and the input rounded to the millisecond, so a write and read are exact up to
  // that rounding.
  QCOMPARE(leido.pedidos.first().fechaPedido.toDouble(), MilisegundosADias(ms));
  QCOMPARE(leido.pedidos.first().fechaPedido.toDouble(), RedondeaAlMilisegundo(dias));
}

void TestProblemaBD::rechazaFilaMala_data() {
  QTest::addColumn<QString>("campo");
  QTest::addColumn<QVariant>("valor");
  QTest::addColumn<QString>("mensaje");
  // Thirty-one characters is one over the maximum the message names.
  QTest::newRow("código de 31") << "CodMaquina" << QVariant(QString(31, QLatin1Char('x')))
                                << "Maquinas, fila 2, campo CodMaquina: el texto tiene 31 caracteres y el máximo es 30";
  QTest::newRow("descripción de 201") << "Descripcion" << QVariant(QString(201, QLatin1Char('d')))
                                      << "Piezas, fila 2, campo Descripcion: el texto tiene 201 caracteres";
  QTest::newRow("fase no numérica") << "Fase" << QVariant(QStringLiteral("diez"))
                                    << "HoraRuta, fila 2, campo Fase: «diez» no es un número entero válido";
  // 3000000000 is above 2147483647, the largest 32-bit signed integer.
  QTest::newRow("regla fuera de 32 bits") << "IdReglaSec" << QVariant(3000000000LL)
                                          << "Maquinas, fila 2, campo IdReglaSec";
  QTest::newRow("tiempo infinito") << "TUnitario" << QVariant(std::numeric_limits<double>::infinity())
                                   << "HoraRuta, fila 2, campo TUnitario";
  QTest::newRow("lote NaN") << "Lote" << QVariant(std::nan("")) << "Pedidos, fila 2, campo Lote";
  // 1e300 days is far more milliseconds than a 64-bit integer can hold.
  QTest::newRow("fecha enorme") << "FechaEntrega" << QVariant(1e300)
                                << "Pedidos, fila 2, campo FechaEntrega: la fecha";
}

void TestProblemaBD::rechazaFilaMala() {
  QFETCH(QString, campo);
  QFETCH(QVariant, valor);
  QFETCH(QString, mensaje);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  // An Eventos row is added so that the table comparison also proves a rejected replace leaves the
  // results in place.
  QCOMPARE(prueba::Sql(QStringLiteral("INSERT INTO Eventos (Evento) VALUES (1)")), QString());
  DatosProblema d = Ejemplo();
  // The bad value goes into the second row of its table.
  if (campo == QLatin1String("CodMaquina")) d.maquinas[1].codMaquina = valor.toString();
  if (campo == QLatin1String("IdReglaSec")) d.maquinas[1].idReglaSec = valor;
  if (campo == QLatin1String("Descripcion")) d.piezas[1].descripcion = valor.toString();
  if (campo == QLatin1String("Fase")) d.hojaRuta[1].fase = valor;
  if (campo == QLatin1String("TUnitario")) d.hojaRuta[1].tUnitario = valor;
  if (campo == QLatin1String("Lote")) d.pedidos[1].lote = valor;
  if (campo == QLatin1String("FechaEntrega")) d.pedidos[1].fechaEntrega = valor;
  const QString antes = Tablas();
  QVERIFY(!ProblemaBD::ReemplazarProblema(d, &error));
  // Only the start of the message is fixed, so it may go on with more detail.
  QVERIFY2(error.startsWith(mensaje), qPrintable(error));
  // All counts, results included, must be as they were, so nothing may stay deleted or written
  // when a row is rejected.
  QCOMPARE(Tablas(), antes);
}

void TestProblemaBD::fallaAlEscribirNoCambiaNada_data() {
  // Rows are written in blocks; a failure must still name its own row,
  // wherever it falls.
  QTest::addColumn<int>("pedidos");
  QTest::addColumn<int>("fallida");
  QTest::newRow("la última de tres") << 3 << 3;
  // The expected message must still give the exact row from 1 wherever the failing order falls
  // among the 150.
  QTest::newRow("la primera de un bloque entero") << 150 << 65;
  QTest::newRow("en medio del segundo bloque") << 150 << 100;
  QTest::newRow("en las filas que sobran tras los bloques") << 150 << 140;
}

void TestProblemaBD::fallaAlEscribirNoCambiaNada() {
  QFETCH(int, pedidos);
  QFETCH(int, fallida);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  QVERIFY(prueba::Ejecuta({QStringLiteral("INSERT INTO Eventos (Evento) VALUES (1)"),
                           QStringLiteral("INSERT INTO ProgTareas (NMaq) VALUES (1)"),
                           QStringLiteral("CREATE TRIGGER impide BEFORE INSERT ON Pedidos WHEN NEW.CodPieza = 'Z' "
                                          "BEGIN SELECT RAISE(ABORT, 'pedido rechazado'); END")},
                          &error));
  DatosProblema d = Ejemplo();
  while (d.pedidos.size() < pedidos) d.pedidos.append({"B", 1.0, 45000.0, 45001.0});
  // Ejemplo's third order is for Z, which the trigger rejects, so it is changed to B; the chosen
  // order is then the only one that fails.
  d.pedidos[2].codPieza = QStringLiteral("B");
  // fallida counts from 1, as the message does, hence the -1.
  d.pedidos[fallida - 1].codPieza = QStringLiteral("Z");
  DatosProblema antes;
  // Read before the call so that rows already written before the failing one would show as a
  // difference.
  QVERIFY(ProblemaBD::LeerDatosProblema(&antes, &error));
  const QString tablas = Tablas();
  QVERIFY(!ProblemaBD::ReemplazarProblema(d, &error));
  QVERIFY2(error.contains(QStringLiteral("pedido rechazado")), qPrintable(error));
  QVERIFY2(error.startsWith(QStringLiteral("Pedidos, fila %1:").arg(fallida)), qPrintable(error));
  DatosProblema despues;
  QVERIFY(ProblemaBD::LeerDatosProblema(&despues, &error));
  QCOMPARE(Texto(despues), Texto(antes));
  QCOMPARE(Tablas(), tablas);
}

void TestProblemaBD::sinBaseDatos() {
  DatosProblema d;
  QString error;
  // No database is opened in this test.
  QVERIFY(!ProblemaBD::LeerDatosProblema(&d, &error));
  QCOMPARE(error, QStringLiteral("No hay ninguna base de datos abierta."));
  QVERIFY(!ProblemaBD::ReemplazarProblema(Ejemplo(), &error));
  QCOMPARE(error, QStringLiteral("No hay ninguna base de datos abierta."));
}

QTEST_GUILESS_MAIN(TestProblemaBD)
#include "tst_problemabd.moc"
