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
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "results/calculo/DialogosCalculo.h"
#include "shell/FormMain.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosPrueba;

namespace {

/// The calculation windows' dialogs: these tests never calculate.
class DialogosCalculoMudos : public DialogosCalculo {
 public:
  bool Confirmar(QWidget*, const QString&) override { return false; }
  bool Atencion(QWidget*, const QString&) override { return false; }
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

/// The list editor the grid has open, its list dropped down or not.
QComboBox* Lista(const RejillaDatos* r) {
  for (QComboBox* lista : r->viewport()->findChildren<QComboBox*>())
    if (lista->isVisible()) return lista;
  return nullptr;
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
  void borrarFilaNueva_data();
  void borrarFilaNueva();
  void flechaConEditorAbierto_data();
  void flechaConEditorAbierto();
  void listaCerrada_data();
  void listaCerrada();
  void abrirLista_data();
  void abrirLista();
  void ctrlSuprBorraLaFila_data();
  void ctrlSuprBorraLaFila();
  void teclasAlAzar_data();
  void teclasAlAzar();

 private:
  /// The window as the program builds it, on the small shop, shown and
  /// active, with a model tester on every table model.
  void Arrancar();
  RejillaDatos* Rejilla(const char* nombre) const;
  /// Clicks the tab of a page, as the user changes page.
  void IrAPagina(int pagina);
  /// Shows the grid's page and gives the grid the focus.
  void Entrar(RejillaDatos* r, FormMain::Pagina pagina);
  /// Presses a key: it goes to the open list or else to the widget with the
  /// focus, as the user's do; then what the key left queued runs.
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
  ventana_ = std::make_unique<FormMain>(*dialogos_, *dialogosCalculo_);
  QVERIFY(ventana_->Arrancar(programa_->path(), trabajo_->path()));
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
  if (!Editor(r)) r->setFocus();
  QVERIFY(r->hasFocus() || Editor(r));
}

void PruebaEdicionRejillas::Pulsar(int tecla, Qt::KeyboardModifiers modificadores) {
  // An open list takes the keys, as it does for the user.
  QWidget* foco = QApplication::activePopupWidget();
  if (foco && foco->focusWidget()) foco = foco->focusWidget();
  if (!foco) foco = QApplication::focusWidget();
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

void PruebaEdicionRejillas::borrarFilaNueva_data() {
  QTest::addColumn<QString>("escrito");  // typed into the new row's lot; empty: nothing
  QTest::addColumn<bool>("enter");       // Enter after typing: the value waits in the row
  QTest::addColumn<bool>("boton");       // "Borrar registro"; otherwise Ctrl+Supr
  QTest::addColumn<int>("errores");      // messages expected on the way
  struct Estado {
    const char* nombre;
    const char* escrito;
    bool enter;
    int errores;
  };
  const Estado estados[] = {{"vacía", "", false, 0},
                            {"con un valor", "12", true, 0},
                            {"con el editor abierto", "12", false, 0},
                            {"con un texto que no convierte", "doce", true, 1}};
  for (const Estado& e : estados)
    for (const bool boton : {true, false})
      QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(e.nombre),
                                                           boton ? QStringLiteral("botón")
                                                                 : QStringLiteral("Ctrl+Supr"))))
          << QString::fromLatin1(e.escrito) << e.enter << boton << e.errores;
}

// A row appended and not yet stored is deleted whatever it holds: it leaves
// the grid, never reaches the database, and the grid goes on working.
void PruebaEdicionRejillas::borrarFilaNueva() {
  QFETCH(QString, escrito);
  QFETCH(bool, enter);
  QFETCH(bool, boton);
  QFETCH(int, errores);
  Arrancar();
  RejillaDatos* r = Rejilla("DBGrid7");
  ModeloTabla* m = r->Tabla();
  Entrar(r, FormMain::Pedidos);
  Pulsar(Qt::Key_End, Qt::ControlModifier);
  Pulsar(Qt::Key_Down);
  QCOMPARE(m->rowCount(), 3);
  if (!escrito.isEmpty()) {
    IrAColumna(r, QStringLiteral("Lote"));
    Escribir(escrito);
    if (enter) Pulsar(Qt::Key_Return);
  }
  if (boton)
    QTest::mouseClick(ventana_->findChild<QToolButton*>(QStringLiteral("SpeedButton17")), Qt::LeftButton);
  else
    Pulsar(Qt::Key_Delete, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QCOMPARE(m->rowCount(), 2);
  QCOMPARE(m->FilaPendiente(), -1);
  QCOMPARE(r->currentIndex().row(), 1);
  ACUERDO(r, "fila nueva borrada");
  IrAPagina(FormMain::Maquinas);
  Entrar(r, FormMain::Pedidos);
  QCOMPARE(m->rowCount(), 2);
  ACUERDO(r, "de vuelta en la página");
  Pulsar(Qt::Key_End, Qt::ControlModifier);
  Pulsar(Qt::Key_Down);
  QCOMPARE(m->rowCount(), 3);
  QVERIFY(m->FilaPendienteEsNueva());
  QCOMPARE(dialogos_->De(QStringLiteral("confirmar")).size(), 0);
  QCOMPARE(dialogos_->avisos.size(), errores);
}

void PruebaEdicionRejillas::flechaConEditorAbierto_data() {
  QTest::addColumn<int>("fila");        // -1: a row appended for the test
  QTest::addColumn<int>("tecla");
  QTest::addColumn<QString>("escrito");
  QTest::addColumn<int>("guardada");    // the stored row that should hold the lot
  QTest::addColumn<QVariant>("lote");   // the lot that row should hold
  QTest::addColumn<int>("destino");     // the row the cursor ends on
  QTest::addColumn<int>("filas");       // rows of the grid at the end
  QTest::newRow("abajo en la primera fila") << 0 << int(Qt::Key_Down) << "12" << 0 << QVariant(12.0) << 1 << 2;
  QTest::newRow("arriba en la última fila") << 1 << int(Qt::Key_Up) << "12" << 1 << QVariant(12.0) << 0 << 2;
  QTest::newRow("abajo en la última fila añade otra")
      << 1 << int(Qt::Key_Down) << "12" << 1 << QVariant(12.0) << 2 << 3;
  QTest::newRow("abajo en una fila nueva la guarda y añade otra")
      << -1 << int(Qt::Key_Down) << "12,5" << 2 << QVariant(12.5) << 3 << 4;
  QTest::newRow("un texto que no convierte no deja salir")
      << 0 << int(Qt::Key_Down) << "doce" << 0 << QVariant(5.0) << 0 << 2;
}

// Down or Up typed into an open cell editor hands its text to the row,
// stores the row and moves, as it does with the editor closed.
void PruebaEdicionRejillas::flechaConEditorAbierto() {
  QFETCH(int, fila);
  QFETCH(int, tecla);
  QFETCH(QString, escrito);
  QFETCH(int, guardada);
  QFETCH(QVariant, lote);
  QFETCH(int, destino);
  QFETCH(int, filas);
  Arrancar();
  RejillaDatos* r = Rejilla("DBGrid7");
  ModeloTabla* m = r->Tabla();
  Entrar(r, FormMain::Pedidos);
  if (fila < 0) {
    Pulsar(Qt::Key_End, Qt::ControlModifier);
    Pulsar(Qt::Key_Down);
  } else {
    r->setCurrentIndex(m->index(fila, 0));
  }
  IrAColumna(r, QStringLiteral("Lote"));
  Escribir(escrito);
  QVERIFY(Editor(r));
  Pulsar(tecla);
  QVERIFY(!Editor(r));
  QCOMPARE(r->currentIndex().row(), destino);
  QCOMPARE(r->currentIndex().column(), m->ColumnaDe(QStringLiteral("Lote")));
  QCOMPARE(m->rowCount(), filas);
  QCOMPARE(BaseDatosPrueba::Columna(QStringLiteral("SELECT Lote FROM Pedidos ORDER BY rowid")).value(guardada),
           lote);
  ACUERDO(r, "después de la flecha");
  // A text that does not convert keeps the row in edit and says why.
  const bool refusado = escrito == QLatin1String("doce");
  QCOMPARE(m->FilaPendiente() == guardada, refusado);
  QCOMPARE(dialogos_->De(QStringLiteral("error")).isEmpty(), !refusado);
}

void PruebaEdicionRejillas::listaCerrada_data() {
  QTest::addColumn<int>("indice");
  QTest::addColumn<QString>("columna");
  QTest::addColumn<QString>("campo");
  QTest::newRow("regla de la máquina") << 0 << "IdReglaSecRef" << "IdReglaSec";
  QTest::newRow("pieza del pedido") << 4 << "CodPiezaRef" << "CodPieza";
  QTest::newRow("máquina de la fase") << 2 << "CodMaqRef" << "CodMaquina";
}

// In a lookup column whose list is closed, Down and Up move between rows
// and change nothing; a choice made in the open list is stored when Down
// leaves the row.
void PruebaEdicionRejillas::listaCerrada() {
  QFETCH(int, indice);
  QFETCH(QString, columna);
  QFETCH(QString, campo);
  const ::Rejilla& g = kRejillas[indice];
  Arrancar();
  RejillaDatos* r = Rejilla(g.nombre);
  ModeloTabla* m = r->Tabla();
  Entrar(r, g.pagina);
  IrAColumna(r, columna);
  QCOMPARE(r->currentIndex().row(), 0);
  const QList<QStringList> guardadas = FilasGuardadas(m);

  Pulsar(Qt::Key_F2);
  QComboBox* lista = Lista(r);
  QVERIFY(lista);
  QCOMPARE(Editor(r), static_cast<QWidget*>(lista));
  QVERIFY(!lista->view()->isVisible());
  Pulsar(Qt::Key_Down);
  QVERIFY(!Editor(r));
  QCOMPARE(r->currentIndex().row(), 1);
  Pulsar(Qt::Key_F2);
  QVERIFY(Lista(r));
  Pulsar(Qt::Key_Up);
  QVERIFY(!Editor(r));
  QCOMPARE(r->currentIndex().row(), 0);
  QCOMPARE(m->FilaPendiente(), -1);
  QCOMPARE(FilasGuardadas(m), guardadas);

  // The next entry of the list, chosen with the list open.
  const QVariantList opciones = r->currentIndex().data(Rol(RolModelo::Opciones)).toList();
  int actual = -1;
  for (int i = 0; i < opciones.size(); ++i)
    if (opciones[i].toList().value(1).toString() == m->Valor(0, campo).toString()) actual = i;
  QVERIFY(actual >= 0 && actual + 1 < opciones.size());
  Pulsar(Qt::Key_F4);
  lista = Lista(r);
  QVERIFY(lista);
  QTRY_VERIFY(lista->view()->isVisible());
  Pulsar(Qt::Key_Down);
  Pulsar(Qt::Key_Return);
  QTRY_VERIFY(!lista->view()->isVisible());
  QCOMPARE(Editor(r), static_cast<QWidget*>(lista));
  Pulsar(Qt::Key_Down);
  QVERIFY(!Editor(r));
  QCOMPARE(r->currentIndex().row(), 1);
  QCOMPARE(m->Valor(0, campo).toString(), opciones[actual + 1].toList().value(1).toString());
  QCOMPARE(m->FilaPendiente(), -1);
  ACUERDO(r, "elegido en la lista");
  QVERIFY(dialogos_->avisos.isEmpty());
}

void PruebaEdicionRejillas::abrirLista_data() {
  QTest::addColumn<QString>("columna");
  QTest::addColumn<int>("tecla");
  QTest::addColumn<int>("modificadores");
  QTest::addColumn<bool>("editorAbierto");  // the list editor open, its list closed
  QTest::addColumn<bool>("seAbre");
  const QString regla = QStringLiteral("IdReglaSecRef");
  QTest::newRow("F4") << regla << int(Qt::Key_F4) << int(Qt::NoModifier) << false << true;
  QTest::newRow("Alt+abajo") << regla << int(Qt::Key_Down) << int(Qt::AltModifier) << false << true;
  QTest::newRow("F4 con el editor") << regla << int(Qt::Key_F4) << int(Qt::NoModifier) << true << true;
  QTest::newRow("Alt+abajo con el editor")
      << regla << int(Qt::Key_Down) << int(Qt::AltModifier) << true << true;
  QTest::newRow("F4 en una columna sin lista")
      << QStringLiteral("Descripcion") << int(Qt::Key_F4) << int(Qt::NoModifier) << false << false;
}

// Alt+Down or F4 drops the list of a lookup column down; Esc closes it and
// leaves the value as it was.
void PruebaEdicionRejillas::abrirLista() {
  QFETCH(QString, columna);
  QFETCH(int, tecla);
  QFETCH(int, modificadores);
  QFETCH(bool, editorAbierto);
  QFETCH(bool, seAbre);
  Arrancar();
  RejillaDatos* r = Rejilla("DBGrid2");
  ModeloTabla* m = r->Tabla();
  Entrar(r, FormMain::Maquinas);
  IrAColumna(r, columna);
  const QString mostrado = r->currentIndex().data().toString();
  if (editorAbierto) Pulsar(Qt::Key_F2);
  Pulsar(tecla, Qt::KeyboardModifiers(modificadores));
  QComboBox* lista = Lista(r);
  QCOMPARE(lista != nullptr, seAbre);
  QCOMPARE(r->currentIndex().row(), 0);
  if (!seAbre) {
    QVERIFY(!Editor(r));
    return;
  }
  QTRY_VERIFY(lista->view()->isVisible());
  QCOMPARE(lista->currentText(), mostrado);
  Pulsar(Qt::Key_Escape);
  QTRY_VERIFY(!lista->view()->isVisible());
  Pulsar(Qt::Key_Escape);
  QVERIFY(!Editor(r));
  QCOMPARE(r->currentIndex().data().toString(), mostrado);
  QCOMPARE(m->FilaPendiente(), -1);
}

void PruebaEdicionRejillas::ctrlSuprBorraLaFila_data() {
  QTest::addColumn<int>("indice");
  QTest::addColumn<bool>("boton");
  QTest::addColumn<QString>("escrito");  // typed into the row first, editor left open
  for (int i = 0; i < int(std::size(kRejillas)); ++i) {
    QTest::newRow(qPrintable(QStringLiteral("%1, Ctrl+Supr").arg(QString::fromLatin1(kRejillas[i].nombre))))
        << i << false << QString();
    if (*kRejillas[i].borrar)
      QTest::newRow(qPrintable(QStringLiteral("%1, botón").arg(QString::fromLatin1(kRejillas[i].nombre))))
          << i << true << QString();
  }
  QTest::newRow("DBGrid7, Ctrl+Supr con un valor en el editor") << 4 << false << "12";
  QTest::newRow("DBGrid7, botón con un valor en el editor") << 4 << true << "12";
  QTest::newRow("DBGrid7, Ctrl+Supr con un texto que no convierte en el editor") << 4 << false << "doce";
  QTest::newRow("DBGrid7, botón con un texto que no convierte en el editor") << 4 << true << "doce";
}

// Ctrl+Supr deletes the current row as "Borrar registro" does, in every
// editable grid, without a question, whatever was being typed in it.
void PruebaEdicionRejillas::ctrlSuprBorraLaFila() {
  QFETCH(int, indice);
  QFETCH(bool, boton);
  QFETCH(QString, escrito);
  const ::Rejilla& g = kRejillas[indice];
  Arrancar();
  RejillaDatos* r = Rejilla(g.nombre);
  ModeloTabla* m = r->Tabla();
  Entrar(r, g.pagina);
  Pulsar(Qt::Key_Home, Qt::ControlModifier);
  QCOMPARE(r->currentIndex().row(), 0);
  const QList<QStringList> antes = FilasGuardadas(m);
  if (!escrito.isEmpty()) {
    IrAColumna(r, QString::fromLatin1(g.columna));
    Escribir(escrito);
    QVERIFY(Editor(r));
  }
  if (boton)
    QTest::mouseClick(ventana_->findChild<QToolButton*>(QString::fromLatin1(g.borrar)), Qt::LeftButton);
  else
    Pulsar(Qt::Key_Delete, Qt::ControlModifier);
  QCoreApplication::processEvents();
  QCOMPARE(FilasGuardadas(m), antes.mid(1));
  QCOMPARE(m->rowCount(), antes.size() - 1);
  QCOMPARE(r->currentIndex().row(), 0);
  ACUERDO(r, "fila borrada");
  // What was typed went with its row: leaving the page stores nothing into
  // the row that took its place.
  IrAPagina(g.pagina == FormMain::Maquinas ? FormMain::Piezas : FormMain::Maquinas);
  Entrar(r, g.pagina);
  QCOMPARE(FilasGuardadas(m), antes.mid(1));
  QVERIFY2(dialogos_->avisos.isEmpty(), qPrintable(dialogos_->avisos.value(0).texto));
}

void PruebaEdicionRejillas::teclasAlAzar_data() { secuenciaQueRompiaLaMemoria_data(); }

// Random sequences of the keys users press in a grid, the same on every run:
// after each key the grid shows what the database holds, and the model
// testers watch every change of rows.
void PruebaEdicionRejillas::teclasAlAzar() {
  QFETCH(int, indice);
  const ::Rejilla& g = kRejillas[indice];
  constexpr int kPasos = 250;
  Arrancar();
  RejillaDatos* r = Rejilla(g.nombre);
  Entrar(r, g.pagina);
  QRandomGenerator azar(20 + indice);
  const QStringList textos = {QStringLiteral("12"), QStringLiteral("3,5"), QStringLiteral("doce"),
                              QStringLiteral("M2"), QStringLiteral("P1"), QStringLiteral("x"),
                              QStringLiteral("0")};
  QStringList pasos;
  for (int paso = 0; paso < kPasos; ++paso) {
    const int dado = static_cast<int>(azar.bounded(100));
    if (dado < 16) {
      pasos << QStringLiteral("↓");
      Pulsar(Qt::Key_Down);
    } else if (dado < 28) {
      pasos << QStringLiteral("↑");
      Pulsar(Qt::Key_Up);
    } else if (dado < 36) {
      pasos << QStringLiteral("Insert");
      Pulsar(Qt::Key_Insert);
    } else if (dado < 48) {
      pasos << QStringLiteral("Esc");
      Pulsar(Qt::Key_Escape);
    } else if (dado < 56) {
      pasos << QStringLiteral("Enter");
      Pulsar(Qt::Key_Return);
    } else if (dado < 74) {
      const QString texto = textos[static_cast<int>(azar.bounded(textos.size()))];
      pasos << QStringLiteral("«%1»").arg(texto);
      Escribir(texto);
    } else if (dado < 82) {
      const bool izquierda = azar.bounded(2) == 0;
      pasos << (izquierda ? QStringLiteral("←") : QStringLiteral("→"));
      Pulsar(izquierda ? Qt::Key_Left : Qt::Key_Right);
    } else if (dado < 90) {
      pasos << QStringLiteral("Ctrl+Supr");
      Pulsar(Qt::Key_Delete, Qt::ControlModifier);
    } else {
      int otra = static_cast<int>(azar.bounded(ventana_->Paginas()->count() - 1));
      if (otra >= g.pagina) ++otra;
      pasos << QStringLiteral("página %1").arg(otra);
      IrAPagina(otra);
      Entrar(r, g.pagina);
    }
    // The user clicks back into the grid when the focus left it.
    if (!r->hasFocus() && !Editor(r)) r->setFocus();
    QString diferencia;
    QVERIFY2(!QTest::currentTestFailed() && Acuerdo(r, &diferencia),
             qPrintable(QStringLiteral("paso %1, tras %2: %3")
                            .arg(paso)
                            .arg(pasos.mid(qMax(0, paso - 20)).join(QLatin1Char(' ')), diferencia)));
  }
}

QTEST_MAIN(PruebaEdicionRejillas)
#include "tst_edicionrejillas.moc"
