// SPDX-License-Identifier: GPL-3.0-or-later
// The listing of the machine queues from the engine's final state.
#include "calc/EstadoBuffers.h"
#include "calc/EstadoCalculo.h"
#include "base/Formato.h"

#include <QTest>

using namespace vorsel;

namespace {

const QLocale kEs(QLocale::Spanish, QLocale::Spain);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

constexpr double kDia = 45000.0;  // 15 March 2023
const QString kCabecera = QStringLiteral("Maq\tPieza\tFase\tLote\tTp\tTu\tLLegada");

EntradaCola Entrada(std::uint16_t nPieza, std::uint16_t fase, std::int32_t lote, double tp, double tu,
                    double llegada) {
  EntradaCola e;
  e.nPieza = nPieza;
  e.fase = fase;
  e.lote = lote;
  e.tPreparacion = tp;
  e.tUnitario = tu;
  e.tLlegada = llegada;
  return e;
}

// Machines M1, M2 and parts A, B, as the worked example numbers them;
// maquinas[i] is the queue of machine i + 1.
EstadoCalculo Estado(std::vector<std::vector<EntradaCola>> colas) {
  EstadoCalculo e;
  e.numMaquinas = static_cast<std::int32_t>(colas.size());
  e.maquinasSim.resize(colas.size() + 1);
  for (std::size_t i = 0; i < colas.size(); ++i) e.maquinasSim[i + 1].cola = std::move(colas[i]);
  return e;
}

EstadoBuffers::BusquedaCodigo Codigos(QStringList codigos) {
  return [codigos](int n) -> std::optional<QString> {
    if (n < 1 || n > codigos.size()) return std::nullopt;
    return codigos[n - 1];
  };
}

}  // namespace

Q_DECLARE_METATYPE(EstadoCalculo)

class TestEstadoBuffers : public QObject {
  Q_OBJECT

 private slots:
  void lineas_data();
  void lineas();
  void busquedaFallida_data();
  void busquedaFallida();
};

void TestEstadoBuffers::lineas_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<EstadoCalculo>("estado");
  QTest::addColumn<QStringList>("lineas");

  QTest::newRow("antes de calcular: solo la cabecera") << kEs << EstadoCalculo() << QStringList{kCabecera};
  QTest::newRow("colas vacías: un código por máquina")
      << kEs << Estado({{}, {}}) << QStringList{kCabecera, "M1", "M2"};

  // The worked example calculated up to 08:10: B waits at M1 since 08:00.
  const EstadoCalculo hasta810 = Estado({{Entrada(2, 1, 5, 5, 2, kDia + 8 / 24.0)}, {}});
  QTest::newRow("ejemplo hasta las 8:10, es_ES")
      << kEs << hasta810 << QStringList{kCabecera, "M1", "\tB\t1\t5\t5\t2\t15/3/2023 8:00:00", "M2"};
  QTest::newRow("ejemplo hasta las 8:10, en_US")
      << kEn << hasta810
      << QStringList{kCabecera, "M1", "\tB\t1\t5\t5\t2\t3/15/2023 8:00:00 AM", "M2"};

  // Fractional times in the general number format; a midnight arrival shows
  // the date alone; a part waiting twice is listed twice, oldest first.
  const EstadoCalculo varias = Estado({{}, {Entrada(1, 2, 3, 0.5, 10, kDia), Entrada(1, 3, 7, 1.25, 1E-5, kDia + 0.5)}});
  QTest::newRow("tiempos con decimales, es_ES")
      << kEs << varias
      << QStringList{kCabecera, "M1", "M2", "\tA\t2\t3\t0,5\t10\t15/3/2023", "\tA\t3\t7\t1,25\t1E-5\t15/3/2023 12:00:00"};
  QTest::newRow("tiempos con decimales, en_US")
      << kEn << varias
      << QStringList{kCabecera, "M1", "M2", "\tA\t2\t3\t0.5\t10\t3/15/2023",
                     "\tA\t3\t7\t1.25\t1E-5\t3/15/2023 12:00:00 PM"};
}

void TestEstadoBuffers::lineas() {
  QFETCH(QLocale, locale);
  QFETCH(EstadoCalculo, estado);
  QFETCH(QStringList, lineas);
  const ListadoBuffers l = EstadoBuffers::Lineas(estado, Codigos({"M1", "M2"}), Codigos({"A", "B"}), Formato(locale));
  QCOMPARE(l.lineas, lineas);
  QVERIFY(l.error.isEmpty());
}

// A machine or part deleted since the calculation stops the listing where its
// code is needed; the lines before it stay.
void TestEstadoBuffers::busquedaFallida_data() {
  QTest::addColumn<QStringList>("maquinas");
  QTest::addColumn<QStringList>("piezas");
  QTest::addColumn<QStringList>("lineas");
  QTest::addColumn<QString>("error");

  QTest::newRow("falta la máquina 2") << QStringList{"M1"} << QStringList{"A", "B"}
                                      << QStringList{kCabecera, "M1", "\tB\t1\t5\t5\t2\t15/3/2023"}
                                      << QStringLiteral("No existe ninguna máquina con el número 2.");
  QTest::newRow("falta la pieza 2") << QStringList{"M1", "M2"} << QStringList{"A"}
                                    << QStringList{kCabecera, "M1"}
                                    << QStringLiteral("No existe ninguna pieza con el número 2.");
}

void TestEstadoBuffers::busquedaFallida() {
  QFETCH(QStringList, maquinas);
  QFETCH(QStringList, piezas);
  QFETCH(QStringList, lineas);
  QFETCH(QString, error);
  const EstadoCalculo estado = Estado({{Entrada(2, 1, 5, 5, 2, kDia)}, {}});
  const ListadoBuffers l = EstadoBuffers::Lineas(estado, Codigos(maquinas), Codigos(piezas), Formato(kEs));
  QCOMPARE(l.lineas, lineas);
  QCOMPARE(l.error, error);
}

QTEST_GUILESS_MAIN(TestEstadoBuffers)
#include "tst_EstadoBuffers.moc"
