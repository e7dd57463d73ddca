// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading problem files, and loading them into the database.
#include "BaseDatosPrueba.h"
#include "TallerEjemplo.h"

#include "db/ProblemaBD.h"
#include "files/Cp1252.h"
#include "files/FicheroProblema.h"

#include <QFile>
#include <QTest>

#include <cmath>
#include <limits>

using vorsel::Cp1252;
using vorsel::DatosProblema;
using vorsel::FicheroProblema;
using vorsel::Formato;

// Registering DatosProblema as a metatype lets escrituraRechazada_data use it as a QTest column
// and lets escrituraRechazada fetch it with QFETCH.
Q_DECLARE_METATYPE(vorsel::DatosProblema)

namespace {

// The Spanish locale writes decimals with a comma and the English one with a dot, as the two rows
// of ejemplo_data show; init makes kEs the default before each test.
const QLocale kEs(QLocale::Spanish, QLocale::Spain);
const QLocale kEn(QLocale::English, QLocale::UnitedStates);

// 14 March 2008 08:00 and 15 March 2008 15:00.
constexpr double kPedido = 39521.333333333336;
// The fraction of each date is the time of day: 0.625 × 24 = 15 hours, and kPedido's 0.3333… × 24
// = 8 hours. kPedido carries more digits than the file keeps, so it is written as 39521,3333333333
// and only matches after TrasElFichero rounds it.
constexpr double kEntrega = 39522.625;

// The example problem: two machines (the second without description), one
// part and its two phases, one order.
DatosProblema Ejemplo() {
  // Fields go in the order Describe prints them: code, description, rule or colour for machines
  // and parts; part, machine, phase, set-up and unit time for routes; part, lot, order and due
  // date for orders.
  DatosProblema d;
  // M2's empty description becomes two tabs in a row, "M2\t\t3", in the written file.
  d.maquinas = {{"M1", "Torno", 1}, {"M2", "", 3}};
  d.piezas = {{"P1", "Eje", 255}};
  // Whole times come out without decimals ("15", "30"), and 0.5 and 1.25 take the locale's
  // separator.
  d.hojaRuta = {{"P1", "M1", 10, 15.0, 0.5}, {"P1", "M2", 20, 30.0, 1.25}};
  d.pedidos = {{"P1", 50.0, kPedido, kEntrega}};
  return d;
}

// The example's lines with a comma as decimal separator.
QStringList LineasEjemplo() {
  // Each section is a header, a row count and the rows, so the lines are numbered 1 Máquinas, 2
  // count, 3–4 machines, 5 Piezas, 6 count, 7 part, 8 HojaRuta, 9 count, 10–11 routes, 12 Pedidos,
  // 13 count, 14 order; the error tests refer to these numbers.
  return {QStringLiteral("Máquinas"), "2", "M1\tTorno\t1", "M2\t\t3",
          "Piezas", "1", "P1\tEje\t255",
          "HojaRuta", "2", "P1\tM1\t10\t15\t0,5", "P1\tM2\t20\t30\t1,25",
          "Pedidos", "1", "P1\t50\t39521,3333333333\t39522,625"};
}

// Each line is encoded to Windows-1252 and gets its own terminator, the last one included; the
// default CR LF is what Codificar writes, so the result can be compared with it byte for byte.
QByteArray Bytes(const QStringList& lineas, const char* fin = "\r\n") {
  QByteArray b;
  for (const auto& l : lineas) {
    QByteArray linea;
    Cp1252::Codificar(l, &linea);
    b += linea + fin;
  }
  return b;
}

// The example file with line n (from 1) replaced, or removed when texto is null.
QByteArray EjemploCambiado(int n, const QString& texto) {
  // A null QString removes the line, while an empty one ("") leaves an empty line in its place;
  // removing a line moves every later line up by one.
  QStringList l = LineasEjemplo();
  if (texto.isNull())
    l.removeAt(n - 1);
  else
    l[n - 1] = texto;
  return Bytes(l);
}

// Doubles get 17 significant digits so that two values differing only in their last bit print
// differently, and null prints as "null" so it is not confused with 0.
QString Valor(const QVariant& v) {
  if (v.isNull()) return QStringLiteral("null");
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 17);
  return v.toString();
}

// One line per row, every value spelt out, so that a failed comparison
// shows where the problems differ.
QStringList Describe(const DatosProblema& d) {
  // One letter per table (M, P, H, O) keeps rows of different tables apart when two lists are
  // compared.
  QStringList r;
  for (const auto& m : d.maquinas)
    r << QStringLiteral("M|%1|%2|%3").arg(m.codMaquina, m.descripcion, Valor(m.idReglaSec));
  for (const auto& p : d.piezas)
    r << QStringLiteral("P|%1|%2|%3").arg(p.codPieza, p.descripcion, Valor(p.colorGantt));
  for (const auto& h : d.hojaRuta)
    r << QStringLiteral("H|%1|%2|%3|%4|%5")
             .arg(h.codPieza, h.codMaquina, Valor(h.fase), Valor(h.tPreparacion), Valor(h.tUnitario));
  for (const auto& p : d.pedidos)
    r << QStringLiteral("O|%1|%2|%3|%4")
             .arg(p.codPieza, Valor(p.lote), Valor(p.fechaPedido), Valor(p.fechaEntrega));
  return r;
}

// What a problem becomes after a trip through a file: nulls are 0, numbers
// keep 15 significant digits; integers come back as int and numbers as double.
DatosProblema TrasElFichero(DatosProblema d) {
  // Both lambdas change the value in place: entero turns null into 0 and anything else into an
  // int. numero prints with 15 significant digits and reads the text back, so 0.1 + 0.2
  // (0.30000000000000004) becomes 0.3, and kPedido becomes 39521.3333333333.
  const auto entero = [](QVariant& v) { v = QVariant(v.isNull() ? 0 : v.toInt()); };
  const auto numero = [](QVariant& v) {
    v = QVariant(v.isNull() ? 0.0 : QString::number(v.toDouble(), 'g', 15).toDouble());
  };
  for (auto& m : d.maquinas) entero(m.idReglaSec);
  for (auto& p : d.piezas) entero(p.colorGantt);
  for (auto& h : d.hojaRuta) {
    entero(h.fase);
    numero(h.tPreparacion);
    numero(h.tUnitario);
  }
  for (auto& p : d.pedidos) {
    numero(p.lote);
    numero(p.fechaPedido);
    numero(p.fechaEntrega);
  }
  return d;
}

// A problem with the values that are easy to get wrong.
DatosProblema Variado() {
  // Three machines, two parts, four routes and three orders, with nulls, negatives, empty codes
  // and values near the 15-digit limit spread over every numeric column.
  DatosProblema d;
  // '#' inside a description checks that it is read as text; M-2's description uses the euro sign,
  // the en dash and Ÿ, which Windows-1252 has but Latin-1 lacks; the third machine has an empty
  // code and description and a negative rule.
  d.maquinas = {{"M1", "Torno # 1", 16},
                {"M-2", QStringLiteral("Fresadora «grande» – 5€ ñ Ÿ"), QVariant()},
                {"", "", -1}};
  // 16711680 is 0xFF0000, a large colour; P2's colour is null and must come back as 0.
  d.piezas = {{"P1", "#", 16711680}, {"P2", QStringLiteral("Brida ½"), QVariant()}};
  // 1e-5 and 2e20 need an exponent, 1/3 has to be rounded, 123456789012345 uses all 15 digits, and
  // the last two routes have a negative and a null phase and an empty machine code.
  d.hojaRuta = {{"P1", "M1", 10, 1e-5, 1.0 / 3.0},
                {"P1", "M-2", 20, 0.0001, 123456789012345.0},
                {"P2", "M9", -5, QVariant(), 2e20},
                {"P2", "", QVariant(), -2.5, 0.1 + 0.2}};
  // The last order is due one millisecond after a whole day; 39521.0000000116 still fits in 15
  // significant digits, so the millisecond survives the trip.
  d.pedidos = {{"P1", 50.0, kPedido, kEntrega},
               {"P2", QVariant(), 0.0, QVariant()},
               {"P1", -3.0, -0.25, 39521.0 + 1.0 / 86400000.0}};
  return d;
}

}  // namespace

class TestFicheroProblema : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs init before each test, so every test reads and writes with the Spanish locale
  // unless it passes another one.
  void init() { QLocale::setDefault(kEs); }

  void ejemplo_data();
  void ejemplo();
  void problemaVacio_data();
  void problemaVacio();
  void idaYVuelta_data();
  void idaYVuelta();
  void lecturasAceptadas_data();
  void lecturasAceptadas();
  void errores_data();
  void errores();
  void escrituraRechazada_data();
  void escrituraRechazada();

  void ficherosEnDisco();
  void cargarEnBaseDatos();
  void cargaFallidaNoCambiaNada_data();
  void cargaFallidaNoCambiaNada();
};

void TestFicheroProblema::ejemplo_data() {
  // Both rows hold the exact bytes of the example file; they differ only in the decimal separator
  // of the times and dates.
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("coma") << kEs
                        << QByteArray("M\xE1quinas\r\n2\r\nM1\tTorno\t1\r\nM2\t\t3\r\n"
                                      "Piezas\r\n1\r\nP1\tEje\t255\r\n"
                                      "HojaRuta\r\n2\r\nP1\tM1\t10\t15\t0,5\r\nP1\tM2\t20\t30\t1,25\r\n"
                                      "Pedidos\r\n1\r\nP1\t50\t39521,3333333333\t39522,625\r\n");
  QTest::newRow("punto") << kEn
                         << QByteArray("M\xE1quinas\r\n2\r\nM1\tTorno\t1\r\nM2\t\t3\r\n"
                                       "Piezas\r\n1\r\nP1\tEje\t255\r\n"
                                       "HojaRuta\r\n2\r\nP1\tM1\t10\t15\t0.5\r\nP1\tM2\t20\t30\t1.25\r\n"
                                       "Pedidos\r\n1\r\nP1\t50\t39521.3333333333\t39522.625\r\n");
}

// The example file byte for byte, and back.
void TestFicheroProblema::ejemplo() {
  QFETCH(QLocale, locale);
  QFETCH(QByteArray, bytes);
  // The write is compared byte for byte, so CR LF endings, the Windows-1252 header and integers
  // written without decimals are all checked at once.
  const auto escrito = FicheroProblema::Codificar(Ejemplo(), locale);
  QVERIFY2(escrito.ok(), qPrintable(escrito.error()));
  QCOMPARE(escrito.valor(), bytes);
  const auto leido = FicheroProblema::Decodificar(bytes, locale);
  QVERIFY2(leido.ok(), qPrintable(leido.error()));
  // What was read is compared with TrasElFichero of the example and not with the example itself,
  // because reading gives ints and doubles rounded to 15 digits.
  QCOMPARE(Describe(leido.valor()), Describe(TrasElFichero(Ejemplo())));
}

void TestFicheroProblema::problemaVacio_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::newRow("coma") << kEs;
  QTest::newRow("punto") << kEn;
}

void TestFicheroProblema::problemaVacio() {
  QFETCH(QLocale, locale);
  // An empty problem is still four headers, each followed by a count of 0.
  const QByteArray vacio("M\xE1quinas\r\n0\r\nPiezas\r\n0\r\nHojaRuta\r\n0\r\nPedidos\r\n0\r\n");
  const auto escrito = FicheroProblema::Codificar(DatosProblema(), locale);
  QVERIFY(escrito.ok());
  QCOMPARE(escrito.valor(), vacio);
  const auto leido = FicheroProblema::Decodificar(vacio, locale);
  QVERIFY2(leido.ok(), qPrintable(leido.error()));
  // Reading it back gives no row in any table.
  QVERIFY(Describe(leido.valor()).isEmpty());
}

void TestFicheroProblema::idaYVuelta_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("separador");  // empty: the locale's own
  QTest::newRow("coma") << kEs << QString();
  QTest::newRow("punto") << kEn << QString();
  // Spanish locale with a dot: the separator given to Formato overrides the locale's comma.
  QTest::newRow("espanol-con-punto") << kEs << QStringLiteral(".");
}

void TestFicheroProblema::idaYVuelta() {
  QFETCH(QLocale, locale);
  QFETCH(QString, separador);
  // An empty column means the locale's own separator; otherwise its first character is used.
  const Formato f = separador.isEmpty() ? Formato(locale) : Formato(locale, separador.at(0));
  const auto escrito = FicheroProblema::Codificar(Variado(), f);
  QVERIFY2(escrito.ok(), qPrintable(escrito.error()));
  // The file ends with a line end, and there is no empty line in it even though some rows have
  // only empty text fields.
  QVERIFY(escrito.valor().endsWith("\r\n"));
  QVERIFY(!escrito.valor().contains("\r\n\r\n"));
  const auto leido = FicheroProblema::Decodificar(escrito.valor(), f);
  QVERIFY2(leido.ok(), qPrintable(leido.error()));
  QCOMPARE(Describe(leido.valor()), Describe(TrasElFichero(Variado())));
}

void TestFicheroProblema::lecturasAceptadas_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("esperado");

  // Every accepted variant must be read as the plain example, apart from the rows that a test
  // changes.
  const QStringList ejemplo = Describe(TrasElFichero(Ejemplo()));
  QTest::newRow("cr-lf") << Bytes(LineasEjemplo()) << ejemplo;
  QTest::newRow("solo-lf") << Bytes(LineasEjemplo(), "\n") << ejemplo;
  QByteArray sinFinal = Bytes(LineasEjemplo());
  // chop(2) drops the final CR LF, leaving the last line unterminated.
  sinFinal.chop(2);
  QTest::newRow("ultima-linea-sin-fin") << sinFinal << ejemplo;
  QTest::newRow("cabeceras-con-otro-texto")
      << EjemploCambiado(1, "Maquinas").replace("Piezas", "PIEZAS").replace("HojaRuta", "# rutas")
      << ejemplo;

  QStringList conCampoDeMas = ejemplo;
  // Fields after the third are dropped, so the expected machine row stays as in the example.
  conCampoDeMas[0] = "M|M1|Torno|1";
  QTest::newRow("campo-de-mas-ignorado") << EjemploCambiado(3, "M1\tTorno\t1\tsobra\t#") << conCampoDeMas;

  QStringList almohadilla = ejemplo;
  // A '#' at the start of a field or in the middle of one is part of the description, not a
  // comment.
  almohadilla[2] = "P|P1|# Eje #2|255";
  QTest::newRow("almohadilla-es-contenido") << EjemploCambiado(7, "P1\t# Eje #2\t255") << almohadilla;

  QStringList recuentoConSigno = ejemplo;
  QTest::newRow("recuento-con-mas") << EjemploCambiado(6, "+1") << recuentoConSigno;

  // A carriage return inside a line is content, not a line end.
}

void TestFicheroProblema::lecturasAceptadas() {
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, esperado);
  // Always read with kEs, so the decimals in these files use a comma.
  const auto leido = FicheroProblema::Decodificar(bytes, kEs);
  QVERIFY2(leido.ok(), qPrintable(leido.error()));
  QCOMPARE(Describe(leido.valor()), esperado);
}

void TestFicheroProblema::errores_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QStringList>("partes");  // each must appear in the message

  // Every row built this way uses kEs and changes one line of the example; a null text removes
  // that line.
  const auto fila = [](const char* nombre, int linea, const QString& texto, QStringList partes) {
    QTest::newRow(nombre) << kEs << EjemploCambiado(linea, texto) << partes;
  };
  // A problem holding a bare carriage return could be loaded but never saved.
  fila("retorno-dentro-de-un-campo", 3, "M1\tTo\rrno\t1",
       {"Línea 3", "campo 2 (Descripcion)", "retorno de carro"});
  fila("recuento-no-numerico", 2, "dos",
       {"Línea 2", "número de filas de la sección «Máquinas»", "«dos» no es un número entero válido"});
  fila("recuento-negativo", 6, "-1", {"Línea 6", "sección «Piezas»", "negativo"});
  // A count must be an integer as written; "2,0" is refused even though its value is whole.
  fila("recuento-decimal", 9, "2,0", {"Línea 9", "sección «HojaRuta»"});
  // A trailing space is not trimmed from a count.
  fila("recuento-con-espacio", 2, "2 ", {"Línea 2", "«2 »"});
  // Under kEs a dot is refused, and the message names the separator the reader expected.
  fila("numero-con-el-otro-separador", 10, "P1\tM1\t10\t15\t0.5",
       {"Línea 10", "campo 5 (TUnitario)", "sección «HojaRuta»", "el separador decimal es «,»"});
  // The lot is a double in DatosProblema, but in the file it must be a whole number.
  fila("lote-decimal", 14, "P1\t12,5\t39521,3333333333\t39522,625",
       {"Línea 14", "campo 2 (Lote)", "sección «Pedidos»", "«12,5» no es un número entero válido"});
  fila("falta-un-campo", 3, "M1\tTorno", {"Línea 3", "sección «Máquinas»", "falta el campo 3 (IdReglaSec)"});
  fila("falta-la-fecha-de-entrega", 14, "P1\t50\t39521", {"Línea 14", "falta el campo 4 (FechaEntrega)"});
  // An empty line is still a row with one empty field, so the error concerns field 2.
  fila("fila-vacia", 7, "", {"Línea 7", "falta el campo 2 (Descripcion)"});
  fila("fase-no-entera", 11, "P1\tM2\t2x\t30\t1,25", {"Línea 11", "campo 3 (Fase)", "«2x»"});
  // A field present but empty gets its own message, not a missing-field one.
  fila("color-vacio", 7, "P1\tEje\t", {"Línea 7", "campo 3 (ColorGantt)", "vacío"});
  fila("tiempo-vacio", 11, "P1\tM2\t20\t30\t", {"Línea 11", "campo 5 (TUnitario)", "vacío"});
  // 99999999999 is larger than a 32-bit int can hold.
  fila("regla-fuera-de-rango", 3, "M1\tTorno\t99999999999", {"Línea 3", "campo 3 (IdReglaSec)", "fuera del intervalo"});
  // 31 characters against a limit of 30; the next row puts 201 against 200.
  fila("codigo-demasiado-largo", 3, QString(31, QLatin1Char('M')) + "\tTorno\t1",
       {"Línea 3", "campo 1 (CodMaquina)", "máximo es 30"});
  fila("descripcion-demasiado-larga", 7, "P1\t" + QString(201, QLatin1Char('x')) + "\t255",
       {"Línea 7", "campo 2 (Descripcion)", "máximo es 200"});
  // Too high a count makes the next header a row, which lacks fields.
  fila("recuento-se-come-la-seccion-siguiente", 2, "3", {"Línea 5", "falta el campo 2"});
  fila("recuento-mayor-que-el-fichero", 13, "1000000000",
       {"Línea 15", "termina antes de tiempo", "sección «Pedidos»", "se esperaban 1000000000 y hay 1"});
  fila("falta-la-ultima-fila", 14, QString(), {"Línea 14", "termina antes de tiempo", "se esperaban 1 y hay 0"});

  QTest::newRow("fichero-con-coma-leido-con-punto")
      << kEn << Bytes(LineasEjemplo()) << QStringList{"Línea 10", "campo 5 (TUnitario)", "«0,5»",
                                                     "el separador decimal es «.»"};
  QTest::newRow("fichero-vacio") << kEs << QByteArray()
                                 << QStringList{"Línea 1", "termina antes de la sección «Máquinas»"};
  QTest::newRow("solo-la-cabecera") << kEs << Bytes({QStringLiteral("Máquinas")})
                                    << QStringList{"Línea 2", "termina antes del número de filas"};
  QTest::newRow("falta-la-seccion-de-pedidos")
      << kEs << Bytes(LineasEjemplo().mid(0, 11)) << QStringList{"Línea 12", "sección «Pedidos»"};
}

void TestFicheroProblema::errores() {
  QFETCH(QLocale, locale);
  QFETCH(QByteArray, bytes);
  QFETCH(QStringList, partes);
  const auto leido = FicheroProblema::Decodificar(bytes, locale);
  QVERIFY(!leido.ok());
  // Only the listed fragments are checked, so the rest of each message is free to change.
  for (const auto& p : partes) QVERIFY2(leido.error().contains(p), qPrintable(leido.error()));
}

void TestFicheroProblema::escrituraRechazada_data() {
  QTest::addColumn<DatosProblema>("datos");
  QTest::addColumn<QStringList>("partes");

  // Each row starts again from a fresh Ejemplo, so each problem carries a single defect.
  DatosProblema d = Ejemplo();
  // U+0101 has no byte in Windows-1252, so the text cannot be encoded.
  d.maquinas[1].descripcion = QStringLiteral("Fresadora ā");
  QTest::newRow("caracter-fuera-de-windows-1252")
      << d << QStringList{"Máquinas, fila 2, campo Descripcion", "«ā» (U+0101)", "Windows-1252"};
  d = Ejemplo();
  // A tab inside a field would split it into two fields when the file is read.
  d.piezas[0].codPieza = "P\t1";
  QTest::newRow("tabulador-en-un-codigo") << d << QStringList{"Piezas, fila 1, campo CodPieza", "tabulador"};
  d = Ejemplo();
  d.piezas[0].descripcion = "Eje\r\nlargo";
  QTest::newRow("salto-de-linea-en-una-descripcion")
      << d << QStringList{"Piezas, fila 1, campo Descripcion", "salto de línea"};
  d = Ejemplo();
  d.hojaRuta[1].codMaquina = "M\n2";
  QTest::newRow("salto-de-linea-en-la-hoja-de-ruta") << d << QStringList{"HojaRuta, fila 2, campo CodMaquina"};
  d = Ejemplo();
  d.pedidos[0].lote = 12.5;
  // The value is printed with kEs in the message, hence "12,5".
  QTest::newRow("lote-no-entero") << d << QStringList{"Pedidos, fila 1, campo Lote", "12,5"};
  d = Ejemplo();
  // 3e9 is whole, but above the largest 32-bit int, 2147483647.
  d.pedidos[0].lote = 3e9;
  QTest::newRow("lote-fuera-de-rango") << d << QStringList{"Pedidos, fila 1, campo Lote"};
  d = Ejemplo();
  // NaN and infinity have no place in the file and are refused like any bad value.
  d.hojaRuta[0].tPreparacion = std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("tiempo-nan") << d << QStringList{"HojaRuta, fila 1, campo TPreparacion"};
  d = Ejemplo();
  d.pedidos[0].fechaEntrega = std::numeric_limits<double>::infinity();
  QTest::newRow("fecha-infinita") << d << QStringList{"Pedidos, fila 1, campo FechaEntrega"};
}

void TestFicheroProblema::escrituraRechazada() {
  QFETCH(DatosProblema, datos);
  QFETCH(QStringList, partes);
  const auto escrito = FicheroProblema::Codificar(datos, kEs);
  QVERIFY(!escrito.ok());
  for (const auto& p : partes) QVERIFY2(escrito.error().contains(p), qPrintable(escrito.error()));
}

void TestFicheroProblema::ficherosEnDisco() {
  // QTemporaryDir deletes the folder and everything in it when it goes out of scope.
  QTemporaryDir dir;
  const QString ruta = dir.filePath(QStringLiteral("problema.tlx"));

  QVERIFY(FicheroProblema::Escribir(ruta, Ejemplo(), kEs).ok());
  QFile f(ruta);
  QVERIFY(f.open(QIODevice::ReadOnly));
  // Escribir writes to disk the same bytes that Codificar gives.
  QCOMPARE(f.readAll(), Bytes(LineasEjemplo()));
  f.close();
  const auto leido = FicheroProblema::Leer(ruta, kEs);
  QVERIFY2(leido.ok(), qPrintable(leido.error()));
  QCOMPARE(Describe(leido.valor()), Describe(TrasElFichero(Ejemplo())));

  // Rewriting replaces the whole file.
  QVERIFY(FicheroProblema::Escribir(ruta, DatosProblema(), kEs).ok());
  QVERIFY(f.open(QIODevice::ReadOnly));
  // Only sizes are compared: a rewrite that did not truncate would leave the tail of the longer
  // previous file and change the size.
  QCOMPARE(f.readAll().size(), QByteArray("M\xE1quinas\r\n0\r\nPiezas\r\n0\r\nHojaRuta\r\n0\r\nPedidos\r\n0\r\n").size());
  f.close();

  // A refused problem leaves the previous file as it was.
  DatosProblema malo = Ejemplo();
  // 0.5 is not a whole lot, so the write must fail before touching the disk.
  malo.pedidos[0].lote = 0.5;
  const auto rechazo = FicheroProblema::Escribir(ruta, malo, kEs);
  QVERIFY(!rechazo.ok());
  QVERIFY(f.open(QIODevice::ReadOnly));
  // The file still holds the empty problem written just before.
  QVERIFY(f.readAll().startsWith("M\xE1quinas\r\n0\r\n"));
  f.close();
  const QString otro = dir.filePath(QStringLiteral("otro.tlx"));
  QVERIFY(!FicheroProblema::Escribir(otro, malo, kEs).ok());
  // A refused write creates no file either.
  QVERIFY(!QFile::exists(otro));

  const QString noExiste = dir.filePath(QStringLiteral("no-existe.tlx"));
  const auto sinFichero = FicheroProblema::Leer(noExiste, kEs);
  QVERIFY(!sinFichero.ok());
  // The message is compared in full, path included.
  QCOMPARE(sinFichero.error(), QStringLiteral("El fichero %1 no existe").arg(noExiste));

  // Missing folders are not created, so the write fails.
  const auto sinCarpeta = FicheroProblema::Escribir(dir.filePath(QStringLiteral("no/hay/carpeta.tlx")), Ejemplo(), kEs);
  QVERIFY(!sinCarpeta.ok());
  QVERIFY2(sinCarpeta.error().startsWith(QStringLiteral("No se puede crear el fichero")),
           qPrintable(sinCarpeta.error()));
}

void TestFicheroProblema::cargarEnBaseDatos() {
  vorsel::prueba::BaseDatosPrueba base;
  // If the test database cannot be prepared, its error is shown and the test stops here.
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  const QString ruta = base.Fichero(QStringLiteral("ejemplo.tlx"));
  QVERIFY(FicheroProblema::Escribir(ruta, Ejemplo(), kEs).ok());

  // A loaded problem replaces what was there, and writes back the same bytes.
  QVERIFY(FicheroProblema::Escribir(base.Fichero(QStringLiteral("variado.tlx")), Variado(), kEs).ok());
  // Loading Variado first means loading the example must replace its rows, not add to them.
  QVERIFY(FicheroProblema::Cargar(base.Fichero(QStringLiteral("variado.tlx")), kEs).ok());
  const auto cargado = FicheroProblema::Cargar(ruta, kEs);
  QVERIFY2(cargado.ok(), qPrintable(cargado.error()));
  DatosProblema enBase;
  QString error;
  QVERIFY2(vorsel::ProblemaBD::LeerDatosProblema(&enBase, &error), qPrintable(error));
  // Both sides go through TrasElFichero so that ints against doubles and nulls against zeros do
  // not count as differences.
  QCOMPARE(Describe(TrasElFichero(enBase)), Describe(TrasElFichero(Ejemplo())));

  const QString copia = base.Fichero(QStringLiteral("copia.tlx"));
  // Guardar writes the database's problem to a file; the copy matches the example file byte for
  // byte.
  const auto guardado = FicheroProblema::Guardar(copia, kEs);
  QVERIFY2(guardado.ok(), qPrintable(guardado.error()));
  QFile f(copia);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), Bytes(LineasEjemplo()));
}

void TestFicheroProblema::cargaFallidaNoCambiaNada_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("linea");
  // The bad lot is on the very last line, after every other table has already been read.
  QTest::newRow("lote-decimal-en-la-ultima-linea")
      << EjemploCambiado(14, "P1\t12,5\t39521,3333333333\t39522,625") << "Línea 14";
  QTest::newRow("fin-antes-de-tiempo") << EjemploCambiado(14, QString()) << "Línea 14";
  QTest::newRow("recuento-negativo") << EjemploCambiado(9, "-2") << "Línea 9";
  QTest::newRow("campo-que-falta") << EjemploCambiado(11, "P1\tM2\t20\t30") << "Línea 11";
}

// A bad file is refused as a whole: the problem already in the database
// stays, row for row.
void TestFicheroProblema::cargaFallidaNoCambiaNada() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, linea);
  vorsel::prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  const QString bueno = base.Fichero(QStringLiteral("variado.tlx"));
  QVERIFY(FicheroProblema::Escribir(bueno, Variado(), kEs).ok());
  // A different problem is loaded first, so that a partial load would show up as changed rows.
  QVERIFY(FicheroProblema::Cargar(bueno, kEs).ok());
  DatosProblema antes;
  QVERIFY(vorsel::ProblemaBD::LeerDatosProblema(&antes));

  const QString malo = base.Fichero(QStringLiteral("malo.tlx"));
  QFile f(malo);
  // The bad bytes are written with QFile, since Escribir only writes a DatosProblema.
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  f.close();
  const auto r = FicheroProblema::Cargar(malo, kEs);
  QVERIFY(!r.ok());
  QVERIFY2(r.error().contains(linea), qPrintable(r.error()));
  // The message names both the failing line and the file.
  QVERIFY2(r.error().contains(malo), qPrintable(r.error()));

  DatosProblema despues;
  QVERIFY(vorsel::ProblemaBD::LeerDatosProblema(&despues));
  // Compared row for row with what the database held before the failed load.
  QCOMPARE(Describe(despues), Describe(antes));
}

// QTEST_GUILESS_MAIN builds main on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestFicheroProblema)
#include "tst_ficheroproblema.moc"
