// SPDX-License-Identifier: GPL-3.0-or-later
// Fisher and Thompson's 6 x 6 instance from the examples folder, imported and
// calculated: first come, first served ends 61 minutes after the release,
// and every rule schedules it as it schedules the same shop typed by hand.
#include "ApoyoCalculo.h"
#include "RutaPrueba.h"

#include "calc/CalculoSecuencia.h"
#include "calc/EstadoCalculo.h"
#include "files/ImportacionInstancia.h"

#include <QTest>

using namespace vorsel;
using namespace vorsel::prueba;

namespace {

const QString kFt06 = RutaPrueba(VORSEL_EJEMPLOS "/ft06.txt");

// ft06 as a student types it into the grids: one line per part, its machines
// and minutes in routing order, and the due date in minutes after 08:00
// (one and a half times the part's work).
DatosProblema Ft06AMano() {
  const QList<QPair<QString, double>> piezas = {
      {QStringLiteral("M3 1 M1 3 M2 6 M4 7 M6 3 M5 6"), 39.0},
      {QStringLiteral("M2 8 M3 5 M5 10 M6 10 M1 10 M4 4"), 70.5},
      {QStringLiteral("M3 5 M4 4 M6 8 M1 9 M2 1 M5 7"), 51.0},
      {QStringLiteral("M2 5 M1 5 M3 5 M4 3 M5 8 M6 9"), 52.5},
      {QStringLiteral("M3 9 M2 3 M5 5 M6 4 M1 3 M4 1"), 37.5},
      {QStringLiteral("M2 3 M4 3 M6 9 M1 10 M5 4 M3 1"), 45.0},
  };
  DatosProblema d;
  for (int m = 1; m <= 6; ++m) d.maquinas.append({QStringLiteral("M%1").arg(m), QString(), 2});
  for (int p = 0; p < piezas.size(); ++p) {
    const QString pieza = QStringLiteral("P%1").arg(p + 1);
    d.piezas.append({pieza, QString(), 255});
    const QStringList ruta = piezas[p].first.split(QLatin1Char(' '));
    for (int k = 0; k < ruta.size(); k += 2)
      d.hojaRuta.append({pieza, ruta[k], (k / 2 + 1) * 10, ruta[k + 1].toDouble(), 0.0});
    d.pedidos.append({pieza, 1.0, A(8, 0), A(8, 0) + piezas[p].second / 1440.0});
  }
  return d;
}

struct Programa {
  double fin = 0;
  QStringList tareas;
};

// Every rule in turn on the open database: the end of the schedule and its
// tasks.
QList<Programa> CalculaTodas(QString* error) {
  QList<Programa> r;
  EstadoCalculo estado;
  ObservadorRegistro observador;
  CalculoSecuencia calculo(&estado, &observador, kEs);
  calculo.PonerSemilla(7);
  for (int regla = 1; regla <= 16; ++regla) {
    if (!calculo.SeleccionarRegla(regla, QString::number(regla), error) ||
        !calculo.CalcularSecuencia({}, error))
      return {};
    r.append({estado.finPrograma,
              Filas(QStringLiteral("ProgTareas"),
                    {QStringLiteral("CodMaquina"), QStringLiteral("CodPieza"), QStringLiteral("Inicio"),
                     QStringLiteral("Fin"), QStringLiteral("IdPedido")})});
  }
  return r;
}

}  // namespace

class TestInstanciaFt06 : public QObject {
  Q_OBJECT

 private slots:
  void fifoTerminaA61MinutosYCadaReglaComoAMano();
};

void TestInstanciaFt06::fifoTerminaA61MinutosYCadaReglaComoAMano() {
  QList<Programa> importada;
  {
    BaseConProblema base(DatosProblema{});
    QVERIFY2(base.Lista(), qPrintable(base.Error()));
    OpcionesImportacion op;
    op.desde = A(8, 0);
    const auto r = ImportacionInstancia::Importar(kFt06, op);
    QVERIFY2(r.ok(), qPrintable(r.error()));

    EstadoCalculo estado;
    ObservadorRegistro observador;
    CalculoSecuencia calculo(&estado, &observador, kEs);
    QString error;
    QVERIFY2(calculo.CalcularSecuencia({}, &error), qPrintable(error));
    QCOMPARE(Hora(estado.inicioPrograma), QStringLiteral("08:00"));
    QCOMPARE(Hora(estado.finPrograma), QStringLiteral("09:01"));
    QCOMPARE(qRound(estado.duracion), 61);

    importada = CalculaTodas(&error);
    QVERIFY2(!importada.isEmpty(), qPrintable(error));
  }
  BaseConProblema base(Ft06AMano());
  QVERIFY2(base.Lista(), qPrintable(base.Error()));
  QString error;
  const QList<Programa> aMano = CalculaTodas(&error);
  QVERIFY2(!aMano.isEmpty(), qPrintable(error));
  for (int regla = 1; regla <= 16; ++regla) {
    const Programa& a = importada[regla - 1];
    const Programa& b = aMano[regla - 1];
    QVERIFY2(a.tareas.size() == 36, qPrintable(QStringLiteral("regla %1").arg(regla)));
    QVERIFY2(Hora(a.fin) == Hora(b.fin) && a.tareas == b.tareas,
             qPrintable(QStringLiteral("regla %1: %2 importada, %3 a mano").arg(regla).arg(Hora(a.fin), Hora(b.fin))));
  }
}

QTEST_GUILESS_MAIN(TestInstanciaFt06)
#include "tst_InstanciaFt06.moc"
