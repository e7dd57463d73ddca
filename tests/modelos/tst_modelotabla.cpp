// SPDX-License-Identifier: GPL-3.0-or-later
// The editable grid model: lookup columns, the master filter, rows kept in
// edit until stored, texts that do not convert, and large tables.
#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>


#include "BaseDatosPrueba.h"
#include "db/Esquema.h"
#include "modelos/ModelosDatos.h"
#include "modelos/ModeloTabla.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;

// Each slot below runs between init and cleanup, so every test starts from a fresh test database
// and a fresh set of models built after it.
class PruebaModeloTabla : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void probadorDeModelo();
  void reglaMostrada_data();
  void reglaMostrada();
  void elegirEnLista_data();
  void elegirEnLista();
  void detalleAnadeFilaDeSuPieza_data();
  void detalleAnadeFilaDeSuPieza();
  void detalleSinMaestro();
  void textoQueNoConvierte_data();
  void textoQueNoConvierte();
  void fechasEnElFormatoRegional_data();
  void fechasEnElFormatoRegional();
  void cambiarDeFilaGuardaLaAnterior();
  void filaNuevaSinCambiosNoSeGuarda();
  void borrarFila();
  void claveAutonumericaNoEditable();
  void tablaGrande();

 private:
  std::unique_ptr<BaseDatosPrueba> bd_;
  std::unique_ptr<ModelosDatos> modelos_;
};

// init runs before every test function and before every data row, so a locale changed by one row
// is reset here for the next row even if that row stopped early.
void PruebaModeloTabla::init() {
  // Texts typed without a locale of their own are read with the Spanish comma, so "1,5" in
  // detalleAnadeFilaDeSuPieza becomes 1.5.
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  bd_ = std::make_unique<BaseDatosPrueba>();
  QVERIFY(bd_->Valida());
  // The models are created only after the database has been checked as valid.
  modelos_ = std::make_unique<ModelosDatos>();
}

// The models are released before the database they were created over, in the reverse order of
// init.
void PruebaModeloTabla::cleanup() {
  modelos_.reset();
  bd_.reset();
}

// Trace of the row count: 2 after Seleccionar, 3 after AnadirFila and storing M3, still 3 after
// the edit of row 0 is cancelled, 2 once M2 at row 1 is deleted, 3 with a new row and 2 again when
// that row is cancelled.
void PruebaModeloTabla::probadorDeModelo() {
  QVERIFY(BaseDatosPrueba::Maquina("M1", "Torno", 2));
  QVERIFY(BaseDatosPrueba::Maquina("M2", "Fresa", QVariant()));
  ModeloTabla* m = modelos_->Maquinas();
  // The tester is attached before the first Seleccionar so that it also checks the signals of the
  // initial load.
  QAbstractItemModelTester probador(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
  QVERIFY(m->Seleccionar());
  QCOMPARE(m->rowCount(), 2);
  QVERIFY(m->AnadirFila());
  QVERIFY(m->setData(m->index(2, 0), QStringLiteral("M3")));
  QVERIFY(m->GuardarFila());
  QVERIFY(m->setData(m->index(0, 1), QStringLiteral("Torno CNC")));
  m->CancelarFila();
  QVERIFY(m->BorrarFila(1));
  QVERIFY(m->AnadirFila());
  m->CancelarFila();
  QCOMPARE(m->rowCount(), 2);
  // Only the codes are compared; M2 is gone and M3 was inserted after M1.
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodMaquina FROM Maquinas ORDER BY rowid"),
           (QVariantList{"M1", "M3"}));
}

// A stored key n shows the name at index n - 1 of Esquema::ReglasSec(), so key 4 shows entry 3 and
// key 16 shows entry 15. A null key, key 0 and an unknown key all show an empty text.
void PruebaModeloTabla::reglaMostrada_data() {
  QTest::addColumn<QVariant>("regla");
  QTest::addColumn<QString>("mostrada");
  QTest::newRow("sin regla") << QVariant() << QString();
  QTest::newRow("regla 0") << QVariant(0) << QString();
  QTest::newRow("regla 4") << QVariant(4) << Esquema::ReglasSec()[3].nombre;
  QTest::newRow("regla 16") << QVariant(16) << Esquema::ReglasSec()[15].nombre;
  QTest::newRow("regla que no existe") << QVariant(99) << QString();
}

// A machine without a rule is still a row of the grid, with an empty rule.
void PruebaModeloTabla::reglaMostrada() {
  QFETCH(QVariant, regla);
  QFETCH(QString, mostrada);
  QVERIFY(BaseDatosPrueba::Maquina("M1", "Torno", regla));
  ModeloTabla* m = modelos_->Maquinas();
  QVERIFY(m->Seleccionar());
  QCOMPARE(m->rowCount(), 1);
  QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("M1"));
  // Columns are found by name, so these tests do not depend on the column order of the model.
  const int c = m->ColumnaDe(QStringLiteral("IdReglaSecRef"));
  // The header of the lookup column is the column name itself.
  QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), QStringLiteral("IdReglaSecRef"));
  QCOMPARE(m->index(0, c).data().toString(), mostrada);
  // Lookup cells have the pale background (255, 255, 225), whether or not the row has a rule.
  QCOMPARE(m->index(0, c).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 225));
  // The options role always offers the same 16 choices, even when the stored key matches none of
  // them.
  QCOMPARE(m->index(0, c).data(Rol(RolModelo::Opciones)).toList().size(), 16);
}

// A choice can be given as the key or as the shown name. The name at index 9 stores key 10. A
// value outside the list leaves key 2 from the setup, and the unknown machine M9 leaves M1. The
// quote and tab cases check that such values reach the database unchanged.
void PruebaModeloTabla::elegirEnLista_data() {
  QTest::addColumn<QString>("columna");
  QTest::addColumn<QVariant>("elegido");
  QTest::addColumn<bool>("aceptado");
  QTest::addColumn<QString>("mostrado");
  QTest::addColumn<QString>("consulta");
  QTest::addColumn<QVariant>("guardado");
  const QString regla = QStringLiteral("SELECT IdReglaSec FROM Maquinas");
  const QString maquina = QStringLiteral("SELECT CodMaquina FROM HoraRuta");
  const QString pieza = QStringLiteral("SELECT CodPieza FROM Pedidos");
  QTest::newRow("regla por clave") << "IdReglaSecRef" << QVariant(4) << true
                                   << Esquema::ReglasSec()[3].nombre << regla << QVariant(4);
  QTest::newRow("regla por nombre") << "IdReglaSecRef" << QVariant(Esquema::ReglasSec()[9].nombre) << true
                                    << Esquema::ReglasSec()[9].nombre << regla << QVariant(10);
  QTest::newRow("regla fuera de la lista") << "IdReglaSecRef" << QVariant(QStringLiteral("XYZ")) << false
                                           << QString() << regla << QVariant(2);
  QTest::newRow("máquina con comillas") << "CodMaqRef" << QVariant(QStringLiteral("M'2\"")) << true
                                        << "M'2\"" << maquina << QVariant(QStringLiteral("M'2\""));
  QTest::newRow("máquina que no existe") << "CodMaqRef" << QVariant(QStringLiteral("M9")) << false
                                         << "M1" << maquina << QVariant(QStringLiteral("M1"));
  QTest::newRow("pieza con tabulador") << "CodPiezaRef" << QVariant(QStringLiteral("P\t2")) << true
                                       << "P\t2" << pieza << QVariant(QStringLiteral("P\t2"));
}

// Choosing from a lookup list stores the key of the chosen row in the field
// behind it; a value that is not in the list is refused and nothing changes.
void PruebaModeloTabla::elegirEnLista() {
  QFETCH(QString, columna);
  QFETCH(QVariant, elegido);
  QFETCH(bool, aceptado);
  QFETCH(QString, mostrado);
  QFETCH(QString, consulta);
  QFETCH(QVariant, guardado);
  QVERIFY(BaseDatosPrueba::Maquina("M1", "Torno", 2));
  QVERIFY(BaseDatosPrueba::Maquina("M'2\"", "Fresa", 2));
  QVERIFY(BaseDatosPrueba::Pieza("P1"));
  QVERIFY(BaseDatosPrueba::Pieza("P\t2"));
  QVERIFY(BaseDatosPrueba::Fase("P1", "M1", 10, 1, 1));
  QVERIFY(BaseDatosPrueba::Pedido("P1", 5, 40000, 40001));
  // The model is chosen by the lookup column under test. The routing model is filtered to part P1,
  // so its row 0 is the single P1 phase, on machine M1.
  ModeloTabla* m = nullptr;
  if (columna == QLatin1String("IdReglaSecRef")) m = modelos_->Maquinas();
  if (columna == QLatin1String("CodMaqRef")) {
    m = modelos_->HojaRutaSlv();
    m->PonerFiltro(QStringLiteral("CodPieza"), QStringLiteral("P1"));
  }
  if (columna == QLatin1String("CodPiezaRef")) m = modelos_->Pedidos();
  QVERIFY(m->Seleccionar());
  // The spy is created before setData, so it counts only the error caused by this choice.
  QSignalSpy errores(m, &ModeloTabla::errorEntrada);
  const QModelIndex celda = m->index(0, m->ColumnaDe(columna));
  // setData returns true only for an accepted choice. A refused one emits errorEntrada exactly
  // once.
  QCOMPARE(m->setData(celda, elegido), aceptado);
  QCOMPARE(errores.size(), aceptado ? 0 : 1);
  // The first argument of the error signal is the message, and it names the column.
  if (!aceptado) QVERIFY(errores.at(0).at(0).toString().contains(columna));
  // Storing has to succeed in both cases. After a refused choice it leaves the database value set
  // up above.
  QVERIFY(m->GuardarFila());
  // value(0) is the first row of the query. For Maquinas that is M1, the row whose cell was
  // edited.
  QCOMPARE(BaseDatosPrueba::Columna(consulta).value(0), guardado);
  // A null expected text means the shown text is not checked. Only the refused rule uses it.
  if (!mostrado.isNull()) QCOMPARE(celda.data().toString(), mostrado);
}

// The codes hold quotes, a tab, LIKE wildcards and SQL text, and each one must be matched
// literally by the filter and stored as typed.
void PruebaModeloTabla::detalleAnadeFilaDeSuPieza_data() {
  QTest::addColumn<QString>("codigo");
  QTest::newRow("sencillo") << "P1";
  QTest::newRow("comilla simple") << "P'1";
  QTest::newRow("comillas dobles") << "P\"1\"";
  QTest::newRow("tabulador") << "P\t1";
  QTest::newRow("comodines de LIKE") << "%_";
  QTest::newRow("punto y coma y guion") << "P1; DELETE FROM Piezas --";
}

// The routing of one part shows only its rows, and a row appended there
// belongs to it, whatever characters its code holds.
void PruebaModeloTabla::detalleAnadeFilaDeSuPieza() {
  // Each part has one phase, so the filtered model starts with one row and the appended row is at
  // index 1.
  QFETCH(QString, codigo);
  QVERIFY(BaseDatosPrueba::Pieza(codigo));
  QVERIFY(BaseDatosPrueba::Pieza("OTRA"));
  QVERIFY(BaseDatosPrueba::Fase(codigo, "M1", 10, 1, 2));
  QVERIFY(BaseDatosPrueba::Fase("OTRA", "M1", 10, 3, 4));
  ModeloTabla* d = modelos_->HojaRutaSlv();
  QAbstractItemModelTester probador(d, QAbstractItemModelTester::FailureReportingMode::QtTest);
  d->PonerFiltro(QStringLiteral("CodPieza"), codigo);
  QVERIFY(d->Seleccionar());
  QCOMPARE(d->rowCount(), 1);
  // No CodPieza is typed for the new row. The stored code can only come from the filter value.
  QVERIFY(d->AnadirFila());
  QVERIFY(d->setData(d->index(1, d->ColumnaDe(QStringLiteral("Fase"))), QStringLiteral("20")));
  QVERIFY(d->setData(d->index(1, d->ColumnaDe(QStringLiteral("TUnitario"))), QStringLiteral("1,5")));
  QVERIFY(d->GuardarFila());
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodPieza FROM HoraRuta WHERE Fase = 20"), QVariantList{codigo});
  QCOMPARE(BaseDatosPrueba::Columna("SELECT TUnitario FROM HoraRuta WHERE Fase = 20"), QVariantList{1.5});
  // Both parts are still in Piezas, so the code that holds SQL text removed nothing.
  QCOMPARE(BaseDatosPrueba::Cuenta("Piezas"), 2);
  QVERIFY(d->index(1, 0).data().toInt() > 0);  // the key the database gave it

  // After changing the filter to the other part, it still shows one row, so the new phase went
  // only to the filtered part.
  d->PonerFiltro(QStringLiteral("CodPieza"), QStringLiteral("OTRA"));
  QVERIFY(d->Seleccionar());
  QCOMPARE(d->rowCount(), 1);
}

// FiltrarSinFilas selects nothing even though HoraRuta holds a phase. With no master value,
// AnadirFila refuses and fills in the error text, and the table keeps its single row.
void PruebaModeloTabla::detalleSinMaestro() {
  QVERIFY(BaseDatosPrueba::Fase("P1", "M1", 10, 1, 2));
  ModeloTabla* d = modelos_->HojaRutaSlv();
  d->FiltrarSinFilas(QStringLiteral("CodPieza"));
  QVERIFY(d->Seleccionar());
  QCOMPARE(d->rowCount(), 0);
  QString error;
  QVERIFY(!d->AnadirFila(&error));
  QVERIFY(!error.isEmpty());
  QCOMPARE(BaseDatosPrueba::Cuenta("HoraRuta"), 1);
}

// Each row gives a locale, a table, a column, a bad text, the form that the message must quote,
// and a text that does convert. The quoted form follows the locale: "37,5" for Spanish and "37.5"
// for English. Fase asks for an integer, and CodMaquina accepts 31 characters but not 30.
void PruebaModeloTabla::textoQueNoConvierte_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("tabla");
  QTest::addColumn<QString>("columna");
  QTest::addColumn<QString>("texto");
  QTest::addColumn<QString>("forma");
  QTest::addColumn<QString>("corregido");
  QTest::newRow("letras en Lote") << "es_ES" << "Pedidos" << "Lote" << "abc" << "un número" << "12";
  QTest::newRow("punto decimal en español") << "es_ES" << "Pedidos" << "Lote" << "12.5" << "37,5" << "12,5";
  QTest::newRow("coma decimal en inglés") << "en_US" << "Pedidos" << "Lote" << "12,5" << "37.5" << "12.5";
  QTest::newRow("fecha imposible") << "es_ES" << "Pedidos" << "FechaPedido" << "31/02/2020"
                                   << "dd/mm/aaaa hh:mm:ss" << "28/02/2020";
  QTest::newRow("fecha inglesa en español") << "es_ES" << "Pedidos" << "FechaEntrega" << "3/14/2008"
                                            << "dd/mm/aaaa" << "14/3/2008";
  QTest::newRow("fase con decimales") << "es_ES" << "HoraRuta" << "Fase" << "1,5" << "entero" << "15";
  QTest::newRow("tiempo con letras") << "en_US" << "HoraRuta" << "TPreparacion" << "5 min" << "37.5" << "5";
  QTest::newRow("código demasiado largo") << "es_ES" << "HoraRuta" << "CodMaquina"
                                          << QString(31, QLatin1Char('M')) << "30 caracteres"
                                          << QString(30, QLatin1Char('M'));
}

// A text that does not convert is shown and reported, naming the column and
// the form expected; the row cannot be stored until it is corrected, and
// cancelling the edit leaves the stored row as it was.
void PruebaModeloTabla::textoQueNoConvierte() {
  QFETCH(QString, locale);
  QFETCH(QString, tabla);
  QFETCH(QString, columna);
  QFETCH(QString, texto);
  QFETCH(QString, forma);
  QFETCH(QString, corregido);
  // The locale is set per row and restored at the end. If a check fails first, init restores it.
  QLocale::setDefault(QLocale(locale));
  QVERIFY(BaseDatosPrueba::Pedido("P1", 5, 40000, 40001));
  QVERIFY(BaseDatosPrueba::Fase("P1", "M1", 10, 1, 2));
  // The unfiltered routing model is used for HoraRuta, so row 0 is the single phase created above.
  ModeloTabla* m = tabla == QLatin1String("Pedidos") ? modelos_->Pedidos() : modelos_->HojaRuta();
  QVERIFY(m->Seleccionar());
  // The query is built from the table and column names of the data row and reads the stored value
  // before and after.
  const QString consulta = QStringLiteral("SELECT %1 FROM %2").arg(columna, tabla);
  const QVariant antes = BaseDatosPrueba::Columna(consulta).value(0);
  const QModelIndex celda = m->index(0, m->ColumnaDe(columna));
  // The shown text is kept so the test can check that cancelling brings it back.
  const QString mostradoAntes = celda.data().toString();

  QSignalSpy errores(m, &ModeloTabla::errorEntrada);
  // The refused text stays in the cell as typed and is marked with the TextoNoValido role, so the
  // user still sees what they wrote.
  QVERIFY(!m->setData(celda, texto));
  QCOMPARE(errores.size(), 1);
  const QString mensaje = errores.at(0).at(0).toString();
  QVERIFY2(mensaje.contains(columna) && mensaje.contains(forma), qPrintable(mensaje));
  QCOMPARE(celda.data().toString(), texto);
  QVERIFY(celda.data(Rol(RolModelo::TextoNoValido)).toBool());

  QString error;
  // Storing fails with a message that names the column, and the database keeps the value read
  // before.
  QVERIFY(!m->GuardarFila(&error));
  QVERIFY2(error.contains(columna), qPrintable(error));
  QCOMPARE(BaseDatosPrueba::Columna(consulta).value(0), antes);
  // Another row cannot be started while this one holds the bad text.
  QVERIFY(!m->AnadirFila());

  // Cancelling restores the shown text. The bad text is refused again, and only then does the
  // corrected text store.
  m->CancelarFila();
  QCOMPARE(celda.data().toString(), mostradoAntes);
  QVERIFY(!m->setData(celda, texto));
  QVERIFY(m->setData(celda, corregido));
  QVERIFY(m->GuardarFila());
  // The stored value changes, for example Lote goes from 5 to 12.
  QVERIFY(BaseDatosPrueba::Columna(consulta).value(0) != antes);
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

// Worked value: 39521 × 86,400,000 gives 3,414,614,400,000 ms for midnight. Adding 8 hours
// (28,800,000) gives 3,414,643,200,000, and 8:05 adds another 300,000. In the Spanish display the
// leading zeros are dropped and seconds are always added when there is a time. Midnight shows the
// date alone.
void PruebaModeloTabla::fechasEnElFormatoRegional_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("escrito");
  QTest::addColumn<qlonglong>("milisegundos");
  QTest::addColumn<QString>("mostrado");
  // 14 March 2008 is day 39521 since 30 December 1899.
  const qlonglong dia = 39521LL * 86400000LL;
  QTest::newRow("español con hora") << "es_ES" << "14/03/2008 8:00:00" << dia + 8 * 3600000LL
                                    << "14/3/2008 8:00:00";
  QTest::newRow("español sin segundos") << "es_ES" << "14/3/2008 8:05" << dia + 8 * 3600000LL + 300000LL
                                        << "14/3/2008 8:05:00";
  QTest::newRow("español a medianoche") << "es_ES" << "14/3/2008" << dia << "14/3/2008";
  QTest::newRow("inglés con hora") << "en_US" << "3/14/2008 8:00:00 PM" << dia + 20 * 3600000LL
                                   << "3/14/2008 8:00:00 PM";
  QTest::newRow("inglés a medianoche") << "en_US" << "3/14/2008" << dia << "3/14/2008";
}

// Dates are typed and shown in the regional formats and stored as whole
// milliseconds since 30 December 1899.
void PruebaModeloTabla::fechasEnElFormatoRegional() {
  QFETCH(QString, locale);
  QFETCH(QString, escrito);
  QFETCH(qlonglong, milisegundos);
  QFETCH(QString, mostrado);
  QLocale::setDefault(QLocale(locale));
  QVERIFY(BaseDatosPrueba::Pedido("P1", 5, 40000, 40001));
  ModeloTabla* m = modelos_->Pedidos();
  QVERIFY(m->Seleccionar());
  const QModelIndex celda = m->index(0, m->ColumnaDe(QStringLiteral("FechaPedido")));
  // A date typed in either regional order is accepted, as long as it fits the current locale.
  QVERIFY(m->setData(celda, escrito));
  QVERIFY(m->GuardarFila());
  // The stored value is compared as a whole number of milliseconds.
  QCOMPARE(BaseDatosPrueba::Columna("SELECT FechaPedido FROM Pedidos").value(0).toLongLong(), milisegundos);
  QCOMPARE(celda.data().toString(), mostrado);
  // The edit role gives the same text as the display, so reopening a cell for editing shows what
  // the grid shows.
  QCOMPARE(celda.data(Qt::EditRole).toString(), mostrado);
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

// An edited row stays pending and is not written. Moving the edit to another row stores the
// previous one first, so "primera" reaches the database only when row 1 is edited.
void PruebaModeloTabla::cambiarDeFilaGuardaLaAnterior() {
  QVERIFY(BaseDatosPrueba::Pieza("P1", "uno"));
  QVERIFY(BaseDatosPrueba::Pieza("P2", "dos"));
  ModeloTabla* m = modelos_->Piezas();
  QVERIFY(m->Seleccionar());
  QVERIFY(m->setData(m->index(0, 1), QStringLiteral("primera")));
  QCOMPARE(BaseDatosPrueba::Columna("SELECT Descripcion FROM Piezas ORDER BY rowid").value(0).toString(),
           QStringLiteral("uno"));
  QCOMPARE(m->FilaPendiente(), 0);
  QVERIFY(m->setData(m->index(1, 1), QStringLiteral("segunda")));
  QCOMPARE(BaseDatosPrueba::Columna("SELECT Descripcion FROM Piezas ORDER BY rowid").value(0).toString(),
           QStringLiteral("primera"));
  QCOMPARE(m->FilaPendiente(), 1);
}

// A new row is marked "*" in the vertical header. If it is stored without any edits, it is dropped
// instead of inserted, which leaves no rows in the model and none in the table.
void PruebaModeloTabla::filaNuevaSinCambiosNoSeGuarda() {
  ModeloTabla* m = modelos_->Maquinas();
  QVERIFY(m->Seleccionar());
  QVERIFY(m->AnadirFila());
  QCOMPARE(m->rowCount(), 1);
  QCOMPARE(m->headerData(0, Qt::Vertical).toString(), QStringLiteral("*"));
  QVERIFY(m->GuardarFila());
  QCOMPARE(m->rowCount(), 0);
  QCOMPARE(BaseDatosPrueba::Cuenta("Maquinas"), 0);
}

// Deleting row 1 moves P3 up to index 1. Two more deletions at index 0 empty the model, and a
// fourth fails with an error text.
void PruebaModeloTabla::borrarFila() {
  for (const char* c : {"P1", "P2", "P3"}) QVERIFY(BaseDatosPrueba::Pieza(c));
  QVERIFY(BaseDatosPrueba::Fase("P2", "M1", 10, 1, 1));
  ModeloTabla* m = modelos_->Piezas();
  QVERIFY(m->Seleccionar());
  QVERIFY(m->BorrarFila(1));
  QCOMPARE(m->rowCount(), 2);
  QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("P3"));
  QCOMPARE(BaseDatosPrueba::Columna("SELECT CodPieza FROM Piezas ORDER BY rowid"), (QVariantList{"P1", "P3"}));
  // The routing of a deleted part stays.
  QCOMPARE(BaseDatosPrueba::Cuenta("HoraRuta"), 1);
  QVERIFY(m->BorrarFila(0));
  QVERIFY(m->BorrarFila(0));
  QString error;
  QVERIFY(!m->BorrarFila(0, &error));
  QVERIFY(!error.isEmpty());
}

// The autonumbered key IdPedido is not editable and refuses setData. It has its own background
// (216, 236, 239), while an ordinary column such as Lote stays editable.
void PruebaModeloTabla::claveAutonumericaNoEditable() {
  QVERIFY(BaseDatosPrueba::Pedido("P1", 5, 40000, 40001));
  ModeloTabla* m = modelos_->Pedidos();
  QVERIFY(m->Seleccionar());
  const QModelIndex clave = m->index(0, m->ColumnaDe(QStringLiteral("IdPedido")));
  QVERIFY(!(m->flags(clave) & Qt::ItemIsEditable));
  QVERIFY(!m->setData(clave, QStringLiteral("99")));
  QCOMPARE(clave.data(Qt::BackgroundRole).value<QColor>(), QColor(216, 236, 239));
  QVERIFY(m->flags(m->index(0, m->ColumnaDe(QStringLiteral("Lote")))) & Qt::ItemIsEditable);
}

// A task list of 200,000 rows: the model knows every row at once and reads
// only the windows asked for.
void PruebaModeloTabla::tablaGrande() {
  // The recursive query numbers i from 1 to kFilas. Each row gets NMaq i % 20, from 0 to 19, and
  // part code "P" followed by i, so the last row holds P200000.
  constexpr int kFilas = 200000;
  QVERIFY(BaseDatosPrueba::Ejecutar(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
      "INSERT INTO ProgTareas (NMaq, CodMaquina, CodPieza, Inicio, Fin, ColorPieza, IdPedido) "
      "SELECT i % 20, 'M' || (i % 20), 'P' || i, i * 60000, i * 60000 + 30000, 0, i FROM n")
                                        .arg(kFilas)));
  ModeloTabla* m = modelos_->ProgTareas();
  QElapsedTimer reloj;
  reloj.start();
  QVERIFY(m->Seleccionar());
  // restart returns the time taken to open and starts again, so the logged second figure covers
  // only the reads that follow.
  const qint64 abrir = reloj.restart();
  QCOMPARE(m->rowCount(), kFilas);
  QCOMPARE(m->index(kFilas - 1, m->ColumnaDe(QStringLiteral("CodPieza"))).data().toString(),
           QStringLiteral("P%1").arg(kFilas));
  // In column 0 the value is the row index plus one, for example 100001 at index 100000.
  QCOMPARE(m->index(kFilas / 2, 0).data().toInt(), kFilas / 2 + 1);
  // The times are only logged. No limit is asserted on them.
  qInfo("ProgTareas con %d filas: abrir %lld ms, última fila %lld ms", kFilas, abrir, reloj.elapsed());
}

// The model tests run without a GUI application object.
QTEST_GUILESS_MAIN(PruebaModeloTabla)
#include "tst_modelotabla.moc"
