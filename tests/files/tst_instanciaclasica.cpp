// SPDX-License-Identifier: GPL-3.0-or-later
// Importing classic job-shop instances: each layout gives its tables, and
// every bad file is refused with the line and what was expected there,
// leaving the database as it was.
#include "BaseDatosPrueba.h"
#include "TallerEjemplo.h"

#include "db/MakespanConocido.h"
#include "db/ProblemaBD.h"
#include "files/ImportacionInstancia.h"
#include "files/InstanciaClasica.h"

#include <QFile>
#include <QSet>
#include <QTest>

using vorsel::DatosProblema;
using vorsel::ImportacionInstancia;
using vorsel::LectorInstancias;
using vorsel::MakespanConocido;
using vorsel::OpcionesImportacion;
using vorsel::ProblemaBD;

namespace {

// 15 March 2023 at 08:00.
constexpr double kDesde = 45000.0 + 8.0 / 24.0;

// The first three part colours: red, green and blue of the fixed palette.
const QString kRojo = QStringLiteral("4921830");
// Colours are compared as the decimal text of the integer stored in colorGantt.
const QString kVerde = QStringLiteral("4961340");
const QString kAzul = QStringLiteral("13140480");

// Minutes after kDesde as "+m", so that due dates read at a glance.
QString Minutos(const QVariant& dias) {
  // Dates are kept to the millisecond.
  return QStringLiteral("+%1").arg(qRound64((dias.toDouble() - kDesde) * 1440.0 * 60000.0) / 60000.0);
}

// One line per row of the four problem tables, as the database holds them.
QStringList Tablas() {
  // If the database cannot be read, its error becomes the only line, so a comparison fails and
  // shows it.
  DatosProblema d;
  QString error;
  if (!ProblemaBD::LeerDatosProblema(&d, &error)) return {error};
  QStringList r;
  for (const auto& m : d.maquinas)
    r << QStringLiteral("Maquinas %1|%2|%3").arg(m.codMaquina, m.descripcion, m.idReglaSec.toString());
  for (const auto& p : d.piezas)
    r << QStringLiteral("Piezas %1|%2|%3").arg(p.codPieza, p.descripcion, p.colorGantt.toString());
  for (const auto& h : d.hojaRuta)
    r << QStringLiteral("HoraRuta %1|%2|%3|%4|%5")
             .arg(h.codPieza, h.codMaquina, h.fase.toString(), h.tPreparacion.toString(), h.tUnitario.toString());
  for (const auto& p : d.pedidos)
    r << QStringLiteral("Pedidos %1|%2|%3|%4")
             .arg(p.codPieza, p.lote.toString(), Minutos(p.fechaPedido), Minutos(p.fechaEntrega));
  return r;
}

// Gives the stored makespan bound as text, "ninguna" when there is none, or the read error.
QString Cota() {
  std::optional<qint64> cota;
  QString error;
  if (!MakespanConocido::Leer(&cota, &error)) return error;
  return cota ? QString::number(*cota) : QStringLiteral("ninguna");
}

// Truncate empties a file that already exists; true only when the file opens and every byte is
// written.
bool Escribe(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Two jobs on three machines, as each layout writes them: job 1 visits
// machines 1, 3, 2 for 5, 3 and 0 minutes; job 2 visits 2, 1, 3 for 4, 2, 7.
const QStringList kDosTrabajos = {
    QStringLiteral("Maquinas M1||2"),         QStringLiteral("Maquinas M2||2"),
    QStringLiteral("Maquinas M3||2"),         QStringLiteral("Piezas P1||") + kRojo,
    QStringLiteral("Piezas P2||") + kVerde,   QStringLiteral("HoraRuta P1|M1|10|5|0"),
    QStringLiteral("HoraRuta P1|M3|20|3|0"),  QStringLiteral("HoraRuta P1|M2|30|0|0"),
    QStringLiteral("HoraRuta P2|M2|10|4|0"),  QStringLiteral("HoraRuta P2|M1|20|2|0"),
    QStringLiteral("HoraRuta P2|M3|30|7|0"),  QStringLiteral("Pedidos P1|1|+0|+12"),
    QStringLiteral("Pedidos P2|1|+0|+19.5"),
};

// Comment lines start with '#', blank lines are skipped, and numbers may be separated by several
// spaces or a tab. Machines count from 0, so "0 5 2 3 1 0" is M1 for 5, M3 for 3 and M2 for 0,
// matching kDosTrabajos.
const QByteArray kOrLibrary =
    "# Una instancia de prueba\n"
    "#   dos trabajos, tres máquinas\n"
    "2 3\n"
    "0 5 2 3 1 0\n"
    "\n"
    "1 4  0 2\t2 7\n";

// Instances are named on "instance NAME" lines between lines of '+'; a free-text line, itself
// holding numbers, comes before the counts, and every line starts with a space.
const QByteArray kColeccion =
    " This file holds two instances.\n"
    " +++++++++++++++++++++++++++++\n"
    " instance primera\n"
    " +++++++++++++++++++++++++++++\n"
    " A single job, 1x1 (described with numbers 1 1 too)\n"
    " 1 1\n"
    " 0 9\n"
    " +++++++++++++++++++++++++++++\n"
    " instance segunda\n"
    " +++++++++++++++++++++++++++++\n"
    " Two jobs on three machines\n"
    " 2 3\n"
    " 0 5 2 3 1 0\n"
    " 1 4 0 2 2 7\n"
    " +++++++++++++++++++++++++++++\n"
    " EOF\n";

// The six numbers are jobs, machines, two seeds, upper and lower bound; the upper bound, 21,
// becomes the known makespan. The Times matrix gives each job's durations and the Machines matrix
// its route, with machines counting from 1.
const QByteArray kTaillard =
    "Nb of jobs, Nb of Machines, Time seed, Machine seed, Upper bound, Lower bound :\r\n"
    "           2           3   840612802   398197754          21          15\r\n"
    "Times\r\n"
    "  5  3  0\r\n"
    "  4  2  7\r\n"
    "Machines\r\n"
    "  1  3  2\r\n"
    "  2  1  3\r\n";

// Two Taillard instances one after another, as Taillard publishes them; the
// first has no upper bound.
const QByteArray kTaillardVarias =
    "Nb of jobs, Nb of Machines, Time seed, Machine seed, Upper bound, Lower bound :\n"
    " 1 1 1 1 0 0\n"
    "processing times :\n"
    " 9\n"
    "machines :\n"
    " 1\n"
    "Nb of jobs, Nb of Machines, Time seed, Machine seed, Upper bound, Lower bound :\n"
    " 2 3 2 2 21 15\n"
    "processing times :\n"
    " 5 3 0\n"
    " 4 2 7\n"
    "machines :\n"
    " 1 3 2\n"
    " 2 1 3\n";

}  // namespace

class TestInstanciaClasica : public QObject {
  Q_OBJECT

 private slots:
  void importa_data();
  void importa();
  void nombres_data();
  void nombres();
  void rechaza_data();
  void rechaza();
  void coloresDistintosYEstables();
};

// Each row gives the file, the instance to pick, the due-date factor, any bound typed by the user,
// and the expected tables and bound.
void TestInstanciaClasica::importa_data() {
  QTest::addColumn<QByteArray>("texto");
  QTest::addColumn<QString>("instancia");
  QTest::addColumn<double>("factor");
  QTest::addColumn<qint64>("cotaEscrita");  // 0: none typed
  QTest::addColumn<QStringList>("tablas");
  QTest::addColumn<QString>("cota");

  // Each due date is the job's total time times the factor: job 1 takes 5 + 3 + 0 = 8 minutes, 8 ×
  // 1.5 = 12; job 2 takes 4 + 2 + 7 = 13, 13 × 1.5 = 19.5.
  QTest::newRow("OR-Library con comentarios y líneas en blanco")
      << kOrLibrary << QString() << 1.5 << qint64(0) << kDosTrabajos << QStringLiteral("ninguna");
  // "SEGUNDA" picks the instance named "segunda".
  QTest::newRow("colección de OR-Library, elegida sin mirar mayúsculas")
      << kColeccion << QStringLiteral("SEGUNDA") << 1.5 << qint64(0) << kDosTrabajos << QStringLiteral("ninguna");
  // One job on one machine for 9 minutes, due at 9 × 1.5 = 13.5.
  QTest::newRow("colección de OR-Library, la otra instancia")
      << kColeccion << QStringLiteral("primera") << 1.5 << qint64(0)
      << QStringList{QStringLiteral("Maquinas M1||2"), QStringLiteral("Piezas P1||") + kRojo,
                     QStringLiteral("HoraRuta P1|M1|10|9|0"), QStringLiteral("Pedidos P1|1|+0|+13.5")}
      << QStringLiteral("ninguna");
  QTest::newRow("Taillard, con su cota") << kTaillard << QString() << 1.5 << qint64(0) << kDosTrabajos
                                         << QStringLiteral("21");
  // The bound typed in the options, 20, wins over the file's 21.
  QTest::newRow("Taillard, la cota escrita manda") << kTaillard << QString() << 1.5 << qint64(20) << kDosTrabajos
                                                   << QStringLiteral("20");
  // Several Taillard instances in one file are picked by their position, counting from 1.
  QTest::newRow("varias de Taillard, por su número")
      << kTaillardVarias << QStringLiteral("2") << 1.5 << qint64(0) << kDosTrabajos << QStringLiteral("21");
  // The first instance's upper bound is 0, which is stored as no bound at all.
  QTest::newRow("varias de Taillard, cota 0 es ninguna")
      << kTaillardVarias << QStringLiteral("1") << 1.5 << qint64(0)
      << QStringList{QStringLiteral("Maquinas M1||2"), QStringLiteral("Piezas P1||") + kRojo,
                     QStringLiteral("HoraRuta P1|M1|10|9|0"), QStringLiteral("Pedidos P1|1|+0|+13.5")}
      << QStringLiteral("ninguna");
  // Indices 11 and 12 are the two Pedidos rows: 8 × 2 = 16 and 13 × 2 = 26.
  QStringList factorDos = kDosTrabajos;
  factorDos.replace(11, QStringLiteral("Pedidos P1|1|+0|+16"));
  factorDos.replace(12, QStringLiteral("Pedidos P2|1|+0|+26"));
  QTest::newRow("factor de entrega 2") << kOrLibrary << QString() << 2.0 << qint64(0) << factorDos
                                       << QStringLiteral("ninguna");
  // A factor of 0 makes each due date equal to its order date.
  QStringList factorCero = kDosTrabajos;
  factorCero.replace(11, QStringLiteral("Pedidos P1|1|+0|+0"));
  factorCero.replace(12, QStringLiteral("Pedidos P2|1|+0|+0"));
  QTest::newRow("factor de entrega 0") << kOrLibrary << QString() << 0.0 << qint64(0) << factorCero
                                       << QStringLiteral("ninguna");
}

void TestInstanciaClasica::importa() {
  QFETCH(QByteArray, texto);
  QFETCH(QString, instancia);
  QFETCH(double, factor);
  QFETCH(qint64, cotaEscrita);
  QFETCH(QStringList, tablas);
  QFETCH(QString, cota);
  vorsel::prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  // A problem of another kind is there before, results included.
  QVERIFY(vorsel::prueba::Sql(QStringLiteral("INSERT INTO Maquinas (CodMaquina, IdReglaSec) VALUES ('Vieja', 5)")).isEmpty());
  QVERIFY(vorsel::prueba::Sql(QStringLiteral("INSERT INTO Eventos (TEvento, Evento) VALUES (45000, 1)")).isEmpty());
  const QString ruta = base.Fichero(QStringLiteral("instancia.txt"));
  QVERIFY(Escribe(ruta, texto));

  OpcionesImportacion op;
  op.desde = kDesde;
  op.factorEntrega = factor;
  op.instancia = instancia;
  // The typed bound is set only when positive, so 0 in the data means none was typed.
  if (cotaEscrita > 0) op.mejorMakespan = cotaEscrita;
  const auto r = ImportacionInstancia::Importar(ruta, op);
  QVERIFY2(r.ok(), qPrintable(r.error()));
  QCOMPARE(Tablas(), tablas);
  QCOMPARE(Cota(), cota);
  QSqlQuery q(vorsel::BaseDatos::Conexion());
  QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM Eventos")) && q.next());
  // No event may survive the import.
  QCOMPARE(q.value(0).toInt(), 0);
}

void TestInstanciaClasica::nombres_data() {
  QTest::addColumn<QByteArray>("texto");
  QTest::addColumn<QStringList>("nombres");
  // A file with a single instance has no names, so the list is empty.
  QTest::newRow("una sola instancia") << kOrLibrary << QStringList();
  QTest::newRow("colección de OR-Library") << kColeccion
                                           << QStringList{QStringLiteral("primera"), QStringLiteral("segunda")};
  QTest::newRow("una de Taillard") << kTaillard << QStringList();
  // Several Taillard instances are named by their position, as text.
  QTest::newRow("varias de Taillard") << kTaillardVarias << QStringList{QStringLiteral("1"), QStringLiteral("2")};
}

void TestInstanciaClasica::nombres() {
  QFETCH(QByteArray, texto);
  QFETCH(QStringList, nombres);
  // Instancias reads only the bytes, without any file or database.
  QCOMPARE(LectorInstancias::Instancias(texto), nombres);
}

void TestInstanciaClasica::rechaza_data() {
  QTest::addColumn<QByteArray>("texto");
  QTest::addColumn<QString>("instancia");
  QTest::addColumn<double>("factor");
  QTest::addColumn<QString>("mensaje");

  // An empty instance name: the file must hold one instance only.
  const QString sin;
  // Job 2's line has 2 numbers where the two machines need 2 pairs, that is 4 numbers.
  QTest::newRow("un trabajo con pares de menos")
      << QByteArray("2 2\n0 1 1 2\n0 3\n") << sin << 1.5
      << QStringLiteral("Línea 3: se esperaban 2 pares «máquina tiempo» (4 números) para el trabajo 2 y la línea "
                        "tiene 2 números.");
  QTest::newRow("menos trabajos de los anunciados")
      << QByteArray("3 2\n0 1 1 2\n0 3 1 4\n") << sin << 1.5
      << QStringLiteral("Línea 4: el fichero termina antes de tiempo; se esperaba la línea del trabajo 3 de 3, con "
                        "2 pares «máquina tiempo».");
  QTest::newRow("más trabajos de los anunciados")
      << QByteArray("1 2\n0 1 1 2\n0 3 1 4\n") << sin << 1.5
      << QStringLiteral("Línea 3: sobra esta línea; se esperaba el final de la instancia, que tiene 1 trabajos y "
                        "ya están todos.");
  // With 2 machines counted from 0, the valid machine numbers are 0 and 1.
  QTest::newRow("máquina fuera de rango")
      << QByteArray("1 2\n0 1 2 2\n") << sin << 1.5
      << QStringLiteral("Línea 2: par 2 del trabajo 1: la máquina 2 no existe; se esperaba un número de máquina de "
                        "0 a 1.");
  QTest::newRow("máquina negativa")
      << QByteArray("1 2\n-1 1 0 2\n") << sin << 1.5
      << QStringLiteral("Línea 2: par 1 del trabajo 1: la máquina -1 no existe; se esperaba un número de máquina de "
                        "0 a 1.");
  QTest::newRow("tiempo negativo")
      << QByteArray("1 2\n0 1 1 -2\n") << sin << 1.5
      << QStringLiteral("Línea 2: par 2 del trabajo 1: el tiempo -2 es negativo; se esperaba un número entero de "
                        "minutos, 0 o mayor.");
  QTest::newRow("un tiempo que no es un número")
      << QByteArray("1 2\n0 1 1 x\n") << sin << 1.5
      << QStringLiteral("Línea 2: «x» no es un número entero; se esperaba la línea del trabajo 1 de 1, con 2 pares "
                        "«máquina tiempo».");
  QTest::newRow("un tiempo con decimales")
      << QByteArray("1 2\n0 1 1 2.5\n") << sin << 1.5
      << QStringLiteral("Línea 2: «2.5» no es un número entero;");
  QTest::newRow("un tiempo que no cabe")
      << QByteArray("1 1\n0 99999999999\n") << sin << 1.5
      << QStringLiteral("Línea 2: el número 99999999999 es demasiado grande; se esperaba la línea del trabajo 1");
  QTest::newRow("cuentas que no son números")
      << QByteArray("# comentario\n2 x\n0 1 1 2\n") << sin << 1.5
      << QStringLiteral("Línea 2: «x» no es un número entero; se esperaba el número de trabajos y el de máquinas "
                        "(«trabajos máquinas»).");
  QTest::newRow("tres cuentas")
      << QByteArray("2 2 2\n") << sin << 1.5
      << QStringLiteral("Línea 1: se esperaba el número de trabajos y el de máquinas («trabajos máquinas») y la "
                        "línea tiene 3 números.");
  QTest::newRow("ningún trabajo")
      << QByteArray("0 3\n") << sin << 1.5
      << QStringLiteral("Línea 1: el número de trabajos (0) y el de máquinas (3) tienen que ser mayores que 0.");
  // The file is in the problem-file layout, which none of the three instance layouts accepts.
  QTest::newRow("formato desconocido")
      << QByteArray("Máquinas\n2\nM1\tTorno\t1\n") << sin << 1.5
      << QStringLiteral("Línea 1: no se reconoce el formato de la instancia; se esperaba una línea «trabajos "
                        "máquinas» (OR-Library), una línea «instance NOMBRE» (colección de OR-Library) o una "
                        "cabecera de Taillard seguida de su línea de seis números.");
  QTest::newRow("fichero vacío") << QByteArray("\n\n") << sin << 1.5
                                 << QStringLiteral("Línea 1: el fichero no tiene ninguna instancia; se esperaba");
  QTest::newRow("colección sin elegir instancia")
      << kColeccion << sin << 1.5
      << QStringLiteral("El fichero contiene 2 instancias y hay que elegir una: primera, segunda.");
  QTest::newRow("instancia que no está")
      << kColeccion << QStringLiteral("ft99") << 1.5
      << QStringLiteral("El fichero no contiene la instancia «ft99»; sus instancias son: primera, segunda.");
  QTest::newRow("nombre para un fichero de una instancia")
      << kOrLibrary << QStringLiteral("ft06") << 1.5
      << QStringLiteral("El fichero contiene una sola instancia, sin nombre; no se puede elegir la instancia «ft06».");
  // Instance b is the one picked, yet the error is in instance a: the whole collection is checked.
  QTest::newRow("colección con una instancia sin cuentas")
      << QByteArray("instance a\n+++\n+++\ninstance b\n1 1\n0 1\n") << QStringLiteral("b") << 1.5
      << QStringLiteral("Línea 1: se esperaba, después de «instance a», una línea «trabajos máquinas», y no la hay "
                        "antes de la instancia siguiente.");
  QTest::newRow("colección con un trabajo de más")
      << QByteArray("instance a\n1 1\n0 1\n0 2\n+++\n") << QStringLiteral("a") << 1.5
      << QStringLiteral("Línea 4: sobra esta línea;");
  // Instance a declares 2 jobs, so its "+++" line is read as job 2 and refused even though b was
  // picked.
  QTest::newRow("colección a la que le falta un trabajo")
      << QByteArray("instance a\n2 1\n0 1\n+++\ninstance b\n1 1\n0 1\n") << QStringLiteral("b") << 1.5
      << QStringLiteral("Línea 4: «+++» no es un número entero; se esperaba la línea del trabajo 2 de 2");

  // QByteArray(t).replace works on a copy, so every row starts from the unchanged kTaillard.
  QByteArray t = kTaillard;
  QTest::newRow("Taillard con cinco números")
      << QByteArray(t).replace("840612802   398197754", "840612802") << sin << 1.5
      << QStringLiteral("Línea 2: se esperaban seis números: trabajos, máquinas, semilla de tiempos, semilla de "
                        "máquinas, cota superior y cota inferior, y la línea tiene 5 números.");
  QTest::newRow("Taillard con una fila corta")
      << QByteArray(t).replace("  4  2  7", "  4  2") << sin << 1.5
      << QStringLiteral("Línea 5: se esperaban 3 números en la fila 2 de la matriz «Times» (uno por máquina) y la "
                        "línea tiene 2.");
  // Without the second row, the "Machines" line is read in its place.
  QTest::newRow("Taillard con una fila de menos")
      << QByteArray(t).replace("  4  2  7\r\n", "") << sin << 1.5
      << QStringLiteral("Línea 5: «Machines» no es un número entero; se esperaba la fila 2 de 2 de la matriz «Times».");
  // Taillard machines count from 1, so 0 is refused, unlike in OR-Library.
  QTest::newRow("Taillard con la máquina 0")
      << QByteArray(t).replace("  1  3  2", "  0  3  2") << sin << 1.5
      << QStringLiteral("Línea 7: columna 1 del trabajo 1: la máquina 0 no existe; se esperaba un número de máquina "
                        "de 1 a 3.");
  QTest::newRow("Taillard con un tiempo negativo")
      << QByteArray(t).replace("  4  2  7", "  4 -2  7") << sin << 1.5
      << QStringLiteral("Línea 5: columna 2 del trabajo 2: el tiempo -2 es negativo;");
  QTest::newRow("Taillard sin la línea Machines")
      << QByteArray(t).replace("Machines", "Maquinas") << sin << 1.5
      << QStringLiteral("Línea 6: se esperaba la línea «Machines» que da paso a su matriz.");
  QTest::newRow("Taillard con una fila de más")
      << QByteArray(t + "  3  1  2\r\n") << sin << 1.5
      << QStringLiteral("Línea 9: sobra esta línea; la matriz «Machines» ya tiene todas sus filas");
  // left cuts the file just before the Machines line, so it ends where that line was expected.
  QTest::newRow("Taillard que termina antes de tiempo")
      << QByteArray(t).left(t.lastIndexOf("Machines")) << sin << 1.5
      << QStringLiteral("Línea 6: se esperaba la línea «Machines» que da paso a su matriz.");
  // A factor of 1e15 pushes the due dates out of the range the problem tables accept.
  QTest::newRow("fechas de entrega fuera de rango")
      << kOrLibrary << sin << 1.0e15 << QStringLiteral("Pedidos, fila 1, campo FechaEntrega: la fecha");
  QTest::newRow("fichero que no existe") << QByteArray() << sin << 1.5 << QStringLiteral("no existe");
}

// Each row first imports a valid Taillard instance, so that the failed import can be shown to
// leave its tables and bound as they were.
void TestInstanciaClasica::rechaza() {
  QFETCH(QByteArray, texto);
  QFETCH(QString, instancia);
  QFETCH(double, factor);
  QFETCH(QString, mensaje);
  vorsel::prueba::BaseDatosPrueba base;
  QVERIFY2(base.Valida(), qPrintable(base.Error()));
  // The database holds an imported instance with its bound.
  const QString previa = base.Fichero(QStringLiteral("previa.txt"));
  QVERIFY(Escribe(previa, kTaillard));
  OpcionesImportacion op;
  op.desde = kDesde;
  QVERIFY(ImportacionInstancia::Importar(previa, op).ok());
  const QStringList antes = Tablas();
  QCOMPARE(Cota(), QStringLiteral("21"));

  QString ruta = base.Fichero(QStringLiteral("mala.txt"));
  // For this row the path points into a folder that does not exist, so no file is written.
  if (QTest::currentDataTag() == QByteArray("fichero que no existe"))
    ruta = base.Fichero(QStringLiteral("no/existe.txt"));
  else
    QVERIFY(Escribe(ruta, texto));
  // op keeps desde from the first import; only the instance and the factor change.
  op.instancia = instancia;
  op.factorEntrega = factor;
  const auto r = ImportacionInstancia::Importar(ruta, op);
  QVERIFY(!r.ok());
  QVERIFY2(r.error().contains(mensaje), qPrintable(r.error()));
  QCOMPARE(Tablas(), antes);
  QCOMPARE(Cota(), QStringLiteral("21"));
}

void TestInstanciaClasica::coloresDistintosYEstables() {
  // Taillard's largest instances have 100 jobs; go well beyond.
  const QList<qint32> muchos = ImportacionInstancia::Colores(2000);
  // A set as large as the list means no two colours repeat.
  QCOMPARE(QSet<qint32>(muchos.begin(), muchos.end()).size(), muchos.size());
  // Each colour fits in 24 bits, 0 to 0xFFFFFF.
  for (qint32 c : muchos) QVERIFY(c >= 0 && c <= 0xFFFFFF);
  // The first 6 colours are the same however many are asked for, so a part keeps its colour
  // whatever the size of the instance.
  QCOMPARE(ImportacionInstancia::Colores(6), muchos.first(6));
}

QTEST_GUILESS_MAIN(TestInstanciaClasica)
#include "tst_instanciaclasica.moc"
