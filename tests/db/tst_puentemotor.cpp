// SPDX-License-Identifier: GPL-3.0-or-later
// The problem snapshot handed to the engine and the results stored back.
#include <QSqlRecord>
#include <QTest>

#include <cmath>

#include "BaseDatosPrueba.h"
#include "SentenciasPrueba.h"
#include "db/Consultas.h"
#include "db/PuenteMotor.h"

using namespace vorsel;

namespace {

/// Eventos and RegPedBuf as text, in table order.
QString Resultados() {
  QStringList t;
  // One query object serves both tables. Ordering by rowid gives insertion order, and every value
  // is compared as text, so keys, times in milliseconds and flags show as their stored numbers.
  QSqlQuery q(BaseDatos::Conexion());
  q.exec(QStringLiteral("SELECT IdEvento, TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido FROM Eventos "
                        "ORDER BY rowid"));
  while (q.next()) {
    QStringList c;
    for (int i = 0; i < 8; ++i) c << q.value(i).toString();
    t << QStringLiteral("E ") + c.join(QLatin1Char('|'));
  }
  q.exec(QStringLiteral("SELECT IdReg, NMaq, Fecha, NumPedidos FROM RegPedBuf ORDER BY rowid"));
  while (q.next()) {
    QStringList c;
    for (int i = 0; i < 4; ++i) c << q.value(i).toString();
    t << QStringLiteral("R ") + c.join(QLatin1Char('|'));
  }
  return t.join(QLatin1Char('\n'));
}

QString Numeracion() {
  // Builds one text such as Z1,A2 M91,M12,M53: each part and then each machine code is followed by
  // its number, in table order.
  return prueba::Valor(QStringLiteral("SELECT (SELECT group_concat(CodPieza || NPieza) FROM "
                                      "(SELECT * FROM Piezas ORDER BY rowid)) || ' ' || "
                                      "(SELECT group_concat(CodMaquina || NMaq) FROM "
                                      "(SELECT * FROM Maquinas ORDER BY rowid))"))
      .toString();
}

/// Two parts and three machines with stale numbers, and the results of an
/// earlier calculation (events 1 to 3, register rows 1 and 2).
bool CalculoAnterior() {
  // Deleting event 3 leaves the Eventos autoincrement counter at 3, even though the highest key
  // still in the table is 2.
  return prueba::Ejecuta(
      {QStringLiteral("INSERT INTO Piezas (CodPieza, NPieza) VALUES ('Z', 7), ('A', 7)"),
       QStringLiteral("INSERT INTO Maquinas (CodMaquina, NMaq) VALUES ('M9', 0), ('M1', 5), ('M5', 1)"),
       QStringLiteral("INSERT INTO Eventos (TEvento, Evento) VALUES (1, 1), (2, 2), (3, 3)"),
       QStringLiteral("INSERT INTO RegPedBuf (NMaq, Fecha, NumPedidos) VALUES (1, 1, 1), (1, 2, 0)"),
       QStringLiteral("DELETE FROM Eventos WHERE IdEvento = 3")},
      nullptr);
}

// Keys start at the given values and run on without gaps: three events and two register rows. The
// third event is half a day later and not executed, and nPieza and nMaq number two parts and three
// machines, as CalculoAnterior creates.
ResultadoCalculo Calculo(std::int64_t idEvento, std::int64_t idReg) {
  ResultadoCalculo r;
  r.nPieza = {1, 2};
  r.nMaq = {1, 2, 3};
  const double t = prueba::kDia + 3.0 / 2048;  // an exact half millisecond after 00:02:06.562
  r.eventos = {{idEvento, t, 2, 3, 10, kLlegada, true, 4}, {idEvento + 1, t, 2, 3, 10, kInicio, true, 4},
               {idEvento + 2, t + 0.5, 2, 3, 10, kFin, false, 4}};
  r.regPedBuf = {{idReg, 3, t, 1}, {idReg + 1, 3, t, 0}};
  return r;
}

}  // namespace

class TestPuenteMotor : public QObject {
  Q_OBJECT

 private slots:
  void leerProblema();
  void leerValoresDeOtraClase();
  void siguientesClaves();
  void contadorDeClaves_data();
  void contadorDeClaves();
  void escribirResultado();
  void problemaRechazadoNoEscribeNada();
  void fallaAlEscribirNoCambiaNada_data();
  void fallaAlEscribirNoCambiaNada();
  void muchosEventos();
};

void TestPuenteMotor::leerProblema() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(prueba::EjemploEnSql(), &error), qPrintable(error));
  // Adds a machine with no code or rule and an order for a part with no row in Piezas. HoraRuta
  // row 1 is replaced by a new row, which gets key 5.
  QVERIFY(prueba::Ejecuta({QStringLiteral("INSERT INTO Maquinas (CodMaquina, IdReglaSec) VALUES (NULL, NULL)"),
                           QStringLiteral("INSERT INTO Pedidos (CodPieza) VALUES ('C')"),
                           QStringLiteral("DELETE FROM HoraRuta WHERE IdHR = 1"),
                           QStringLiteral("INSERT INTO HoraRuta (CodPieza, Fase) VALUES ('A', 1)")},
                          &error));
  Problema p;
  QVERIFY2(PuenteMotor::LeerProblema(&p, &error), qPrintable(error));
  QCOMPARE(p.piezas.size(), 2u);
  QCOMPARE(p.piezas[1].codPieza, std::optional<std::string>("B"));
  QCOMPARE(p.maquinas.size(), 3u);
  QCOMPARE(p.maquinas[0].codMaquina, std::optional<std::string>("M1"));
  QCOMPARE(p.maquinas[0].idReglaSec, std::optional<std::int32_t>(2));
  // NULL columns read as empty optionals, not as empty text or zero.
  QVERIFY(!p.maquinas[2].codMaquina && !p.maquinas[2].idReglaSec);
  QCOMPARE(p.hojaRuta.size(), 4u);
  // Route rows come in key order, so after deleting 1 the first row is 2 and the new row, key 5,
  // is the last.
  QCOMPARE(p.hojaRuta[0].idHR, 2);
  QCOMPARE(p.hojaRuta[0].tUnitario, std::optional<double>(2.0));
  QCOMPARE(p.hojaRuta[3].idHR, 5);
  QVERIFY(!p.hojaRuta[3].tPreparacion && !p.hojaRuta[3].codMaquina);
  QCOMPARE(p.pedidos.size(), 3u);
  QCOMPARE(p.pedidos[1].idPedido, 2);
  // Order dates are stored as milliseconds and read back as day numbers.
  QCOMPARE(p.pedidos[1].fechaPedido, std::optional<double>(prueba::kDia + 1.0 / 3));
  QCOMPARE(p.pedidos[1].fechaEntrega, std::optional<double>(prueba::kDia + 2));
  QVERIFY(!p.pedidos[2].lote && !p.pedidos[2].fechaPedido && !p.pedidos[2].fechaEntrega);
}

void TestPuenteMotor::leerValoresDeOtraClase() {
  // A value kept in another class than its column's (a real in an integer
  // column, a text or bytes in a number column) reads as it always did
  // through QSqlQuery: a real rounds to the nearest integer, a text is parsed
  // the way Qt parses it.
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QString error;
  QVERIFY2(prueba::Ejecuta(
               {QStringLiteral("INSERT INTO Piezas (CodPieza) VALUES (X'41')"),
                QStringLiteral("INSERT INTO Maquinas (CodMaquina, IdReglaSec) VALUES (2.5, 2.6), ('M2', '4x')"),
                QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) "
                               "VALUES ('A', 'M2', 9.5, 'inf', 'nada')"),
                QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) "
                               "VALUES ('A', X'32', 3888000000000.6, X'31')")},
               &error),
           qPrintable(error));
  // Reads the first row of a query directly through QSqlQuery, giving the values Qt itself
  // produces; LeerProblema is checked against them.
  const auto qt = [](const char* sql) {
    QVariantList v;
    QSqlQuery q(BaseDatos::Conexion());
    if (q.exec(QString::fromLatin1(sql)) && q.next())
      for (int i = 0; i < q.record().count(); ++i) v << q.value(i);
    return v;
  };
  const QVariantList maquina = qt("SELECT CodMaquina, IdReglaSec FROM Maquinas ORDER BY rowid");
  // The second machine's rule, the text 4x, is read on its own, since qt reads only a first row.
  const QVariantList regla2 = qt("SELECT IdReglaSec FROM Maquinas WHERE rowid = 2");
  const QVariantList fase = qt("SELECT Fase, TPreparacion, TUnitario FROM HoraRuta");
  const QVariantList pedido = qt("SELECT Lote, FechaPedido, FechaEntrega FROM Pedidos");
  Problema p;
  QVERIFY2(PuenteMotor::LeerProblema(&p, &error), qPrintable(error));
  QCOMPARE(p.piezas[0].codPieza, std::optional<std::string>("A"));
  QCOMPARE(p.maquinas[0].codMaquina, std::optional<std::string>(maquina[0].toString().toStdString()));
  QCOMPARE(p.maquinas[0].idReglaSec, std::optional<std::int32_t>(static_cast<std::int32_t>(maquina[1].toLongLong())));
  QCOMPARE(p.maquinas[1].idReglaSec, std::optional<std::int32_t>(static_cast<std::int32_t>(regla2[0].toLongLong())));
  QCOMPARE(p.hojaRuta[0].fase, std::optional<std::int32_t>(static_cast<std::int32_t>(fase[0].toLongLong())));
  QCOMPARE(p.hojaRuta[0].tPreparacion, std::optional<double>(fase[1].toDouble()));
  QCOMPARE(p.hojaRuta[0].tUnitario, std::optional<double>(fase[2].toDouble()));
  QCOMPARE(p.pedidos[0].lote, std::optional<double>(pedido[0].toDouble()));
  QCOMPARE(p.pedidos[0].fechaPedido, std::optional<double>(MilisegundosADias(pedido[1].toLongLong())));
  QCOMPARE(p.pedidos[0].fechaEntrega, std::optional<double>(MilisegundosADias(pedido[2].toLongLong())));
  // What those are, so that the cases above stay the ones meant.
  QCOMPARE(p.maquinas[0].codMaquina, std::optional<std::string>("2.5"));
  // The real 2.6 rounds to 3, the text 4x gives 0, the real 9.5 gives 10, the text inf gives
  // infinity, and 3888000000000.6 ms rounds to 3888000000001.
  QCOMPARE(p.maquinas[0].idReglaSec, std::optional<std::int32_t>(3));
  QCOMPARE(p.maquinas[1].idReglaSec, std::optional<std::int32_t>(0));
  QCOMPARE(p.hojaRuta[0].fase, std::optional<std::int32_t>(10));
  QVERIFY(std::isinf(*p.hojaRuta[0].tPreparacion));
  QCOMPARE(p.pedidos[0].lote, std::optional<double>(2.0));
  QCOMPARE(p.pedidos[0].fechaPedido, std::optional<double>(MilisegundosADias(3888000000001LL)));
}

void TestPuenteMotor::siguientesClaves() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  Opciones o;
  QString error;
  QVERIFY2(PuenteMotor::PrepararOpciones(&o, &error), qPrintable(error));
  // On an empty database both keys start at 1.
  QCOMPARE(o.siguienteIdEvento, 1);
  QCOMPARE(o.siguienteIdReg, 1);
  QVERIFY(CalculoAnterior());
  // With every RegPedBuf row gone, the next register key is still 3, one past the highest ever
  // given. Keys therefore come from the autoincrement counters, not from the rows present;
  // likewise events go on at 4 after event 3 was deleted.
  QCOMPARE(prueba::Sql(QStringLiteral("DELETE FROM RegPedBuf")), QString());
  QVERIFY2(PuenteMotor::PrepararOpciones(&o, &error), qPrintable(error));
  QCOMPARE(o.siguienteIdEvento, 4);
  QCOMPARE(o.siguienteIdReg, 3);
}

void TestPuenteMotor::contadorDeClaves_data() {
  // The counter of an autoincrement key ends at the highest key ever given,
  // whatever the keys of the calculation and whether the table had a
  // counter at all.
  QTest::addColumn<QString>("antes");
  QTest::addColumn<qlonglong>("primera");
  QTest::addColumn<qlonglong>("contador");
  // Starting from an Eventos counter of 3, keys 4 to 6 leave it at 6, and keys 40 to 42 move it up
  // to 42.
  QTest::newRow("a continuación") << "" << 4LL << 6LL;
  QTest::newRow("más allá del contador") << "" << 40LL << 42LL;
  // With the counter raised to 10 and keys 1 to 3 written, the counter stays at 10 rather than
  // dropping to 3.
  QTest::newRow("por debajo del contador")
      << "UPDATE sqlite_sequence SET seq = 10 WHERE name = 'Eventos'" << 1LL << 10LL;
  // With the counter row deleted, writing keys 2 to 4 creates it again at 4.
  QTest::newRow("sin contador") << "DELETE FROM sqlite_sequence" << 2LL << 4LL;
}

void TestPuenteMotor::contadorDeClaves() {
  QFETCH(QString, antes);
  QFETCH(qlonglong, primera);
  QFETCH(qlonglong, contador);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QVERIFY(CalculoAnterior());  // Eventos counted to 3, RegPedBuf to 2
  if (!antes.isEmpty()) QCOMPARE(prueba::Sql(antes), QString());
  QString error;
  // Events and register rows use the same first key here. The old result rows are replaced, so the
  // stored keys are exactly the calculation's own.
  QVERIFY2(PuenteMotor::EscribirResultado(Calculo(primera, primera), &error), qPrintable(error));
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT group_concat(IdEvento) FROM Eventos")).toString(),
           QStringLiteral("%1,%2,%3").arg(primera).arg(primera + 1).arg(primera + 2));
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT group_concat(IdReg) FROM RegPedBuf")).toString(),
           QStringLiteral("%1,%2").arg(primera).arg(primera + 1));
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Eventos'")).toLongLong(),
           contador);
  // There is exactly one counter row for Eventos, whether it existed before or had to be created.
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_sequence WHERE name = 'Eventos'")).toInt(), 1);
  std::int64_t idEvento = 0, idReg = 0;
  QVERIFY2(PuenteMotor::SiguientesClaves(&idEvento, &idReg, &error), qPrintable(error));
  // SiguientesClaves gives one past that counter.
  QCOMPARE(idEvento, contador + 1);
}

void TestPuenteMotor::escribirResultado() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QVERIFY(CalculoAnterior());
  std::int64_t idEvento = 0, idReg = 0;
  QString error;
  QVERIFY2(PuenteMotor::SiguientesClaves(&idEvento, &idReg, &error), qPrintable(error));
  QVERIFY2(PuenteMotor::EscribirResultado(Calculo(idEvento, idReg), &error), qPrintable(error));
  // nPieza and nMaq are assigned to rows in table order: Z gets 1, A 2, M9 1, M1 2 and M5 3.
  QCOMPARE(Numeracion(), QStringLiteral("Z1,A2 M91,M12,M53"));
  // 3888000000000 + 126562.5 ms, stored with the tie going to the even value.
  QCOMPARE(Resultados(), QStringLiteral("E 4|3888000126562|2|3|10|1|1|4\n"
                                        "E 5|3888000126562|2|3|10|2|1|4\n"
                                        "E 6|3888043326562|2|3|10|3|0|4\n"
                                        "R 3|3|3888000126562|1\n"
                                        "R 4|3|3888000126562|0"));
  // The next calculation carries on with the keys.
  QVERIFY2(PuenteMotor::SiguientesClaves(&idEvento, &idReg, &error), qPrintable(error));
  // Follows keys 4 to 6 for events and 3 to 4 for register rows.
  QCOMPARE(idEvento, 7);
  QCOMPARE(idReg, 5);
}

void TestPuenteMotor::problemaRechazadoNoEscribeNada() {
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QVERIFY(CalculoAnterior());
  const QString antes = Resultados() + Numeracion();
  ResultadoCalculo r = Calculo(4, 3);
  // A rejected calculation still returns true but writes neither results nor part and machine
  // numbers.
  r.rechazado = true;
  QString error;
  QVERIFY2(PuenteMotor::EscribirResultado(r, &error), qPrintable(error));
  QCOMPARE(Resultados() + Numeracion(), antes);
}

void TestPuenteMotor::fallaAlEscribirNoCambiaNada_data() {
  QTest::addColumn<QString>("fallo");
  QTest::addColumn<QString>("mensaje");
  // Numbers for one part too many, or one machine too few, mean the table no longer matches the
  // calculation, so the write is refused.
  QTest::newRow("una pieza de más") << "pieza" << "La tabla Piezas ha cambiado durante el cálculo";
  QTest::newRow("falta una máquina") << "maquina" << "La tabla Maquinas ha cambiado durante el cálculo";
  QTest::newRow("clave de evento repetida") << "evento" << "Eventos:";
  // Keys 4, 5 and 7 skip 6, and the message names both keys.
  QTest::newRow("clave de evento saltada") << "salto" << "Eventos: la clave 7 no sigue a la 5";
  QTest::newRow("clave de registro repetida") << "registro" << "RegPedBuf:";
}

void TestPuenteMotor::fallaAlEscribirNoCambiaNada() {
  QFETCH(QString, fallo);
  QFETCH(QString, mensaje);
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  QVERIFY(CalculoAnterior());
  const QString antes = Resultados() + Numeracion();
  ResultadoCalculo r = Calculo(4, 3);
  if (fallo == QLatin1String("pieza")) r.nPieza.push_back(3);
  if (fallo == QLatin1String("maquina")) r.nMaq.pop_back();
  // Repeats the first event's key, 4.
  if (fallo == QLatin1String("evento")) r.eventos[2].idEvento = 4;
  if (fallo == QLatin1String("salto")) r.eventos[2].idEvento = 7;
  // Repeats the first register key, 3.
  if (fallo == QLatin1String("registro")) r.regPedBuf[1].idReg = 3;
  QString error;
  QVERIFY(!PuenteMotor::EscribirResultado(r, &error));
  QVERIFY2(error.startsWith(mensaje), qPrintable(error));
  // After each refused write, the old results and numbering must be intact.
  QCOMPARE(Resultados() + Numeracion(), antes);
}

void TestPuenteMotor::muchosEventos() {
  // A large calculation is stored whole, keys and all. (How fast is measured
  // by the benchmark, not here.)
  prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  constexpr int kEventos = 150000;
  ResultadoCalculo r;
  r.eventos.reserve(kEventos);
  r.regPedBuf.reserve(kEventos / 3);
  for (int i = 0; i < kEventos; ++i) {
    // One event per minute (i/1440 days), with keys 1 to 150000 and no gaps, plus one register row
    // for every third event, 50000 in all.
    r.eventos.push_back({i + 1, prueba::kDia + i / 1440.0, i % 50 + 1, i % 20 + 1, 10, i % 3 + 1, true, i / 3 + 1});
    if (i % 3 == 0) r.regPedBuf.push_back({i / 3 + 1, i % 20 + 1, prueba::kDia + i / 1440.0, i % 7});
  }
  QString error;
  QVERIFY2(PuenteMotor::EscribirResultado(r, &error), qPrintable(error));
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM Eventos")).toInt(), kEventos);
  // The highest key equals the count, so no row was lost or renumbered.
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT MAX(IdEvento) FROM Eventos")).toInt(), kEventos);
  QCOMPARE(prueba::Valor(QStringLiteral("SELECT COUNT(*) FROM RegPedBuf")).toInt(), kEventos / 3);
}

QTEST_GUILESS_MAIN(TestPuenteMotor)
#include "tst_puentemotor.moc"
