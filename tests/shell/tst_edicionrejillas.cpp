// SPDX-License-Identifier: GPL-3.0-or-later
// Editing the grids of the main window with the keys a user presses:
// appending a row and dropping it again, storing the row the cursor leaves,
// lookup columns whose list is closed, deleting rows; and random key
// sequences after each of which the grid must show what the database holds.
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "BaseDatosPrueba.h"
#include "DialogosPrueba.h"
#include "db/Consultas.h"
#include "db/Esquema.h"
#include "db/modelos/ModeloTabla.h"
#include "db/modelos/ModelosDatos.h"
#include "results/calculo/DialogosCalculo.h"
#include "shell/FormMain.h"
#include "shell/OrdenesVentanas.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosPrueba;

namespace {

/// The calculation windows' dialogs: these tests never calculate.
class DialogosCalculoMudos : public DialogosCalculo {
 public:
  bool Confirmar(QWidget*, const QString&) override { return false; }
  void Error(QWidget*, const QString&) override {}
  QString FicheroTexto(QWidget*) override { return {}; }
  QPrinter* Impresora(QWidget*) override { return nullptr; }
  int Modal(QDialog*) override { return 0; }
};

/// Two machines, two parts (P1 with two phases, P2 with one), two orders
/// and two tasks.
bool LlenarTaller() {
  return BaseDatosPrueba::Maquina("M1", "Torno", 2) && BaseDatosPrueba::Maquina("M2", "Fresa", 4) &&
         BaseDatosPrueba::Pieza("P1", "Eje") && BaseDatosPrueba::Pieza("P2", "Brida") &&
         BaseDatosPrueba::Fase("P1", "M1", 10, 10, 1) && BaseDatosPrueba::Fase("P1", "M2", 20, 0, 2) &&
         BaseDatosPrueba::Fase("P2", "M1", 10, 5, 2) && BaseDatosPrueba::Pedido("P1", 5, 39521.25, 39523) &&
         BaseDatosPrueba::Pedido("P2", 3, 39521.5, 39524) &&
         BaseDatosPrueba::Ejecutar(QStringLiteral(
             "INSERT INTO ProgTareas (NMaq, CodMaquina, CodPieza, Inicio, Fin, ColorPieza, IdPedido) "
             "VALUES (1, 'M1', 'P1', 3414614400000, 3414615300000, 255, 1), "
             "(2, 'M2', 'P2', 3414615300000, 3414616200000, 0, 2)"));
}

/// An editable grid of the main window: its page, a column to type in with
/// a text that column takes, and its "Borrar registro" button.
struct Rejilla {
  const char* nombre;
  FormMain::Pagina pagina;
  const char* columna;
  const char* valido;
  const char* borrar;  ///< empty: the grid has no such button
};

const Rejilla kRejillas[] = {
    {"DBGrid2", FormMain::Maquinas, "Descripcion", "Sierra", "SpeedButton2"},
    {"DBGrid3", FormMain::Piezas, "Descripcion", "Tapa", "SBBorrarPiezas"},
    {"DBGrid5", FormMain::HojaRutaPorPieza, "Fase", "30", "SpeedButton7"},
    {"DBGrid6", FormMain::HojasRuta, "Fase", "30", "SpeedButton10"},
    {"DBGrid7", FormMain::Pedidos, "Lote", "12", "SpeedButton17"},
    {"DBGrid1", FormMain::Gantt, "CodPieza", "P9", ""},
};

/// The cell editor the grid has open, with the focus; nullptr when none.
QWidget* Editor(const RejillaDatos* r) {
  QWidget* foco = QApplication::focusWidget();
  return foco && r->viewport()->isAncestorOf(foco) ? foco : nullptr;
}

QString Texto(const QVariant& v) { return v.isNull() ? QStringLiteral("<nulo>") : v.toString(); }

/// The rows of the model's table that the database holds within the
/// model's filter, in table order, every field as the program reads it.
QList<QStringList> FilasGuardadas(const ModeloTabla* m) {
  QList<QStringList> filas;
  if (m->SinFilas()) return filas;
  const DefinicionTabla* tabla = Esquema::Tabla(m->Tabla());
  QStringList campos;
  for (const auto& c : tabla->columnas) campos << c.nombre;
  QString sql = QStringLiteral("SELECT %1 FROM %2").arg(campos.join(QStringLiteral(", ")), m->Tabla());
  if (!m->CampoFiltro().isEmpty()) sql += QStringLiteral(" WHERE %1 IS ?").arg(m->CampoFiltro());
  QSqlQuery q(BaseDatos::Conexion());
  q.prepare(sql + QStringLiteral(" ORDER BY rowid"));
  if (!m->CampoFiltro().isEmpty()) q.addBindValue(m->ValorFiltro());
  if (!q.exec()) qWarning() << sql << q.lastError().text();
  while (q.next()) {
    QStringList fila;
    for (int i = 0; i < tabla->columnas.size(); ++i)
      fila << Texto(Consultas::ValorLeido(tabla->columnas[i].tipo, q.value(i)));
    filas << fila;
  }
  return filas;
}

/// Whether the grid shows what the database holds: the view knows as many
/// rows as the model, a new row in edit is the last one, and every other
/// row is a stored row, in table order, with the stored values (the values
/// of a stored row in edit are not compared). diferencia says what differs.
bool Acuerdo(const RejillaDatos* r, QString* diferencia) {
  const ModeloTabla* m = r->Tabla();
  const int n = m->rowCount();
  if (r->verticalHeader()->count() != n) {
    *diferencia = QStringLiteral("la rejilla muestra %1 filas y el modelo tiene %2")
                      .arg(r->verticalHeader()->count())
                      .arg(n);
    return false;
  }
  if (m->FilaPendienteEsNueva() && m->FilaPendiente() != n - 1) {
    *diferencia = QStringLiteral("la fila nueva es la %1 de %2").arg(m->FilaPendiente()).arg(n);
    return false;
  }
  const QList<QStringList> guardadas = FilasGuardadas(m);
  const int mostradas = n - (m->FilaPendienteEsNueva() ? 1 : 0);
  if (guardadas.size() != mostradas) {
    *diferencia = QStringLiteral("la base de datos tiene %1 filas y la rejilla %2")
                      .arg(guardadas.size())
                      .arg(mostradas);
    return false;
  }
  const DefinicionTabla* tabla = Esquema::Tabla(m->Tabla());
  for (int f = 0; f < mostradas; ++f) {
    if (f == m->FilaPendiente()) continue;
    for (int i = 0; i < tabla->columnas.size(); ++i) {
      const QString enModelo = Texto(m->Valor(f, tabla->columnas[i].nombre));
      if (enModelo != guardadas[f][i]) {
        *diferencia = QStringLiteral("fila %1, %2: «%3» en la rejilla, «%4» guardado")
                          .arg(f)
                          .arg(tabla->columnas[i].nombre, enModelo, guardadas[f][i]);
        return false;
      }
    }
  }
  if (n > 0 && !r->currentIndex().isValid()) {
    *diferencia = QStringLiteral("la rejilla tiene filas y ninguna es la actual");
    return false;
  }
  return true;
}

}  // namespace

class PruebaEdicionRejillas : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void secuenciaQueRompiaLaMemoria_data();
  void secuenciaQueRompiaLaMemoria();

 private:
  /// The window as the program builds it, on the small shop, shown and
  /// active, with a model tester on every table model.
  void Arrancar();
  RejillaDatos* Rejilla(const char* nombre) const;
  /// Clicks the tab of a page, as the user changes page.
  void IrAPagina(int pagina);
  /// Shows the grid's page and gives the grid the focus.
  void Entrar(RejillaDatos* r, FormMain::Pagina pagina);
  /// Presses a key: it goes to the widget with the focus, as the user's do;
  /// then what the key left queued runs.
  void Pulsar(int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier);
  /// Types a text, one key after another, into the widget with the focus.
  void Escribir(const QString& texto);
  /// Puts the cursor on a column of the current row by clicking its cell.
  void IrAColumna(RejillaDatos* r, const QString& columna);

  std::unique_ptr<QTemporaryDir> programa_;
  std::unique_ptr<QTemporaryDir> trabajo_;
  std::unique_ptr<DialogosPrueba> dialogos_;
  std::unique_ptr<DialogosCalculoMudos> dialogosCalculo_;
  std::unique_ptr<FormMain> ventana_;
  std::vector<std::unique_ptr<QAbstractItemModelTester>> probadores_;
};

void PruebaEdicionRejillas::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  programa_ = std::make_unique<QTemporaryDir>();
  trabajo_ = std::make_unique<QTemporaryDir>();
  dialogos_ = std::make_unique<DialogosPrueba>();
  dialogosCalculo_ = std::make_unique<DialogosCalculoMudos>();
}

void PruebaEdicionRejillas::cleanup() {
  probadores_.clear();
  ventana_.reset();
  BaseDatos::Cerrar();
  dialogosCalculo_.reset();
  dialogos_.reset();
}

void PruebaEdicionRejillas::Arrancar() {
  const QString ruta = QDir(programa_->path()).filePath(QStringLiteral("Vorsel.abs"));
  QVERIFY(BaseDatos::Crear(ruta));
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  QVERIFY(LlenarTaller());
  BaseDatos::Cerrar();
  ventana_ = std::make_unique<FormMain>(*dialogos_);
  QVERIFY(ventana_->Arrancar(programa_->path(), trabajo_->path()));
  OrdenesVentanas::Instalar(*ventana_, *dialogosCalculo_);
  for (ModeloTabla* t : ventana_->Modelos().Tablas())
    probadores_.push_back(std::make_unique<QAbstractItemModelTester>(
        t, QAbstractItemModelTester::FailureReportingMode::QtTest));
  ventana_->resize(1200, 800);
  ventana_->show();
  ventana_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(ventana_.get()));
}

RejillaDatos* PruebaEdicionRejillas::Rejilla(const char* nombre) const {
  return ventana_->Rejilla(QString::fromLatin1(nombre));
}

void PruebaEdicionRejillas::IrAPagina(int pagina) {
  QTabBar* barra = ventana_->Paginas()->tabBar();
  QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(pagina).center());
  QCoreApplication::processEvents();
}

void PruebaEdicionRejillas::Entrar(RejillaDatos* r, FormMain::Pagina pagina) {
  if (ventana_->Paginas()->currentIndex() != pagina) IrAPagina(pagina);
  QCOMPARE(ventana_->Paginas()->currentIndex(), int(pagina));
  r->setFocus();
  QVERIFY(r->hasFocus());
}

void PruebaEdicionRejillas::Pulsar(int tecla, Qt::KeyboardModifiers modificadores) {
  QWidget* foco = QApplication::focusWidget();
  QVERIFY(foco);
  QTest::keyClick(foco, Qt::Key(tecla), modificadores);
  QCoreApplication::processEvents();
}

void PruebaEdicionRejillas::Escribir(const QString& texto) {
  for (const QChar c : texto) {
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco);
    QTest::keyClick(foco, c.toLatin1());
  }
  QCoreApplication::processEvents();
}

void PruebaEdicionRejillas::IrAColumna(RejillaDatos* r, const QString& columna) {
  const int c = r->Tabla()->ColumnaDe(columna);
  QVERIFY(c >= 0);
  const QModelIndex celda = r->model()->index(r->currentIndex().row(), c);
  r->scrollTo(celda);
  QTest::mouseClick(r->viewport(), Qt::LeftButton, Qt::NoModifier, r->visualRect(celda).center());
  QCOMPARE(r->currentIndex(), celda);
}

#define ACUERDO(r, paso)                                                     \
  do {                                                                       \
    QString diferencia_;                                                     \
    QVERIFY2(Acuerdo((r), &diferencia_), qPrintable(QStringLiteral(paso) + \
                                                    QStringLiteral(": ") + diferencia_)); \
  } while (false)

void PruebaEdicionRejillas::secuenciaQueRompiaLaMemoria_data() {
  QTest::addColumn<int>("indice");
  for (int i = 0; i < int(std::size(kRejillas)); ++i) QTest::newRow(kRejillas[i].nombre) << i;
}

// Down on the last row appends a row, Esc drops it: the rows above stay as
// they were, the cursor goes back to the last stored row, and later page
// changes, appends and typed rows find every grid sound.
void PruebaEdicionRejillas::secuenciaQueRompiaLaMemoria() {
  QFETCH(int, indice);
  const ::Rejilla& g = kRejillas[indice];
  Arrancar();
  RejillaDatos* r = Rejilla(g.nombre);
  ModeloTabla* m = r->Tabla();
  QVERIFY(m);
  Entrar(r, g.pagina);
  const int n = m->rowCount();
  QVERIFY(n > 0);
  const QString primera = r->model()->index(0, 0).data().toString();

  Pulsar(Qt::Key_End, Qt::ControlModifier);
  QCOMPARE(r->currentIndex().row(), n - 1);
  Pulsar(Qt::Key_Down);
  QCOMPARE(m->rowCount(), n + 1);
  QCOMPARE(r->currentIndex().row(), n);
  QVERIFY(m->FilaPendienteEsNueva());
  ACUERDO(r, "fila añadida");

  Pulsar(Qt::Key_Escape);
  QCOMPARE(m->rowCount(), n);
  QCOMPARE(m->FilaPendiente(), -1);
  QCOMPARE(r->currentIndex().row(), n - 1);
  QCOMPARE(r->model()->index(0, 0).data().toString(), primera);
  QCOMPARE(r->rowViewportPosition(0), 0);  // the first row is still at the top
  ACUERDO(r, "fila descartada con Esc");

  IrAPagina(g.pagina == FormMain::Cargas ? FormMain::Maquinas : FormMain::Cargas);
  Entrar(r, g.pagina);
  ACUERDO(r, "vuelta a la página");

  // Appended, typed in (the cell editor still open), Esc twice: the first
  // drops the typed text, the second the row.
  Pulsar(Qt::Key_End, Qt::ControlModifier);
  Pulsar(Qt::Key_Down);
  IrAColumna(r, QString::fromLatin1(g.columna));
  Escribir(QString::fromLatin1(g.valido));
  QVERIFY(Editor(r));
  Pulsar(Qt::Key_Escape);
  QVERIFY(!Editor(r));
  QCOMPARE(m->rowCount(), n + 1);
  Pulsar(Qt::Key_Escape);
  QCOMPARE(m->rowCount(), n);
  QCOMPARE(r->currentIndex().row(), n - 1);
  ACUERDO(r, "fila escrita y descartada");

  // Appended and typed in with Enter: the value waits in the row; Esc drops
  // the row and nothing reaches the database.
  Pulsar(Qt::Key_Down);
  IrAColumna(r, QString::fromLatin1(g.columna));
  Escribir(QString::fromLatin1(g.valido));
  Pulsar(Qt::Key_Return);
  QCOMPARE(m->FilaPendiente(), n);
  Pulsar(Qt::Key_Escape);
  QCOMPARE(m->rowCount(), n);
  QCOMPARE(FilasGuardadas(m).size(), n);
  ACUERDO(r, "fila con un valor descartada");

  IrAPagina(FormMain::Eventos);
  Entrar(r, g.pagina);
  Pulsar(Qt::Key_Down);
  Pulsar(Qt::Key_Up);  // leaving the empty new row drops it
  QCOMPARE(m->rowCount(), n);
  QCOMPARE(r->currentIndex().row(), n - 1);
  ACUERDO(r, "fila vacía abandonada");
  QCOMPARE(r->model()->index(0, 0).data().toString(), primera);
  QVERIFY2(dialogos_->avisos.isEmpty(), qPrintable(dialogos_->avisos.value(0).texto));
}

QTEST_MAIN(PruebaEdicionRejillas)
#include "tst_edicionrejillas.moc"
