// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation commands run from the window: what they calculate, which
// windows they show and what the Gantt chart, the load charts and the
// repository hold afterwards.
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "TallerPrueba.h"
#include "calc/CalculoSecuencia.h"
#include "db/Cargas.h"
#include "db/OperacionesEnBloque.h"
#include "modelos/ModeloConsultaPaginada.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "base/Formato.h"
#include "results/calculo/FormHastaFecha.h"
#include "results/calculo/FormInfo.h"
#include "results/calculo/FormMemo.h"
#include "results/calculo/FormSelRegla.h"
#include "results/calculo/VentanasCalculo.h"
#include "results/cargas/PanelCargas.h"
#include "results/gantt/CajaFecha.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PanelGantt.h"
#include "results/graficos/BarraHerramientasGrafico.h"
#include "results/graficos/SerieBarras.h"
#include "results/graficos/DialogosCompartidos.h"

using namespace vorsel;
using namespace vorsel::prueba;

Q_DECLARE_METATYPE(vorsel::DatosProblema)

namespace {

const QLocale kEs(QLocale::Spanish, QLocale::Spain);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

/// The main window's side of a calculation on a fresh database.
struct Entorno {
  explicit Entorno(const DatosProblema& datos) : base(datos), calculo(dialogos, graficos, &modelos, &ventana) {
    listo = base.Lista() && modelos.ReabrirTablas(&error);
    if (!base.Lista()) error = base.Error();
    calculo.PonerGantt([this] { return gantt; });
  }

  int Eventos() const { return Valor(QStringLiteral("SELECT COUNT(*) FROM Eventos")).toInt(); }
  QString Etiqueta(const char* nombre) const {
    auto* e = calculo.Gantt()->findChild<QLabel*>(QString::fromLatin1(nombre));
    return e ? e->text() : QStringLiteral("<no existe>");
  }
  /// The lines of the reports in the repository that start a report.
  QStringList Cabeceras() const {
    QStringList cabeceras;
    for (const QString& l : calculo.Memo()->Lineas())
      if (l.contains(QStringLiteral("Experimento nº"))) cabeceras << l.trimmed();
    return cabeceras;
  }
  /// Whether the window is usable: no wait cursor and no view suspended.
  bool Usable() const { return !QApplication::overrideCursor() && modelos.ControlesActivos(); }

  BaseConProblema base;
  QWidget ventana;
  ModelosDatos modelos;
  DialogosPrueba dialogos;
  DialogosCompartidos graficos;
  VentanasCalculo calculo;
  bool gantt = true;
  bool listo = false;
  QString error;
};

// Fills the date window as a user would and closes it with "&Generar".
std::function<int(QDialog*)> Fecha(const QString& fecha, const QString& hora, int resultado = QDialog::Accepted) {
  return [=](QDialog* d) {
    if (auto* f = qobject_cast<FormHastaFecha*>(d)) {
      f->HastaF()->PonerTexto(fecha);
      f->HastaH()->setText(hora);
      return resultado;
    }
    return int(QDialog::Accepted);
  };
}

}  // namespace

class TestVentanasCalculo : public QObject {
  Q_OBJECT

 private slots:
  void init() { QLocale::setDefault(kEs); }
  void cleanup() { QLocale::setDefault(QLocale::c()); }
  void calcular_data();
  void calcular();
  void calculoFallido();
  void todasLasReglas_data();
  void todasLasReglas();
  void todasLasReglasFallida();
  void hastaFecha_data();
  void hastaFecha();
  void estadoBuffers_data();
  void estadoBuffers();
  void seleccionarRegla_data();
  void seleccionarRegla();
  void reglaSeleccionadaSeConserva();
  void informacionYEnviarADatos();
  void refrescarGantt();
  void ganttSigueLaTabla();
  void graficosDeCargas();
};

// "&Calcular" shows the report modally; with TBGANTT down the task list,
// the Gantt chart and the load charts follow the new calculation, with it
// up they keep what they showed.
void TestVentanasCalculo::calcular_data() {
  QTest::addColumn<bool>("gantt");
  QTest::addColumn<int>("tareas");
  QTest::addColumn<int>("barras");
  QTest::addColumn<double>("cargaTotal");
  QTest::newRow("TBGANTT abajo") << true << 4 << 2 << 45.0;
  // The summary's total load is the problem's own whatever the toggle; the
  // charts keep what they showed.
  QTest::newRow("TBGANTT arriba") << false << 0 << 0 << 45.0;
}

void TestVentanasCalculo::calcular() {
  QFETCH(bool, gantt);
  QFETCH(int, tareas);
  QFETCH(int, barras);
  QFETCH(double, cargaTotal);
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  e.gantt = gantt;
  QStringList informe;
  e.dialogos.alMostrar = [&](QDialog* d) {
    if (auto* info = qobject_cast<FormInfo*>(d)) {
      informe = info->Lineas();
      [&] { QCOMPARE(info->Progreso(), 100); }();
    }
    return int(QDialog::Accepted);
  };

  QVERIFY(!e.calculo.HayInformeCalculo());
  QVERIFY(e.calculo.Calcular());
  QCOMPARE(e.dialogos.errores, QStringList());
  QCOMPARE(e.dialogos.ventanas, QStringList{"FormInfo"});
  QCOMPARE(informe.size(), 10);
  QCOMPARE(informe.first(), QStringLiteral("             Experimento nº 1\t"));
  QVERIFY(e.calculo.HayInformeCalculo());
  QCOMPARE(e.Eventos(), 12);
  // The event log shows the new events whatever the toggle.
  QCOMPARE(e.modelos.QEventos()->rowCount(), 12);

  const Formato formato;
  QCOMPARE(e.Etiqueta("LIniP"), formato.TextoFechaHora(A(8, 0)));
  QCOMPARE(e.Etiqueta("LFinP"), formato.TextoFechaHora(A(8, 35)));
  // Stored to the millisecond and not rounded afterwards: a hair below 35.
  QCOMPARE(e.Etiqueta("LDP"),
           formato.TextoNumero((RedondeaAlMilisegundo(A(8, 35)) - RedondeaAlMilisegundo(A(8, 0))) * 1440) +
               QStringLiteral(" min"));

  QCOMPARE(int(e.calculo.Gantt()->Grafico()->Tareas().size()), tareas);
  QCOMPARE(e.modelos.ProgTareas()->rowCount(), tareas);
  QCOMPARE(e.calculo.GraficoPiezas()->Serie()->Puntos().size(), barras);
  QCOMPARE(e.calculo.GraficoMaquinas()->Serie()->Puntos().size(), barras);
  QCOMPARE(e.calculo.Estado().cargaTotal, cargaTotal);
  QVERIFY(e.Usable());
}

// A calculation that stops on a missing machine says why and leaves the
// window usable; the chart keeps the previous schedule.
void TestVentanasCalculo::calculoFallido() {
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  QVERIFY(e.calculo.Calcular());
  QCOMPARE(Sql(QStringLiteral("UPDATE HoraRuta SET CodMaquina = 'M3' WHERE CodPieza = 'B' AND Fase = 2")), QString());
  e.dialogos.ventanas.clear();

  QVERIFY(!e.calculo.Calcular());
  QCOMPARE(e.dialogos.errores.size(), 1);
  QVERIFY2(e.dialogos.errores.first().contains(QStringLiteral("M3")), qPrintable(e.dialogos.errores.first()));
  QCOMPARE(e.dialogos.ventanas, QStringList());
  QVERIFY(e.Usable());
  QCOMPARE(e.calculo.Gantt()->Grafico()->Tareas().size(), std::size_t(4));
  // The window goes on working: the next good calculation runs.
  QCOMPARE(Sql(QStringLiteral("UPDATE HoraRuta SET CodMaquina = 'M2' WHERE CodPieza = 'B' AND Fase = 2")), QString());
  QVERIFY(e.calculo.Calcular());
  QCOMPARE(e.dialogos.ventanas, QStringList{"FormInfo"});
}

// The run over all rules asks first; on OK every rule's report goes to the
// repository, numbered one after the other, the progress bar ends at 100,
// the information window is hidden and the repository is shown. A shop
// without orders runs through all the same, its occupation written "-".
void TestVentanasCalculo::todasLasReglas_data() {
  QTest::addColumn<DatosProblema>("problema");
  QTest::addColumn<bool>("respuesta");
  QTest::addColumn<int>("informes");
  QTest::addColumn<QString>("ocupacion");  // the value of line 7, when fixed
  QTest::newRow("aceptar") << EjemploTaller() << true << 16 << QString();
  QTest::newRow("cancelar") << EjemploTaller() << false << 0 << QString();
  QTest::newRow("taller sin pedidos") << SinPedidos() << true << 16 << QStringLiteral("-");
}

void TestVentanasCalculo::todasLasReglas() {
  QFETCH(DatosProblema, problema);
  QFETCH(bool, respuesta);
  QFETCH(int, informes);
  QFETCH(QString, ocupacion);
  Entorno e(problema);
  QVERIFY2(e.listo, qPrintable(e.error));
  e.dialogos.respuesta = respuesta;
  bool infoVisibleAlFinal = true;
  e.dialogos.alMostrar = [&](QDialog*) {
    infoVisibleAlFinal = e.calculo.Info()->isVisible();
    return int(QDialog::Accepted);
  };

  QVERIFY(e.calculo.CalcularTodasLasReglas());
  QCOMPARE(e.dialogos.preguntas, QStringList{"¿Calcular todas las reglas?"});
  QCOMPARE(e.dialogos.errores, QStringList());
  const QStringList cabeceras = e.Cabeceras();
  QCOMPARE(cabeceras.size(), informes);
  if (informes == 0) {
    QCOMPARE(e.dialogos.ventanas, QStringList());
    QCOMPARE(e.Eventos(), 0);
    return;
  }
  QCOMPARE(e.dialogos.ventanas, QStringList{"FormMemo"});
  QVERIFY(!infoVisibleAlFinal);
  QCOMPARE(e.calculo.Info()->Progreso(), 100);
  const QStringList lineas = e.calculo.Memo()->Lineas();
  QCOMPARE(lineas.size(), informes * 11);
  for (int i = 0; i < informes; ++i) {
    const QString nombre = Valor(QStringLiteral("SELECT ReglaSec FROM ReglasSec WHERE IdReglaSec = %1").arg(i + 1)).toString();
    QCOMPARE(cabeceras[i], QStringLiteral("Experimento nº %1\t%2").arg(i + 1).arg(nombre).trimmed());
    QCOMPARE(lineas[i * 11 + 10], QString());  // each report followed by an empty line
    if (!ocupacion.isEmpty())
      QCOMPARE(lineas[i * 11 + 6].section(QLatin1Char('\t'), 1, 1), ocupacion);
  }
  QVERIFY(e.Usable());
  QVERIFY(!e.calculo.Info()->SinBloquear());
  // Every machine keeps the last rule.
  QCOMPARE(Valor(QStringLiteral("SELECT MIN(IdReglaSec) FROM Maquinas")).toInt(), 16);
}

// A rule that fails ends the run: its message is shown, the information
// window goes away, the repository keeps the reports written before and the
// window is usable.
void TestVentanasCalculo::todasLasReglasFallida() {
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  QCOMPARE(Sql(QStringLiteral("UPDATE HoraRuta SET CodMaquina = 'M3' WHERE CodPieza = 'B' AND Fase = 2")), QString());
  QVERIFY(!e.calculo.CalcularTodasLasReglas());
  QCOMPARE(e.dialogos.errores.size(), 1);
  QVERIFY2(e.dialogos.errores.first().contains(QStringLiteral("M3")), qPrintable(e.dialogos.errores.first()));
  QCOMPARE(e.dialogos.ventanas, QStringList());
  QVERIFY(!e.calculo.Info()->isVisible());
  QVERIFY(!e.calculo.Info()->SinBloquear());
  QCOMPARE(e.calculo.Info()->windowModality(), Qt::NonModal);
  QVERIFY(e.Usable());
}

// "&Hasta fecha ...": the date and time are read in the regional formats;
// a text that is no date is refused with a message before anything is
// calculated; an empty date or "&Cancelar" calculate nothing.
void TestVentanasCalculo::hastaFecha_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("fecha");
  QTest::addColumn<QString>("hora");
  QTest::addColumn<int>("boton");
  QTest::addColumn<int>("eventos");  // -1: refused with a message
  const int generar = QDialog::Accepted;
  QTest::newRow("es: 15/03/2023 08:10") << kEs << "15/03/2023" << "08:10:00" << generar << 4;
  QTest::newRow("en: 03/15/2023 08:10") << kEn << "03/15/2023" << "08:10:00" << generar << 4;
  QTest::newRow("es: después del final") << kEs << "16/03/2023" << "00:00:00" << generar << 12;
  QTest::newRow("es: antes del primer pedido") << kEs << "15/03/2023" << "07:00:00" << generar << 2;
  QTest::newRow("es: 31 de febrero") << kEs << "31/02/2023" << "08:10:00" << generar << -1;
  QTest::newRow("en: día y mes al revés") << kEn << "15/03/2023" << "08:10:00" << generar << -1;
  QTest::newRow("es: hora 25") << kEs << "15/03/2023" << "25:00:00" << generar << -1;
  QTest::newRow("es: minutos 61") << kEs << "15/03/2023" << "08:61:00" << generar << -1;
  QTest::newRow("es: fecha a medio escribir") << kEs << "15/03/20" << "08:10:00" << generar << -1;
  QTest::newRow("es: fecha vacía") << kEs << "" << "08:10:00" << generar << 0;
  QTest::newRow("es: cancelar") << kEs << "15/03/2023" << "08:10:00" << int(QDialog::Rejected) << 0;
}

void TestVentanasCalculo::hastaFecha() {
  QFETCH(QLocale, locale);
  QFETCH(QString, fecha);
  QFETCH(QString, hora);
  QFETCH(int, boton);
  QFETCH(int, eventos);
  QLocale::setDefault(locale);
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  e.dialogos.alMostrar = Fecha(fecha, hora, boton);

  const bool ok = e.calculo.HastaFecha();
  QVERIFY(e.Usable());
  if (eventos < 0) {
    QVERIFY(!ok);
    QCOMPARE(e.dialogos.errores.size(), 1);
    QVERIFY2(e.dialogos.errores.first().contains(fecha), qPrintable(e.dialogos.errores.first()));
    QCOMPARE(e.dialogos.ventanas, QStringList{"FormHastaFecha"});
    QCOMPARE(e.calculo.Estado().numExperimento, 0);
    QCOMPARE(e.Eventos(), 0);
    return;
  }
  QVERIFY(ok);
  QCOMPARE(e.dialogos.errores, QStringList());
  QCOMPARE(e.Eventos(), eventos);
  if (eventos == 0) {
    QCOMPARE(e.dialogos.ventanas, QStringList{"FormHastaFecha"});
    QCOMPARE(e.calculo.Estado().numExperimento, 0);
  } else {
    QCOMPARE(e.dialogos.ventanas, (QStringList{"FormHastaFecha", "FormInfo"}));
    QCOMPARE(e.calculo.Estado().numExperimento, 1);
  }
}

// "&Estado de buffers" appends the queues of the last calculation to the
// repository and shows it.
void TestVentanasCalculo::estadoBuffers_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("fecha");  // empty: no calculation; "*": to the end
  QTest::addColumn<QStringList>("lineas");
  const QString cabecera = QStringLiteral("Maq\tPieza\tFase\tLote\tTp\tTu\tLLegada");
  QTest::newRow("antes de calcular") << kEs << QString() << QStringList{cabecera};
  QTest::newRow("es: hasta las 08:10")
      << kEs << "15/03/2023"
      << QStringList{cabecera, "M1", "\tB\t1\t5\t5\t2\t" + Formato(kEs).TextoFechaHora(A(8, 0)), "M2"};
  QTest::newRow("en: hasta las 08:10")
      << kEn << "03/15/2023"
      << QStringList{cabecera, "M1", "\tB\t1\t5\t5\t2\t" + Formato(kEn).TextoFechaHora(A(8, 0)), "M2"};
  QTest::newRow("calculado hasta el final") << kEs << "*" << QStringList{cabecera, "M1", "M2"};
}

void TestVentanasCalculo::estadoBuffers() {
  QFETCH(QLocale, locale);
  QFETCH(QString, fecha);
  QFETCH(QStringList, lineas);
  QLocale::setDefault(locale);
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  if (fecha == QLatin1String("*"))
    QVERIFY(e.calculo.Calcular());
  else if (!fecha.isEmpty()) {
    e.dialogos.alMostrar = Fecha(fecha, QStringLiteral("08:10:00"));
    QVERIFY(e.calculo.HastaFecha());
  }
  e.dialogos.ventanas.clear();
  e.calculo.Memo()->AnadeLineas({QStringLiteral("antes")});

  QVERIFY(e.calculo.EstadoBuffers());
  QCOMPARE(e.dialogos.errores, QStringList());
  QCOMPARE(e.dialogos.ventanas, QStringList{"FormMemo"});
  QCOMPARE(e.calculo.Memo()->Lineas(), QStringList{"antes"} + lineas);
}

// "Seleccionar regla": only "&Aceptar" with a rule selected gives that rule
// to every machine and makes it the rule name of the reports.
void TestVentanasCalculo::seleccionarRegla_data() {
  QTest::addColumn<int>("elegida");  // 0: none selected
  QTest::addColumn<int>("boton");
  QTest::addColumn<int>("regla");   // every machine's rule afterwards
  QTest::newRow("aceptar la 5") << 5 << int(QDialog::Accepted) << 5;
  QTest::newRow("cancelar la 5") << 5 << int(QDialog::Rejected) << 2;
  QTest::newRow("aceptar sin elegir") << 0 << int(QDialog::Accepted) << 2;
}

void TestVentanasCalculo::seleccionarRegla() {
  QFETCH(int, elegida);
  QFETCH(int, boton);
  QFETCH(int, regla);
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  int filas = 0;
  e.dialogos.alMostrar = [&](QDialog* d) {
    auto* sel = qobject_cast<FormSelRegla*>(d);
    filas = sel ? sel->Lista()->topLevelItemCount() : -1;
    if (sel && elegida > 0) sel->Seleccionar(elegida);
    return boton;
  };
  QVERIFY(e.calculo.SeleccionarRegla());
  QCOMPARE(e.dialogos.ventanas, QStringList{"FormSelRegla"});
  QCOMPARE(filas, 16);
  QCOMPARE(Valor(QStringLiteral("SELECT MIN(IdReglaSec) FROM Maquinas")).toInt(), regla);
  QCOMPARE(Valor(QStringLiteral("SELECT MAX(IdReglaSec) FROM Maquinas")).toInt(), regla);
  QCOMPARE(e.modelos.Maquinas()->Valor(1, QStringLiteral("IdReglaSec")).toInt(), regla);
  const QString nombre = regla == 5 ? Valor(QStringLiteral("SELECT ReglaSec FROM ReglasSec WHERE IdReglaSec = 5")).toString()
                                    : QString();
  QCOMPARE(e.calculo.Estado().nombreRegla, nombre);
}

// The window lives on, so the next use starts on the rule chosen before.
void TestVentanasCalculo::reglaSeleccionadaSeConserva() {
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  e.dialogos.alMostrar = [](QDialog* d) {
    qobject_cast<FormSelRegla*>(d)->Seleccionar(7);
    return int(QDialog::Accepted);
  };
  QVERIFY(e.calculo.SeleccionarRegla());
  std::optional<ReglaElegida> alVolver;
  e.dialogos.alMostrar = [&](QDialog* d) {
    alVolver = qobject_cast<FormSelRegla*>(d)->Seleccion();
    return int(QDialog::Rejected);
  };
  QVERIFY(e.calculo.SeleccionarRegla());
  QVERIFY(alVolver);
  QCOMPARE(alVolver->id, 7);
}

// The information window shows the last report as it was left; "&Enviar a
// datos" appends it to the repository each time and shows the repository.
void TestVentanasCalculo::informacionYEnviarADatos() {
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  QVERIFY(e.calculo.Calcular());
  const QStringList informe = e.calculo.Info()->Lineas();
  e.dialogos.ventanas.clear();
  QVERIFY(e.calculo.InformacionCalculo());
  QCOMPARE(e.dialogos.ventanas, QStringList{"FormInfo"});

  auto* enviar = e.calculo.Info()->findChild<QPushButton*>(QStringLiteral("BitBtn2"));
  QVERIFY(enviar);
  enviar->click();
  enviar->click();
  QCOMPARE(e.dialogos.ventanas, (QStringList{"FormInfo", "FormMemo", "FormMemo"}));
  QCOMPARE(e.calculo.Memo()->Lineas(), informe + QStringList{QString()} + informe + QStringList{QString()});
}

// "&Refrescar" of the Gantt menu rebuilds the tasks of the last calculation.
void TestVentanasCalculo::refrescarGantt() {
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  e.gantt = false;
  QVERIFY(e.calculo.Calcular());
  QVERIFY(e.calculo.Gantt()->Grafico()->Tareas().empty());
  QVERIFY(e.calculo.RefrescarGantt());
  QCOMPARE(e.modelos.ProgTareas()->rowCount(), 4);
  const auto& tareas = e.calculo.Gantt()->Grafico()->Tareas();
  QCOMPARE(tareas.size(), std::size_t(4));
  QCOMPARE(tareas.front().codPieza, QStringLiteral("A"));
  QCOMPARE(tareas.front().colorPieza, 0x0000FFu);
  QVERIFY(e.Usable());
}

// When the grids read the task table again for any reason (here the
// problem emptied), the chart follows.
void TestVentanasCalculo::ganttSigueLaTabla() {
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  QVERIFY(e.calculo.Calcular());
  QCOMPARE(e.calculo.Gantt()->Grafico()->Tareas().size(), std::size_t(4));
  QString error;
  QVERIFY2(OperacionesEnBloque::VaciarProblema(&error), qPrintable(error));
  QVERIFY2(e.modelos.RefrescarTablas(&error), qPrintable(error));
  QTRY_VERIFY(e.calculo.Gantt()->Grafico()->Tareas().empty());
}

// The charts redraw from the query result as it stands: the refresh button
// shows the old figures after the orders change, and the machine chart's
// total restarts from 0 at each fill.
void TestVentanasCalculo::graficosDeCargas() {
  Entorno e(EjemploTaller());
  QVERIFY2(e.listo, qPrintable(e.error));
  ResultadoCargas cargas;
  QString error;
  QVERIFY2(e.modelos.RecalculaCargas(&cargas, &error), qPrintable(error));
  e.calculo.CargasRecalculadas(cargas);
  const auto valores = [](PanelCargas* p) {
    QStringList v;
    for (const auto& punto : p->Serie()->Puntos()) v << QStringLiteral("%1=%2").arg(punto.etiqueta).arg(punto.valor);
    return v;
  };
  QCOMPARE(valores(e.calculo.GraficoPiezas()), (QStringList{"A=25", "B=20"}));
  QCOMPARE(valores(e.calculo.GraficoMaquinas()), (QStringList{"M1=30", "M2=15"}));
  QCOMPARE(e.calculo.Estado().cargaTotal, 45.0);

  QCOMPARE(Sql(QStringLiteral("UPDATE Pedidos SET Lote = 10")), QString());
  for (int i = 0; i < 2; ++i) {
    e.calculo.GraficoMaquinas()->Barra()->actions().first()->trigger();
    e.calculo.GraficoPiezas()->Barra()->actions().first()->trigger();
  }
  QCOMPARE(valores(e.calculo.GraficoMaquinas()), (QStringList{"M1=30", "M2=15"}));
  QCOMPARE(valores(e.calculo.GraficoPiezas()), (QStringList{"A=25", "B=20"}));
  QCOMPARE(e.calculo.Estado().cargaTotal, 45.0);

  QVERIFY2(e.modelos.RecalculaCargas(&cargas, &error), qPrintable(error));
  e.calculo.CargasRecalculadas(cargas);
  QCOMPARE(valores(e.calculo.GraficoMaquinas()), (QStringList{"M1=45", "M2=30"}));
  QCOMPARE(valores(e.calculo.GraficoPiezas()), (QStringList{"A=40", "B=35"}));
  QCOMPARE(e.calculo.Estado().cargaTotal, 75.0);
}

QTEST_MAIN(TestVentanasCalculo)
#include "tst_ventanascalculo.moc"
