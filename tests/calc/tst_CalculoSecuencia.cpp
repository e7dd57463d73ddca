// SPDX-License-Identifier: GPL-3.0-or-later
// Whole calculations on a database: the worked example through its summary,
// up to a date, failing, over all rules, and schedules of length 0.
#include "ApoyoCalculo.h"

#include "calc/AnalisisCargas.h"
#include "calc/CalculoSecuencia.h"
#include "calc/EstadoBuffers.h"
#include "calc/EstadoCalculo.h"
#include "base/Formato.h"

#include <QTest>

using namespace vorsel;
using namespace vorsel::prueba;

Q_DECLARE_METATYPE(DatosProblema)

namespace {

// The hooks of one successful single calculation with the Gantt toggle down.
const QStringList kLlamadasCalculo{"cursor espera", "desactiva",     "duración",    "primer registro", "activa",
                                   "cursor normal", "resumen 0 0", "tareas",      "cargas"};

const QStringList kColumnasTareas{"IdTarea", "NMaq", "CodMaquina", "CodPieza", "Inicio", "Fin", "ColorPieza", "IdPedido"};

// Every operation takes no time: the schedule starts and ends at 08:00.
DatosProblema SinTiempos() {
  DatosProblema d = EjemploTaller();
  for (auto& h : d.hojaRuta) {
    h.tPreparacion = 0.0;
    h.tUnitario = 0.0;
  }
  return d;
}

}  // namespace

class TestCalculoSecuencia : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(kEs); }

  void ejemplo_data();
  void ejemplo();
  void resumen_data();
  void resumen();
  void ganttArriba();
  void hastaFecha();
  void calculoFallido_data();
  void calculoFallido();
  void todasLasReglas_data();
  void todasLasReglas();
  void todasLasReglasSemillaDelReloj();
  void todasLasReglasConError();
  void tiempoCalculo_data();
  void tiempoCalculo();
  void longitudCero_data();
  void longitudCero();
};

void TestCalculoSecuencia::ejemplo_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("regla");  // chosen for every machine first; empty: none chosen
  // The length shown beside the chart is not rounded: 08:00 and 08:35 are
  // stored to the millisecond, and their difference is not quite 35 minutes.
  QTest::addColumn<QString>("duracion");
  QTest::addColumn<QStringList>("lineas");

  QTest::newRow("es_ES, reglas de la tabla de máquinas")
      << kEs << QString() << QStringLiteral("15/3/2023 8:00:00|15/3/2023 8:35:00|34,9999999988358 min")
      << QStringList{"             Experimento nº 1\t",
                     "           Tiempo de cálculo:\t0,0123\tseg.",
                     "             Inicio programa:\t15/3/2023 8:00:00",
                     "                Fin programa:\t15/3/2023 8:35:00",
                     "                    Duración:\t35\tmin.",
                     "  Carga total sobre máquinas:\t45\tmin.",
                     "     Porcentaje de ocupación:\t64,29\t%",
                     "Pedidos finalizados a tiempo:\t2",
                     "          Pedidos retrasados:\t0",
                     "       Margen total entregas:\t0,04\tdías"};
  QTest::newRow("en_US, FIFO elegida para todas")
      << kEn << QStringLiteral("FIFO") << QStringLiteral("3/15/2023 8:00:00 AM|3/15/2023 8:35:00 AM|34.9999999988358 min")
      << QStringList{"             Experimento nº 1\tFIFO",
                     "           Tiempo de cálculo:\t0.0123\tseg.",
                     "             Inicio programa:\t3/15/2023 8:00:00 AM",
                     "                Fin programa:\t3/15/2023 8:35:00 AM",
                     "                    Duración:\t35\tmin.",
                     "  Carga total sobre máquinas:\t45\tmin.",
                     "     Porcentaje de ocupación:\t64.29\t%",
                     "Pedidos finalizados a tiempo:\t2",
                     "          Pedidos retrasados:\t0",
                     "       Margen total entregas:\t0.04\tdías"};
}

void TestCalculoSecuencia::ejemplo() {
  QFETCH(QLocale, locale);
  QFETCH(QString, regla);
  QFETCH(QString, duracion);
  QFETCH(QStringList, lineas);
  BaseConProblema base(EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  QString error;
  // The loads as start-up leaves them.
  QVERIFY2(AnalisisCargas::RecalculaCargas(&estado, &obs, &error), qPrintable(error));
  CalculoSecuencia calculo(&estado, &obs, Formato(locale));
  calculo.PonerReloj(RelojFalso(100.0, 0.0123));
  if (!regla.isEmpty()) QVERIFY2(calculo.SeleccionarRegla(2, regla, &error), qPrintable(error));
  obs.llamadas.clear();

  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  QCOMPARE(obs.llamadas, kLlamadasCalculo);
  QCOMPARE(obs.duracion, duracion);
  QCOMPARE(obs.resumenes, QList<QStringList>{lineas});
  QCOMPARE(estado.informacion, lineas);
  QCOMPARE(estado.inicioPrograma, A(8, 0));
  QCOMPARE(estado.finPrograma, A(8, 35));

  // The task list, and the figures the statistics draw from the events:
  // A's last task ends at 08:25 and B's at 08:35, 35 and 25 minutes before
  // their due time.
  QCOMPARE(Filas(QStringLiteral("ProgTareas"), kColumnasTareas),
           (QStringList{"1|1|M1|A|08:00|08:15|255|1", "2|1|M1|B|08:15|08:30|65280|2",
                        "3|2|M2|A|08:15|08:25|255|1", "4|2|M2|B|08:30|08:35|65280|2"}));
  QCOMPARE(Filas(QStringLiteral("QProgTareasFin"), {"CodPieza", "Final"}), (QStringList{"A|08:25", "B|08:35"}));
  ResultadoConsulta r;
  QVERIFY2(LecturaTablas::Leer(QStringLiteral("QAdelanto"), &r, &error), qPrintable(error));
  QCOMPARE(r.filas.size(), 2);
  const auto margenMs = [&r](int fila) {
    return DiasAMilisegundos(r.Valor(fila, "FechaEntrega").toDouble()) -
           DiasAMilisegundos(r.Valor(fila, "FechaFin").toDouble());
  };
  QCOMPARE(margenMs(0), 35 * 60000LL);
  QCOMPARE(margenMs(1), 25 * 60000LL);
  QCOMPARE(estado.pedidosATiempo, 2);
  QCOMPARE(estado.pedidosRetrasados, 0);
  QCOMPARE(qRound64(estado.margenTotal * 1440 * 60000), 60 * 60000LL);
  // After a normal calculation every queue is empty.
  QCOMPARE(estado.numMaquinas, 2);
  QVERIFY(estado.maquinasSim[1].cola.empty() && estado.maquinasSim[2].cola.empty());
}

// The figures of the summary (lines 6 to 10) for runs that stop early, stall
// or follow a change of the problem: the total load is the current
// problem's, the occupation never exceeds 100 and only orders whose last
// phase ended count as delivered. A full run keeps its figures.
void TestCalculoSecuencia::resumen_data() {
  QTest::addColumn<DatosProblema>("problema");
  QTest::addColumn<double>("hasta");      // NAN: to the end
  QTest::addColumn<bool>("cambiarLote");  // A's lot 5 -> 10 between two calculations
  QTest::addColumn<QStringList>("lineas");

  const auto lineas = [](const char* carga, const char* ocupacion, int aTiempo, int retrasados, const char* margen) {
    return QStringList{QStringLiteral("  Carga total sobre máquinas:\t%1\tmin.").arg(QLatin1String(carga)),
                       QStringLiteral("     Porcentaje de ocupación:\t%1\t%").arg(QLatin1String(ocupacion)),
                       QStringLiteral("Pedidos finalizados a tiempo:\t%1").arg(aTiempo),
                       QStringLiteral("          Pedidos retrasados:\t%1").arg(retrasados),
                       QStringLiteral("       Margen total entregas:\t%1\tdías").arg(QLatin1String(margen))};
  };
  // 45 minutes of work from 08:00 to 08:35 on two machines; A ends at 08:25
  // and B at 08:35, 35 and 25 minutes before 09:00.
  QTest::newRow("cálculo completo") << EjemploTaller() << qQNaN() << false << lineas("45", "64,29", 2, 0, "0,04");
  // At 08:10 only A's first phase (08:00-08:15) has started: 15 minutes
  // worked on 2 machines over the 15 minutes shown, not 45 / 15 / 2.
  QTest::newRow("hasta las 8:10") << EjemploTaller() << A(8, 10) << false << lineas("45", "50", 0, 0, "0");
  // At 08:32 every operation has started; A has ended, B has ended only its
  // first phase and is not delivered.
  QTest::newRow("hasta las 8:32") << EjemploTaller() << A(8, 32) << false << lineas("45", "64,29", 1, 0, "0,02");
  // M2 has no rule: A and B pass M1 (08:00-08:30) and wait at M2 for ever.
  DatosProblema sinRegla = EjemploTaller();
  sinRegla.maquinas[1].idReglaSec = 0;
  QTest::newRow("máquina sin regla") << sinRegla << qQNaN() << false << lineas("45", "50", 0, 0, "0");
  // A's lot becomes 10: 60 minutes of work, A ends at 08:40, B at 08:45.
  QTest::newRow("primer cálculo tras cambiar un lote")
      << EjemploTaller() << qQNaN() << true << lineas("60", "66,67", 2, 0, "0,02");
}

void TestCalculoSecuencia::resumen() {
  QFETCH(DatosProblema, problema);
  QFETCH(double, hasta);
  QFETCH(bool, cambiarLote);
  QFETCH(QStringList, lineas);
  BaseConProblema base(problema);
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  QString error;
  if (cambiarLote) {
    QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
    QCOMPARE(Sql(QStringLiteral("UPDATE Pedidos SET Lote = 10 WHERE CodPieza = 'A'")), QString());
  }
  QVERIFY2(calculo.CalcularSecuencia({.hastaFecha = !qIsNaN(hasta), .fechaLimite = qIsNaN(hasta) ? 0.0 : hasta}, &error),
           qPrintable(error));
  QCOMPARE(obs.resumenes.last().mid(5), lineas);
}

// With the Gantt toggle up the events hold the new calculation while the task
// list, loads and event log stay as they were.
void TestCalculoSecuencia::ganttArriba() {
  BaseConProblema base(EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  QString error;
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  const QStringList tareas = Filas(QStringLiteral("ProgTareas"), kColumnasTareas);

  // Least work remaining puts B (20 minutes) before A (25) on M1.
  QVERIFY2(calculo.SeleccionarRegla(6, QStringLiteral("LWKR"), &error), qPrintable(error));
  calculo.PonerGantt(false);
  obs.llamadas.clear();
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  QCOMPARE(obs.llamadas, kLlamadasCalculo.mid(0, 7));
  QCOMPARE(Filas(QStringLiteral("ProgTareas"), kColumnasTareas), tareas);
  QCOMPARE(Filas(QStringLiteral("QMinEv"), {"MinE"}), QStringList{"08:00"});
  QCOMPARE(Filas(QStringLiteral("Eventos"), {"IdEvento", "NPieza", "Evento"}).value(2), QStringLiteral("15|2|2"));
  QCOMPARE(obs.resumenes.last()[0], QStringLiteral("             Experimento nº 2\tLWKR"));
}

// Up to 08:10 only the instant 08:00 is processed: A is on M1 and B waits.
void TestCalculoSecuencia::hastaFecha() {
  BaseConProblema base(EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  QString error;
  QVERIFY2(calculo.CalcularSecuencia({.hastaFecha = true, .fechaLimite = A(8, 10)}, &error), qPrintable(error));
  QVERIFY2(EstadoBuffers::MostrarEstadoBuffers(estado, &obs, Formato(kEs), &error), qPrintable(error));
  QCOMPARE(obs.repositorio.Lineas(), (QStringList{"Maq\tPieza\tFase\tLote\tTp\tTu\tLLegada", "M1",
                                                  "\tB\t1\t5\t5\t2\t15/3/2023 8:00:00", "M2"}));
  QCOMPARE(Filas(QStringLiteral("RegPedBuf"), {"NMaq", "Fecha", "NumPedidos"}),
           (QStringList{"1|08:00|1", "1|08:00|2", "1|08:00|1"}));
  QCOMPARE(estado.tActual, A(8, 0));
  // A's end at 08:15 exists, unprocessed: it ends the schedule and its task,
  // but no order counts as delivered.
  const QStringList& resumen = obs.resumenes.last();
  QCOMPARE(resumen[3], QStringLiteral("                Fin programa:\t15/3/2023 8:15:00"));
  QCOMPARE(resumen[7], QStringLiteral("Pedidos finalizados a tiempo:\t0"));
  QCOMPARE(resumen[8], QStringLiteral("          Pedidos retrasados:\t0"));
  QCOMPARE(Filas(QStringLiteral("ProgTareas"), kColumnasTareas), QStringList{"1|1|M1|A|08:00|08:15|255|1"});
}

// A calculation that fails gives the window back its views and cursor and
// says why. One that stops on a missing value keeps what it wrote; one the
// engine refuses changes nothing.
void TestCalculoSecuencia::calculoFallido_data() {
  QTest::addColumn<QString>("cambio");  // applied after a good calculation
  QTest::addColumn<bool>("tablasCambian");
  QTest::addColumn<QString>("enElError");

  QTest::newRow("máquina inexistente en la hoja de ruta")
      << QStringLiteral("UPDATE HoraRuta SET CodMaquina = 'M3' WHERE CodPieza = 'B' AND Fase = 2") << true
      << QStringLiteral("M3");
  QTest::newRow("lote fuera de los límites del motor")
      << QStringLiteral("UPDATE Pedidos SET Lote = 70000 WHERE CodPieza = 'A'") << false
      << QStringLiteral("70000");
}

void TestCalculoSecuencia::calculoFallido() {
  QFETCH(QString, cambio);
  QFETCH(bool, tablasCambian);
  QFETCH(QString, enElError);
  BaseConProblema base(EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  QString error;
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  const QStringList columnasEventos{"IdEvento", "TEvento", "NMaq", "Evento", "Ejecutado"};
  const QStringList eventos = Filas(QStringLiteral("Eventos"), columnasEventos);
  const QStringList registro = Filas(QStringLiteral("RegPedBuf"), {"IdReg", "NMaq", "Fecha", "NumPedidos"});
  const QStringList tareas = Filas(QStringLiteral("ProgTareas"), kColumnasTareas);
  QCOMPARE(Sql(cambio), QString());

  obs.llamadas.clear();
  error.clear();
  QVERIFY(!calculo.CalcularSecuencia({}, &error));
  QVERIFY2(error.contains(enElError), qPrintable(error));
  QCOMPARE(obs.llamadas,
           (QStringList{"cursor espera", "desactiva", "primer registro", "activa", "cursor normal"}));
  QVERIFY(obs.Equilibrado());
  QCOMPARE(estado.numExperimento, 1);
  QCOMPARE(Filas(QStringLiteral("ProgTareas"), kColumnasTareas), tareas);
  const QStringList eventosDespues = Filas(QStringLiteral("Eventos"), columnasEventos);
  if (tablasCambian) {
    // Up to B's end on M1 at 08:30, where its next machine is missing.
    QCOMPARE(eventosDespues.size(), 9);
    QVERIFY(eventosDespues.first().startsWith(QStringLiteral("13|")));
  } else {
    QCOMPARE(eventosDespues, eventos);
    QCOMPARE(Filas(QStringLiteral("RegPedBuf"), {"IdReg", "NMaq", "Fecha", "NumPedidos"}), registro);
  }
}

void TestCalculoSecuencia::todasLasReglas_data() {
  QTest::addColumn<DatosProblema>("problema");
  QTest::addColumn<int>("reglas");  // rows of ReglasSec kept
  QTest::addColumn<QString>("ocupacion");  // empty: depends on the rule
  QTest::addColumn<int>("progresoFinal");

  QTest::newRow("ejemplo, 16 reglas") << EjemploTaller() << 16 << QString() << 100;
  QTest::newRow("ejemplo, 10 reglas") << EjemploTaller() << 10 << QString() << 62;
  QTest::newRow("sin pedidos, 16 reglas") << SinPedidos() << 16 << QStringLiteral("-") << 100;
}

void TestCalculoSecuencia::todasLasReglas() {
  QFETCH(DatosProblema, problema);
  QFETCH(int, reglas);
  QFETCH(QString, ocupacion);
  QFETCH(int, progresoFinal);
  BaseConProblema base(problema);
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QCOMPARE(Sql(QStringLiteral("DELETE FROM ReglasSec WHERE IdReglaSec > ?"), {reglas}), QString());
  const QStringList nombres = Filas(QStringLiteral("ReglasSec"), {"ReglaSec"});
  QCOMPARE(nombres.size(), reglas);

  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  calculo.PonerSemilla(7);
  QString error;
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  const QStringList tareas = Filas(QStringLiteral("ProgTareas"), kColumnasTareas);
  obs.llamadas.clear();

  QVERIFY2(calculo.CalcularTodasLasReglas(&error), qPrintable(error));
  // Each report in the repository, numbered on from the single calculation,
  // with the rule's name and followed by an empty line.
  const QStringList& repo = obs.repositorio.Lineas();
  QCOMPARE(repo.size(), reglas * 11);
  for (int i = 0; i < reglas; ++i) {
    QCOMPARE(repo[i * 11], QStringLiteral("             Experimento nº %1\t%2").arg(i + 2).arg(nombres[i]));
    if (!ocupacion.isEmpty())
      QCOMPARE(repo[i * 11 + 6], QStringLiteral("     Porcentaje de ocupación:\t%1\t%").arg(ocupacion));
    QCOMPARE(repo[i * 11 + 10], QString());
  }
  QCOMPARE(obs.progreso.first(), 0);
  QCOMPARE(obs.progreso.size(), reglas + 1);
  QCOMPARE(obs.progreso.last(), progresoFinal);
  QCOMPARE(obs.llamadas.last(), QStringLiteral("fin todas 1"));
  QCOMPARE(obs.llamadas.count(QStringLiteral("resumen 1 0")), 1);
  QCOMPARE(obs.llamadas.count(QStringLiteral("resumen 1 %1").arg(reglas - 1)), 1);
  QVERIFY(!obs.llamadas.contains(QStringLiteral("tareas")));
  QVERIFY(obs.Equilibrado());
  // The task list keeps the single calculation; the machines keep the last rule.
  QCOMPARE(Filas(QStringLiteral("ProgTareas"), kColumnasTareas), tareas);
  QCOMPARE(Filas(QStringLiteral("Maquinas"), {"IdReglaSec"}), (QStringList{QString::number(reglas), QString::number(reglas)}));
  QCOMPARE(estado.nombreRegla, nombres.last());
  // Every rule's figures, in the order of the run; only the random rule
  // keeps the seed.
  QVERIFY(estado.todas.Hecha());
  QCOMPARE(int(estado.todas.reglas.size()), reglas);
  for (int i = 0; i < reglas; ++i) {
    const ReglaComparada& r = estado.todas.reglas[i];
    QCOMPARE(r.idReglaSec, i + 1);
    QCOMPARE(r.nombre, nombres[i]);
    QCOMPARE(r.semilla, i == 0 ? std::optional<std::uint64_t>(7) : std::nullopt);
  }
  QCOMPARE(estado.todas.reglas.back().medidas.duracion, estado.medidas.duracion);
}

// Without a seed the run takes one from the clock for the random rule; that
// seed calculates the rule's row again exactly. One machine with twelve
// orders waiting at once leaves the random rule twelve draws to make.
void TestCalculoSecuencia::todasLasReglasSemillaDelReloj() {
  DatosProblema d;
  d.maquinas = {{QStringLiteral("M1"), QString(), 2}};
  for (int k = 1; k <= 12; ++k) {
    const QString pieza = QStringLiteral("P%1").arg(k);
    d.piezas.append({pieza, QString(), QVariant()});
    d.hojaRuta.append({pieza, QStringLiteral("M1"), 1, 0.0, double(k)});
    d.pedidos.append({pieza, 1.0, A(8, 0), A(8, 30)});
  }
  BaseConProblema base(d);
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  QString error;
  QVERIFY2(calculo.CalcularTodasLasReglas(&error), qPrintable(error));
  const ReglaComparada azar = estado.todas.reglas.front();
  QVERIFY(azar.semilla);
  QVERIFY(*azar.semilla >= 1 && *azar.semilla <= 999999);
  for (std::size_t i = 1; i < estado.todas.reglas.size(); ++i) QVERIFY(!estado.todas.reglas[i].semilla);

  calculo.PonerSemilla(*azar.semilla);
  QVERIFY2(calculo.SeleccionarRegla(1, azar.nombre, &error), qPrintable(error));
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  QCOMPARE(estado.medidas.flujoMedio, azar.medidas.flujoMedio);
  QCOMPARE(estado.medidas.retrasoTotal, azar.medidas.retrasoTotal);
  QCOMPARE(estado.medidas.pedidosRetrasados, azar.medidas.pedidosRetrasados);
}

// The first calculation that fails ends the run: no further rule is tried,
// the repository keeps what it had, the window is given back.
void TestCalculoSecuencia::todasLasReglasConError() {
  DatosProblema d = EjemploTaller();
  d.hojaRuta[3].codMaquina = QStringLiteral("M3");
  BaseConProblema base(d);
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  QString error;
  QVERIFY(!calculo.CalcularTodasLasReglas(&error));
  QVERIFY2(error.contains(QStringLiteral("M3")), qPrintable(error));
  QCOMPARE(obs.progreso, QList<int>{0});
  QVERIFY(obs.repositorio.Lineas().isEmpty());
  QCOMPARE(obs.llamadas.last(), QStringLiteral("fin todas 0"));
  QVERIFY(obs.Equilibrado());
  QCOMPARE(estado.nombreRegla, QStringLiteral("Aleatoria"));
  QCOMPARE(Filas(QStringLiteral("Maquinas"), {"IdReglaSec"}), (QStringList{"1", "1"}));
  // The run is over, with no rule calculated.
  QVERIFY(estado.todas.Hecha());
  QVERIFY(estado.todas.reglas.empty());
}

void TestCalculoSecuencia::tiempoCalculo_data() {
  QTest::addColumn<double>("desde");
  QTest::addColumn<double>("segundos");
  QTest::addColumn<double>("tiempo");
  QTest::addColumn<QString>("linea");

  QTest::newRow("1,23456 s") << 100.0 << 1.23456 << 1.2346 << QStringLiteral("1,2346");
  QTest::newRow("por debajo de la décima de milisegundo") << 5000.0 << 0.00004 << 0.0 << QStringLiteral("0");
  QTest::newRow("un minuto largo") << 0.0 << 61.00005001 << 61.0001 << QStringLiteral("61,0001");
}

void TestCalculoSecuencia::tiempoCalculo() {
  QFETCH(double, desde);
  QFETCH(double, segundos);
  QFETCH(double, tiempo);
  QFETCH(QString, linea);
  BaseConProblema base(EjemploTaller());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  calculo.PonerReloj(RelojFalso(desde, segundos));
  QString error;
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  QCOMPARE(estado.tiempoCalculo, tiempo);
  QCOMPARE(obs.resumenes.last()[1], QStringLiteral("           Tiempo de cálculo:\t%1\tseg.").arg(linea));
}

// A schedule of length 0 divides by nothing: its occupation reads "-".
void TestCalculoSecuencia::longitudCero_data() {
  QTest::addColumn<DatosProblema>("problema");
  QTest::addColumn<QString>("duracion");
  QTest::addColumn<QStringList>("lineas");  // lines 3 to 10

  QTest::newRow("sin pedidos") << SinPedidos() << QStringLiteral("30/12/1899|30/12/1899|0 min")
                               << QStringList{"             Inicio programa:\t30/12/1899",
                                              "                Fin programa:\t30/12/1899",
                                              "                    Duración:\t0\tmin.",
                                              "  Carga total sobre máquinas:\t0\tmin.",
                                              "     Porcentaje de ocupación:\t-\t%",
                                              "Pedidos finalizados a tiempo:\t0",
                                              "          Pedidos retrasados:\t0",
                                              "       Margen total entregas:\t0\tdías"};
  QTest::newRow("operaciones sin tiempo")
      << SinTiempos() << QStringLiteral("15/3/2023 8:00:00|15/3/2023 8:00:00|0 min")
      << QStringList{"             Inicio programa:\t15/3/2023 8:00:00",
                     "                Fin programa:\t15/3/2023 8:00:00",
                     "                    Duración:\t0\tmin.",
                     "  Carga total sobre máquinas:\t0\tmin.",
                     "     Porcentaje de ocupación:\t-\t%",
                     "Pedidos finalizados a tiempo:\t2",
                     "          Pedidos retrasados:\t0",
                     "       Margen total entregas:\t0,08\tdías"};
}

void TestCalculoSecuencia::longitudCero() {
  QFETCH(DatosProblema, problema);
  QFETCH(QString, duracion);
  QFETCH(QStringList, lineas);
  BaseConProblema base(problema);
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  EstadoCalculo estado;
  ObservadorRegistro obs;
  CalculoSecuencia calculo(&estado, &obs, Formato(kEs));
  QString error;
  QVERIFY2(AnalisisCargas::RecalculaCargas(&estado, &obs, &error), qPrintable(error));
  QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
  QCOMPARE(obs.duracion, duracion);
  QCOMPARE(obs.resumenes.last().mid(2), lineas);
  QCOMPARE(estado.ocupacion, 0.0);
}

QTEST_GUILESS_MAIN(TestCalculoSecuencia)
#include "tst_CalculoSecuencia.moc"
