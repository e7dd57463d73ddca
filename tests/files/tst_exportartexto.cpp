// SPDX-License-Identifier: GPL-3.0-or-later
// Text export of tables and queries: value texts and file layout.
#include "BaseDatosPrueba.h"
#include "TallerEjemplo.h"

#include "db/ColumnaTabla.h"
#include "db/ProblemaBD.h"
#include "files/ExportarTexto.h"

#include <QFile>
#include <QTest>

using vorsel::ColumnaTabla;
using vorsel::ExportarTexto;
using vorsel::FechasExportadas;
using vorsel::ResultadoConsulta;
using vorsel::TipoColumna;

// Registering the type with Qt's metatype system lets ResultadoConsulta serve as a QTest data
// column.
Q_DECLARE_METATYPE(vorsel::ResultadoConsulta)

namespace {

// The two locales differ in decimal separator, day/month order and AM/PM, which is what the value
// cases compare.
const QLocale kEs(QLocale::Spanish, QLocale::Spain);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

// Dates are day counts with the time as a fraction of a day: 8/24 is eight hours.
constexpr double kOchoDeLaManana = 39521.0 + 8.0 / 24.0;  // 14 March 2008 08:00

// The problem behind the database cases: one machine, one part with two
// phases, two orders (the second without delivery date).
vorsel::DatosProblema Problema() {
  vorsel::DatosProblema d;
  // M2's third field is null, and it exports as an empty IdReglaSec field in the Maquinas case.
  d.maquinas = {{"M1", "Torno", 2}, {"M2", "Fresa", QVariant()}};
  d.piezas = {{"P1", "Eje", 255}};
  d.hojaRuta = {{"P1", "M1", 10, 15.0, 0.5}, {"P1", "M2", 20, 0.0, 1.25}};
  // The second order has no delivery date, so its exported row ends in an empty field. The first
  // order's delivery of 39522.0 is midnight, so it exports as a date with no time.
  d.pedidos = {{"P1", 50.0, kOchoDeLaManana, 39522.0}, {"P1", 4.0, 39521.0, QVariant()}};
  return d;
}

}  // namespace

class TestExportarTexto : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs init() before each test function, so a default locale changed by one test cannot
  // leak into the next.
  void init() { QLocale::setDefault(kEs); }

  void textoValor_data();
  void textoValor();
  void disposicion_data();
  void disposicion();
  void caracterNoRepresentable();
  void desdeBaseDatos_data();
  void desdeBaseDatos();
  void nombresRechazados_data();
  void nombresRechazados();
  void ficheroNoCreado();
};

void TestExportarTexto::textoValor_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<int>("tipo");
  QTest::addColumn<QVariant>("valor");
  QTest::addColumn<bool>("enDias");
  QTest::addColumn<QString>("texto");

  // Column types are carried as plain ints so they fit a QTest data column.
  const int texto = int(TipoColumna::Texto), entero = int(TipoColumna::Entero),
            autoinc = int(TipoColumna::Autoinc), real = int(TipoColumna::Real),
            fecha = int(TipoColumna::FechaHora), logico = int(TipoColumna::Logico);
  // A null value gives an empty text for each of the six column types.
  for (int t : {texto, entero, autoinc, real, fecha, logico})
    QTest::addRow("nulo-tipo-%d", t) << kEs << t << QVariant() << false << QString();
  // Text is written untouched: tabs, line breaks, '#' and trailing spaces are not escaped.
  QTest::newRow("texto-tal-cual") << kEs << texto << QVariant("a#b\tc\r\nd ") << false << "a#b\tc\r\nd ";
  QTest::newRow("texto-vacio") << kEs << texto << QVariant("") << false << "";
  QTest::newRow("entero") << kEs << entero << QVariant(-42) << false << "-42";
  QTest::newRow("entero-grande") << kEs << entero << QVariant(16711680) << false << "16711680";
  QTest::newRow("clave") << kEs << autoinc << QVariant(7) << false << "7";
  QTest::newRow("es/real") << kEs << real << QVariant(37.5) << false << "37,5";
  QTest::newRow("en/real") << kEn << real << QVariant(37.5) << false << "37.5";
  // Reals drop trailing zeros (10.0 gives "10") and switch to exponent form for small values
  // (0.00001 gives "1E-5").
  QTest::newRow("es/real-pequeno") << kEs << real << QVariant(0.00001) << false << "1E-5";
  QTest::newRow("es/real-entero") << kEs << real << QVariant(10.0) << false << "10";
  // Date-times use the locale's day and month order without leading zeros. Midnight drops the
  // time, and a value under one day gives only the time (0.25 is 6:00:00). In day mode the raw
  // count is written with a dot even in Spanish, while a Real column keeps its locale format.
  QTest::newRow("es/fecha-y-hora") << kEs << fecha << QVariant(kOchoDeLaManana) << false << "14/3/2008 8:00:00";
  QTest::newRow("en/fecha-y-hora") << kEn << fecha << QVariant(kOchoDeLaManana) << false << "3/14/2008 8:00:00 AM";
  QTest::newRow("es/medianoche") << kEs << fecha << QVariant(39521.0) << false << "14/3/2008";
  QTest::newRow("es/menos-de-un-dia") << kEs << fecha << QVariant(0.25) << false << "6:00:00";
  QTest::newRow("es/fecha-en-dias") << kEs << fecha << QVariant(kOchoDeLaManana) << true << "39521.3333333333";
  QTest::newRow("en/fecha-en-dias") << kEn << fecha << QVariant(0.25) << true << "0.25";
  QTest::newRow("es/real-no-cambia-en-dias") << kEs << real << QVariant(37.5) << true << "37,5";
  // Booleans come out as True or False whatever the locale.
  QTest::newRow("verdadero") << kEs << logico << QVariant(true) << false << "True";
  QTest::newRow("falso") << kEs << logico << QVariant(false) << false << "False";
}

void TestExportarTexto::textoValor() {
  QFETCH(QLocale, locale);
  QFETCH(int, tipo);
  QFETCH(QVariant, valor);
  QFETCH(bool, enDias);
  QFETCH(QString, texto);
  QCOMPARE(ExportarTexto::TextoValor(valor, static_cast<TipoColumna>(tipo), locale,
                                     enDias ? FechasExportadas::Dias : FechasExportadas::Texto),
           texto);
}

// The layout is a header of column names, then one line per row, with fields separated by tabs and
// every line ending in CRLF. The header is written even when there are no rows.
void TestExportarTexto::disposicion_data() {
  QTest::addColumn<ResultadoConsulta>("datos");
  QTest::addColumn<QByteArray>("bytes");

  ResultadoConsulta r;
  r.columnas = {{"CodPieza", TipoColumna::Texto, 30}, {"Lote", TipoColumna::Real, 0},
                {"FechaEntrega", TipoColumna::FechaHora, 0}};
  QTest::newRow("sin-filas-solo-cabecera") << r << QByteArray("CodPieza\tLote\tFechaEntrega\r\n");

  // "ñ" becomes the single byte 0xF1. The null date leaves an empty last field, so that line ends
  // with a tab and then CRLF.
  r.filas = {{QStringLiteral("Pieza ñ"), 12.5, kOchoDeLaManana}, {QStringLiteral("P2"), 3.0, QVariant()}};
  QTest::newRow("fecha-nula-al-final")
      << r << QByteArray("CodPieza\tLote\tFechaEntrega\r\nPieza \xF1\t12,5\t14/3/2008 8:00:00\r\nP2\t3\t\r\n");

  r.filas = {{QVariant(), QVariant(), QVariant()}};
  QTest::newRow("fila-toda-nula") << r << QByteArray("CodPieza\tLote\tFechaEntrega\r\n\t\t\r\n");

  ResultadoConsulta una;
  una.columnas = {{"NMaq", TipoColumna::Entero, 0}};
  una.filas = {{1}, {2}};
  // With one column, no line contains a tab.
  QTest::newRow("una-columna-sin-tabuladores") << una << QByteArray("NMaq\r\n1\r\n2\r\n");
}

void TestExportarTexto::disposicion() {
  QFETCH(ResultadoConsulta, datos);
  QFETCH(QByteArray, bytes);
  const auto r = ExportarTexto::Codificar(datos, kEs);
  QVERIFY2(r.ok(), qPrintable(r.error()));
  QCOMPARE(r.valor(), bytes);
}

// "ā" has no Windows-1252 byte. The error names the data row (2), the column and the code point,
// and no file is left at the path.
void TestExportarTexto::caracterNoRepresentable() {
  ResultadoConsulta r;
  r.columnas = {{"CodPieza", TipoColumna::Texto, 30}, {"Descripcion", TipoColumna::Texto, 200}};
  r.filas = {{"P1", "Eje"}, {"P2", QStringLiteral("Eje ā")}};
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("piezas.txt"));
  const auto e = ExportarTexto::Escribir(r, ruta, kEs);
  QVERIFY(!e.ok());
  QVERIFY2(e.error().contains(QStringLiteral("fila 2, columna Descripcion")), qPrintable(e.error()));
  QVERIFY2(e.error().contains(QStringLiteral("U+0101")), qPrintable(e.error()));
  QVERIFY(!QFile::exists(ruta));
}

void TestExportarTexto::desdeBaseDatos_data() {
  QTest::addColumn<QString>("nombre");
  QTest::addColumn<bool>("conProblema");
  QTest::addColumn<QByteArray>("bytes");

  // The header is written even for an empty table.
  QTest::newRow("tabla-vacia") << "Maquinas" << false << QByteArray("CodMaquina\tDescripcion\tIdReglaSec\tNMaq\r\n");
  QTest::newRow("maquinas-con-columnas-ocultas")
      << "Maquinas" << true << QByteArray("CodMaquina\tDescripcion\tIdReglaSec\tNMaq\r\nM1\tTorno\t2\t1\r\nM2\tFresa\t\t2\r\n");
  QTest::newRow("hoja-de-ruta-seis-columnas")
      << "HoraRuta" << true
      << QByteArray("IdHR\tCodPieza\tCodMaquina\tFase\tTPreparacion\tTUnitario\r\n"
                    "1\tP1\tM1\t10\t15\t0,5\r\n2\tP1\tM2\t20\t0\t1,25\r\n");
  // Lowercase "pedidos" still exports the Pedidos table.
  QTest::newRow("pedidos-entrega-nula-y-nombre-en-minusculas")
      << "pedidos" << true
      << QByteArray("IdPedido\tCodPieza\tLote\tFechaPedido\tFechaEntrega\r\n"
                    "1\tP1\t50\t14/3/2008 8:00:00\t15/3/2008\r\n2\tP1\t4\t14/3/2008\t\r\n");
  // The inserted events carry only numbers, but the export shows CodPieza and CodMaquina, matched
  // through the NPieza and NMaq values set at 490. Ejecutado 1 and 0 come out as True and False.
  QTest::newRow("eventos-ejecutado-y-columnas-ocultas")
      << "QEventos" << true
      << QByteArray("IdEvento\tTEvento\tNPieza\tCodPieza\tNMaq\tCodMaquina\tFase\tEvento\tEjecutado\tIdPedido\r\n"
                    "1\t14/3/2008 8:00:00\t1\tP1\t1\tM1\t10\t1\tTrue\t1\r\n"
                    "2\t14/3/2008 8:15:00\t1\tP1\t2\tM2\t20\t2\tFalse\t2\r\n");
  // 124,5 matches preparation plus unit time times lot for each order and phase: (15 + 0.5·50) +
  // (0 + 1.25·50) + (15 + 0.5·4) + (0 + 1.25·4) = 40 + 62.5 + 17 + 5.
  QTest::newRow("consulta-de-cargas")
      << "QCargaPorPieza" << true << QByteArray("CodPieza\tCarga\r\nP1\t124,5\r\n");
  // An aggregate over no events still gives one row holding a null, which exports as an empty line
  // after the header.
  QTest::newRow("agregado-sin-filas") << "QMinEv" << false << QByteArray("MinE\r\n\r\n");
}

void TestExportarTexto::desdeBaseDatos() {
  QFETCH(QString, nombre);
  QFETCH(bool, conProblema);
  QFETCH(QByteArray, bytes);
  vorsel::prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  if (conProblema) {
    QString error;
    QVERIFY2(vorsel::ProblemaBD::ReemplazarProblema(Problema(), &error), qPrintable(error));
    // Machine and part numbers are set directly, and two events are inserted with times stored as
    // milliseconds. The second event is 15/1440 of a day later and exports as 8:15:00. Each
    // statement must return an empty error text.
    for (const QString& e :
         {vorsel::prueba::Sql("UPDATE Maquinas SET NMaq = 1 WHERE CodMaquina = 'M1'"),
          vorsel::prueba::Sql("UPDATE Maquinas SET NMaq = 2 WHERE CodMaquina = 'M2'"),
          vorsel::prueba::Sql("UPDATE Piezas SET NPieza = 1"),
          vorsel::prueba::Sql("INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) "
                              "VALUES (?, 1, 1, 10, 1, 1, 1), (?, 1, 2, 20, 2, 0, 2)",
                              {qlonglong(vorsel::DiasAMilisegundos(kOchoDeLaManana)),
                               qlonglong(vorsel::DiasAMilisegundos(kOchoDeLaManana + 15.0 / 1440.0))})})
      QVERIFY2(e.isEmpty(), qPrintable(e));
  }
  // The export file goes in the temporary database's folder, so it is removed with it.
  const QString ruta = base.Fichero(QStringLiteral("export.txt"));
  const auto r = ExportarTexto::Exportar(nombre, ruta, kEs);
  QVERIFY2(r.ok(), qPrintable(r.error()));
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), bytes);
}

// Names are refused unless they are a known table or query, and a name with SQL appended is
// refused as a whole. A query that needs parameters is refused with its parameter names listed.
void TestExportarTexto::nombresRechazados_data() {
  QTest::addColumn<QString>("nombre");
  QTest::addColumn<QString>("error");
  QTest::newRow("desconocido") << "Clientes" << "«Clientes» no es una tabla ni una consulta";
  QTest::newRow("inyeccion") << "Maquinas; DROP TABLE Pedidos" << "no es una tabla ni una consulta";
  QTest::newRow("consulta-con-parametros") << "QSiguienteFase" << "necesita parámetros (PFase, PCodPieza, PIdPedido)";
}

void TestExportarTexto::nombresRechazados() {
  QFETCH(QString, nombre);
  QFETCH(QString, error);
  vorsel::prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  const QString ruta = base.Fichero(QStringLiteral("export.txt"));
  const auto r = ExportarTexto::Exportar(nombre, ruta, kEs);
  QVERIFY(!r.ok());
  QVERIFY2(r.error().contains(error), qPrintable(r.error()));
  // A refused name must not leave a file behind.
  QVERIFY(!QFile::exists(ruta));
}

void TestExportarTexto::ficheroNoCreado() {
  QTemporaryDir dir;
  ResultadoConsulta r;
  r.columnas = {{"NMaq", TipoColumna::Entero, 0}};
  // The parent folders do not exist and are not created, so the file cannot be opened.
  const auto e = ExportarTexto::Escribir(r, dir.filePath(QStringLiteral("no/existe/x.txt")), kEs);
  QVERIFY(!e.ok());
  QVERIFY2(e.error().startsWith(QStringLiteral("No se puede crear el fichero")), qPrintable(e.error()));
  // Without an open database, an export by name says so.
  const auto sinBase = ExportarTexto::Exportar(QStringLiteral("Maquinas"), dir.filePath(QStringLiteral("m.txt")), kEs);
  QVERIFY(!sinBase.ok());
  QVERIFY(!sinBase.error().isEmpty());
}

QTEST_GUILESS_MAIN(TestExportarTexto)
#include "tst_exportartexto.moc"
