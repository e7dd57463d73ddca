// SPDX-License-Identifier: GPL-3.0-or-later
// The ten summary lines and the repository that collects them.
#include "calc/DuracionPrograma.h"
#include "calc/EstadoCalculo.h"
#include "calc/Repositorio.h"
#include "calc/Resumen.h"
#include "base/Formato.h"

#include <QTest>

using namespace vorsel;

namespace {

// Checks the ten-line calculation summary that Resumen::Lineas builds from an EstadoCalculo, the
// Repositorio that collects summaries and other lines, and the Gantt length text from
// DuracionPrograma::TextoDuracion. Times are day numbers: kDia plus the minutes of the day over
// 1440. init sets the default locale to Spanish before every test function, while each call is
// also given its locale through Formato. The data-driven rows carry whole EstadoCalculo values,
// hence its metatype declaration.
const QLocale kEs(QLocale::Spanish, QLocale::Spain);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

constexpr double kDia = 45000.0;  // 15 March 2023
// Worked example: A(8, 0) is kDia + 480 / 1440, about kDia + 0.3333, and A(8, 35) is kDia + 515 /
// 1440.
double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

// The figures of the worked example after its calculation: 08:00 to 08:35,
// 45 minutes of load on two machines, both orders due at 09:00.
EstadoCalculo Ejemplo() {
  EstadoCalculo e;
  e.numExperimento = 1;
  e.nombreRegla = QStringLiteral("FIFO");
  e.tiempoCalculo = 0.0123;
  e.inicioPrograma = A(8, 0);
  e.finPrograma = A(8, 35);
  e.duracion = 35;
  e.cargaTotal = 45;
  // ocupacion holds load over length, 45 / 35, about 1.29, while porcentajeOcupacion holds the
  // printed figure: 45 / 35 / 2 machines × 100 gives 64.29.
  e.ocupacion = 45.0 / 35.0;
  e.porcentajeOcupacion = 64.29;
  e.pedidosATiempo = 2;
  // One hour as a fraction of a day, 60 / 1440, about 0.0417, which the summary prints as 0,04
  // días.
  e.margenTotal = 60.0 / 1440.0;
  return e;
}

}  // namespace

Q_DECLARE_METATYPE(EstadoCalculo)

class TestResumen : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(kEs); }

  void lineasEjemplo_data();
  void lineasEjemplo();
  void linea_data();
  void linea();
  void repositorio();
  void textoDuracion_data();
  void textoDuracion();
};

void TestResumen::lineasEjemplo_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QStringList>("lineas");
  // Both rows hold the same figures; only the decimal separator and the date and time format
  // follow the locale, while the labels and units stay in Spanish.
  QTest::newRow("es_ES") << kEs
                         << QStringList{
                                "             Experimento nº 1\tFIFO",
                                "           Tiempo de cálculo:\t0,0123\tseg.",
                                "             Inicio programa:\t15/3/2023 8:00:00",
                                "                Fin programa:\t15/3/2023 8:35:00",
                                "                    Duración:\t35\tmin.",
                                "  Carga total sobre máquinas:\t45\tmin.",
                                "     Porcentaje de ocupación:\t64,29\t%",
                                "Pedidos finalizados a tiempo:\t2",
                                "          Pedidos retrasados:\t0",
                                "       Margen total entregas:\t0,04\tdías",
                            };
  QTest::newRow("en_US") << kEn
                         << QStringList{
                                "             Experimento nº 1\tFIFO",
                                "           Tiempo de cálculo:\t0.0123\tseg.",
                                "             Inicio programa:\t3/15/2023 8:00:00 AM",
                                "                Fin programa:\t3/15/2023 8:35:00 AM",
                                "                    Duración:\t35\tmin.",
                                "  Carga total sobre máquinas:\t45\tmin.",
                                "     Porcentaje de ocupación:\t64.29\t%",
                                "Pedidos finalizados a tiempo:\t2",
                                "          Pedidos retrasados:\t0",
                                "       Margen total entregas:\t0.04\tdías",
                            };
}

void TestResumen::lineasEjemplo() {
  QFETCH(QLocale, locale);
  QFETCH(QStringList, lineas);
  // The output follows the locale passed in Formato rather than the default set by init, as the
  // en_US row shows.
  const QStringList obtenidas = Resumen::Lineas(Ejemplo(), Formato(locale));
  QCOMPARE(obtenidas, lineas);
  // Every label is right-aligned to the same column.
  for (int i = 1; i < obtenidas.size(); ++i) QCOMPARE(obtenidas[i].indexOf(QLatin1Char('\t')), 29);
}

// One line of the summary for figures that need care: empty rule names,
// schedules of length 0, shops without machines, roundings.
void TestResumen::linea_data() {
  QTest::addColumn<EstadoCalculo>("estado");
  QTest::addColumn<int>("numLinea");  // from 1
  QTest::addColumn<QString>("texto");

  EstadoCalculo sinRegla = Ejemplo();
  sinRegla.nombreRegla.clear();
  QTest::newRow("regla vacía: la línea acaba en el tabulador")
      << sinRegla << 1 << QStringLiteral("             Experimento nº 1\t");

  // A default-built state has start and end 0, so the start prints as day 0 of the date system and
  // the length is 0.
  EstadoCalculo vacio;  // no calculation produced any event
  vacio.numExperimento = 3;
  QTest::newRow("longitud 0: duración") << vacio << 5
                                        << QStringLiteral("                    Duración:\t0\tmin.");
  // With a length of 0 the percentage has no meaning and prints as '-'.
  QTest::newRow("longitud 0: ocupación") << vacio << 7
                                         << QStringLiteral("     Porcentaje de ocupación:\t-\t%");
  // Day 0 prints as a bare date, with no time of day after it.
  QTest::newRow("longitud 0: inicio en el día 0") << vacio << 3
                                                  << QStringLiteral("             Inicio programa:\t30/12/1899");

  EstadoCalculo entero = Ejemplo();
  entero.porcentajeOcupacion = 75;
  QTest::newRow("ocupación entera") << entero << 7 << QStringLiteral("     Porcentaje de ocupación:\t75\t%");

  EstadoCalculo redondeo = Ejemplo();
  // A length that is 150 only up to floating error; rounded to three decimals it is 150.000,
  // printed as 150.
  redondeo.duracion = 149.999999996508;
  // 2.125 is stored exactly, so the tie rounds to the even digit: 2,12, not 2,13.
  redondeo.cargaTotal = 2.125;
  // A negative margin keeps its sign and shows only the decimals it needs, -1,5.
  redondeo.margenTotal = -1.5;
  QTest::newRow("duración a 3 decimales") << redondeo << 5
                                          << QStringLiteral("                    Duración:\t150\tmin.");
  QTest::newRow("carga a 2 decimales, empate a par") << redondeo << 6
      << QStringLiteral("  Carga total sobre máquinas:\t2,12\tmin.");
  QTest::newRow("margen negativo") << redondeo << 10
                                   << QStringLiteral("       Margen total entregas:\t-1,5\tdías");

  EstadoCalculo retrasos = Ejemplo();
  retrasos.pedidosATiempo = 0;
  retrasos.pedidosRetrasados = 12;
  QTest::newRow("pedidos retrasados") << retrasos << 9
                                      << QStringLiteral("          Pedidos retrasados:\t12");
  // The computing time is printed with all its digits, not rounded to two decimals.
  QTest::newRow("tiempo de cálculo sin redondeo") << Ejemplo() << 2
      << QStringLiteral("           Tiempo de cálculo:\t0,0123\tseg.");
}

void TestResumen::linea() {
  QFETCH(EstadoCalculo, estado);
  QFETCH(int, numLinea);
  QFETCH(QString, texto);
  const QStringList lineas = Resumen::Lineas(estado, Formato(kEs));
  // Every state, even an empty one, yields exactly ten lines, so numLinea 1 to 10 is always in
  // range.
  QCOMPARE(lineas.size(), 10);
  QCOMPARE(lineas[numLinea - 1], texto);
}

void TestResumen::repositorio() {
  Repositorio r;
  const QStringList resumen{QStringLiteral("uno"), QStringLiteral("dos")};
  r.EnviarARepositorio(resumen);
  r.EnviarARepositorio(resumen);  // sending twice keeps both copies
  r.Anadir({QStringLiteral("Maq\tPieza")});
  // Each EnviarARepositorio appends the lines followed by an empty separator line; Anadir appends
  // its lines with no separator.
  QCOMPARE(r.Lineas(), (QStringList{"uno", "dos", "", "uno", "dos", "", "Maq\tPieza"}));
  // Texto joins the lines with the given ending and ends the last line with it too, so blank
  // separator lines show up as doubled endings.
  QCOMPARE(r.Texto(QStringLiteral("\r\n")), QStringLiteral("uno\r\ndos\r\n\r\nuno\r\ndos\r\n\r\nMaq\tPieza\r\n"));
  // Borrar leaves no line behind, separators included.
  r.Borrar();
  QVERIFY(r.Lineas().isEmpty());
}

// The length beside the Gantt chart, from times as the database returns them
// (rounded to the millisecond) and without any rounding of its own.
void TestResumen::textoDuracion_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<double>("inicio");
  QTest::addColumn<double>("fin");
  QTest::addColumn<QString>("texto");
  QTest::newRow("06:00 a 09:00") << kEs << A(6, 0) << A(9, 0) << QStringLiteral("180 min");
  // From 08:00 to 10:30 is 150 minutes, but taken as the difference of two millisecond-rounded day
  // numbers it comes to 149.999999996508, which TextoDuracion prints without rounding.
  QTest::newRow("08:00 a 10:30, es_ES") << kEs << A(8, 0) << A(10, 30) << QStringLiteral("149,999999996508 min");
  QTest::newRow("08:00 a 10:30, en_US") << kEn << A(8, 0) << A(10, 30) << QStringLiteral("149.999999996508 min");
  // With no events, start and end are both 0 and the length prints as 0 min.
  QTest::newRow("sin eventos") << kEs << 0.0 << 0.0 << QStringLiteral("0 min");
}

void TestResumen::textoDuracion() {
  QFETCH(QLocale, locale);
  QFETCH(double, inicio);
  QFETCH(double, fin);
  QFETCH(QString, texto);
  QCOMPARE(DuracionPrograma::TextoDuracion(RedondeaAlMilisegundo(inicio), RedondeaAlMilisegundo(fin), Formato(locale)),
           texto);
}

QTEST_GUILESS_MAIN(TestResumen)
#include "tst_Resumen.moc"
