// SPDX-License-Identifier: GPL-3.0-or-later
// "vorsel-cli calcular --decisiones" on a generated problem, for every rule:
// the table agrees with the exported event log (one decision per start event,
// the chosen row being that event's order and phase), its rows are in order,
// and the values of FIFO and SPT are what those rules compare, worked out here
// from the event log and the routing.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "RutaPrueba.h"

namespace {

// The exit code stays -1 until a run sets it.
struct Salida {
  int estado = -1;
  QString errores;
};

// Runs the command-line binary with the given arguments and waits up to two minutes, returning its
// exit code and whatever it wrote to standard error.
Salida Cli(const QStringList& args) {
  QProcess p;
  p.start(RutaPrueba(VORSEL_CLI), args);
  p.waitForFinished(120000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// The lines of a text export, without their CR LF (each line must have one).
QList<QStringList> Filas(const QString& ruta, QString* cabecera) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  QList<QStringList> filas;
  // A file that ends in a line break splits into one final empty piece, and that piece is what the
  // loop expects last.
  const QList<QByteArray> lineas = bytes.split('\n');
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    if (i == lineas.size() - 1) {
      if (!lineas[i].isEmpty()) return {};  // no line end after the last row
      break;
    }
    // A line without its CR, or text after the last line break, empties the whole result, which
    // then fails the caller's checks.
    if (!lineas[i].endsWith('\r')) return {};
    const QString texto = QString::fromLatin1(lineas[i].chopped(1));
    // The first line goes to *cabecera and is not returned among the rows.
    if (i == 0)
      *cabecera = texto;
    else
      filas << texto.split(QLatin1Char('\t'));
  }
  return filas;
}

}  // namespace

class TestDecisionesCli : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cadaRegla_data();
  void cadaRegla();

 private:
  QTemporaryDir dir_;
  QString base_;
};

// One database with a problem generated from seed 7 serves every row of cadaRegla; each row
// recalculates it with its own rule.
void TestDecisionesCli::initTestCase() {
  QVERIFY(dir_.isValid());
  base_ = dir_.filePath(QStringLiteral("t.abs"));
  Salida s = Cli({"crear-bd", base_});
  QVERIFY2(s.estado == 0, qPrintable(s.errores));
  s = Cli({"generar", "--bd", base_, "--maquinas", "4", "--regla", "2", "--piezas", "6", "--fases",
           "2", "4", "--tp", "0", "60", "--tu", "0.5", "5", "--pedidos", "70", "--lotes", "1", "20",
           "--desde", "2023-03-15 08:00:00", "--hasta", "2023-03-15 12:00:00", "--factores", "1",
           "2", "--semilla", "7", "--separador-decimal", "."});
  QVERIFY2(s.estado == 0, qPrintable(s.errores));
}

void TestDecisionesCli::cadaRegla_data() {
  QTest::addColumn<int>("regla");
  for (int r = 1; r <= 16; ++r) QTest::addRow("regla %d", r) << r;
}

void TestDecisionesCli::cadaRegla() {
  QFETCH(int, regla);
  const QString eventos = dir_.filePath(QStringLiteral("eventos.txt"));
  const QString decisiones = dir_.filePath(QStringLiteral("decisiones.tsv"));
  const QString maquinas = dir_.filePath(QStringLiteral("maquinas.txt"));
  const QString hojaRuta = dir_.filePath(QStringLiteral("hojaruta.txt"));
  const QString pedidos = dir_.filePath(QStringLiteral("pedidos.txt"));
  // Writes both the event log and the decision table in one calculation, then exports Maquinas,
  // HoraRuta and Pedidos to work out the expected values.
  Salida s = Cli({"calcular", base_, "--regla", QString::number(regla), "--semilla", "11",
                  "--separador-decimal", ".", "--eventos", eventos, "--decisiones", decisiones});
  QVERIFY2(s.estado == 0, qPrintable(s.errores));
  for (const auto& [tabla, ruta] : {std::pair{"Maquinas", maquinas}, std::pair{"HoraRuta", hojaRuta},
                                    std::pair{"Pedidos", pedidos}}) {
    s = Cli({"exportar", "--bd", base_, QString::fromLatin1(tabla), ruta, "--separador-decimal", "."});
    QVERIFY2(s.estado == 0, qPrintable(s.errores));
  }

  QString cabecera;
  const QList<QStringList> ev = Filas(eventos, &cabecera);
  QCOMPARE(cabecera, QStringLiteral("IdEvento\tTEvento\tNPieza\tNMaq\tFase\tEvento\tEjecutado\tIdPedido"));
  const QList<QStringList> maq = Filas(maquinas, &cabecera);
  // Column positions come from the header by name, so the checks do not depend on the column order
  // of the export.
  const int cCod = cabecera.split(QLatin1Char('\t')).indexOf(QStringLiteral("CodMaquina"));
  const int cNMaq = cabecera.split(QLatin1Char('\t')).indexOf(QStringLiteral("NMaq"));
  QHash<QString, QString> codigo;  // NMaq -> CodMaquina
  for (const auto& f : maq) codigo[f[cNMaq]] = f[cCod];
  const QList<QStringList> hr = Filas(hojaRuta, &cabecera);
  const QStringList cHr = cabecera.split(QLatin1Char('\t'));
  const QList<QStringList> ped = Filas(pedidos, &cabecera);
  const QStringList cPed = cabecera.split(QLatin1Char('\t'));

  const QList<QStringList> filas = Filas(decisiones, &cabecera);
  QCOMPARE(cabecera, QStringLiteral("IdEvento\tCodMaquina\tIdReglaSec\tPosicion\tIdPedido\tFase\tValor\tElegida"));
  QVERIFY(!filas.isEmpty());

  // The event columns are IdEvento, TEvento, NPieza, NMaq, Fase, Evento, Ejecutado and IdPedido.
  // Events of type 1 record an arrival's time under order/phase, and those of type 2 are counted
  // as starts.
  QHash<QString, QStringList> evento;     // IdEvento -> row
  QHash<QString, QString> llegada;        // "IdPedido/Fase" -> TEvento of its arrival
  int inicios = 0;
  for (const auto& e : ev) {
    evento[e[0]] = e;
    if (e[5] == QLatin1String("1")) llegada[e[7] + QLatin1Char('/') + e[4]] = e[1];
    inicios += e[5] == QLatin1String("2");
  }

  int decisionesVistas = 0;
  qint64 anterior = 0;
  // The inner loop advances i through the rows that share an IdEvento. Because ids must strictly
  // increase from group to group, each event's rows are contiguous and no event appears twice.
  for (qsizetype i = 0; i < filas.size();) {
    const QString id = filas[i][0];
    QVERIFY(id.toLongLong() > anterior);
    anterior = id.toLongLong();
    ++decisionesVistas;
    QVERIFY2(evento.contains(id), qPrintable(id));
    const QStringList& inicio = evento[id];
    QCOMPARE(inicio[5], QStringLiteral("2"));
    int elegidas = 0;
    // Positions restart at 1 for each decision.
    for (int posicion = 1; i < filas.size() && filas[i][0] == id; ++i, ++posicion) {
      const QStringList& f = filas[i];
      QCOMPARE(f.size(), 8);
      // The machine code must be the one the Maquinas export gives for the start event's NMaq.
      QCOMPARE(f[1], codigo.value(inicio[3]));
      QCOMPARE(f[2], QString::number(regla));
      QCOMPARE(f[3], QString::number(posicion));
      QVERIFY(f[7] == QLatin1String("True") || f[7] == QLatin1String("False"));
      // The chosen row must be the order (column 7) and phase (column 4) of the start event.
      if (f[7] == QLatin1String("True")) {
        ++elegidas;
        QCOMPARE(f[4], inicio[7]);
        QCOMPARE(f[5], inicio[4]);
      }
      // Rule 1 writes no value; every other rule writes a number or one of inf, -inf or nan.
      if (regla == 1) {
        QCOMPARE(f[6], QString());
      } else if (f[6] != QLatin1String("inf") && f[6] != QLatin1String("-inf") &&
                 f[6] != QLatin1String("nan")) {
        bool numero = false;
        f[6].toDouble(&numero);
        QVERIFY2(numero, qPrintable(f[6]));
      }
      // Compared as text, so the value must match the event log's formatting exactly.
      if (regla == 2) {
        // The arrival day count, as the event log writes it.
        QCOMPARE(f[6], llegada.value(f[4] + QLatin1Char('/') + f[5]));
      }
      if (regla == 4) {
        // Lot times unit time plus set-up time of the order's phase on this
        // machine.
        const QStringList& p = ped[f[4].toInt() - 1];
        // The lookup at IdPedido - 1 assumes that orders are exported with ids 1, 2, … in order,
        // and this line checks that assumption.
        QCOMPARE(p[cPed.indexOf(QStringLiteral("IdPedido"))], f[4]);
        const QString pieza = p[cPed.indexOf(QStringLiteral("CodPieza"))];
        const double lote = std::nearbyint(p[cPed.indexOf(QStringLiteral("Lote"))].toDouble());
        // If no routing row matches, the expected value stays NaN and the check fails.
        double esperado = std::nan("");
        for (const auto& h : hr)
          if (h[cHr.indexOf(QStringLiteral("CodPieza"))] == pieza &&
              h[cHr.indexOf(QStringLiteral("CodMaquina"))] == f[1] &&
              h[cHr.indexOf(QStringLiteral("Fase"))] == f[5])
            esperado = lote * h[cHr.indexOf(QStringLiteral("TUnitario"))].toDouble() +
                       h[cHr.indexOf(QStringLiteral("TPreparacion"))].toDouble();
        // The tolerance is relative, with a floor of 1e-12 for values under 1. For example, an
        // expected 120.5 allows a difference of up to 1.205e-10.
        QVERIFY2(std::abs(f[6].toDouble() - esperado) <= 1e-12 * std::max(1.0, std::abs(esperado)),
                 qPrintable(QStringLiteral("%1 en lugar de %2").arg(f[6]).arg(esperado, 0, 'g', 17)));
      }
    }
    // Each decision must have exactly one chosen row.
    QCOMPARE(elegidas, 1);
  }
  // There must be exactly as many decisions as start events.
  QCOMPARE(decisionesVistas, inicios);
}

QTEST_GUILESS_MAIN(TestDecisionesCli)
#include "tst_DecisionesCli.moc"
