// SPDX-License-Identifier: GPL-3.0-or-later
// The Gantt page as the program puts it together: the task grid follows the
// task under the mouse or clicked on the chart, in both views.
#include <QtTest>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "BaseDatosPrueba.h"
#include "DialogosPrueba.h"
#include "modelos/ModeloTabla.h"
#include "base/Formato.h"
#include "results/calculo/DialogosCalculo.h"
#include "results/gantt/BarraHerramientasGantt.h"
#include "results/gantt/GraficoGantt.h"
#include "results/gantt/PanelGantt.h"
#include "shell/AccionesMain.h"
#include "shell/FormMain.h"
#include "shell/PaginaGantt.h"
#include "shell/RejillaDatos.h"

using namespace vorsel;
using vorsel::prueba::BaseDatosPrueba;
using vorsel::prueba::DialogosPrueba;

namespace {

constexpr double kDia = 45000.0;  // 15 March 2023
double A(int h, int m) { return kDia + (h * 60 + m) / 1440.0; }

/// The calculation's windows accepted at once.
class DialogosCalculoPrueba : public DialogosCalculo {
 public:
  bool Confirmar(QWidget*, const QString&) override { return true; }
  bool Atencion(QWidget*, const QString&) override { return true; }
  void Error(QWidget*, const QString& texto) override { errores << texto; }
  QString FicheroTexto(QWidget*) override { return {}; }
  QPrinter* Impresora(QWidget*) override { return nullptr; }
  int Modal(QDialog*) override { return QDialog::Accepted; }
  QStringList errores;
};

/// Two machines, parts A and B in two phases each, one order of each: the
/// schedule runs from 08:00 to 08:35 in four tasks. A's order, due at 09:00,
/// ends at 08:25, 35 minutes early; B's, due at 08:20, ends at 08:35, 15
/// minutes late.
bool LlenarEjemplo() {
  return BaseDatosPrueba::Maquina("M1", "Torno", 2) && BaseDatosPrueba::Maquina("M2", "Fresa", 2) &&
         BaseDatosPrueba::Pieza("A", "Eje", 0x0000FF) && BaseDatosPrueba::Pieza("B", "Brida", 0x00FF00) &&
         BaseDatosPrueba::Fase("A", "M1", 1, 10, 1) && BaseDatosPrueba::Fase("A", "M2", 2, 0, 2) &&
         BaseDatosPrueba::Fase("B", "M1", 1, 5, 2) && BaseDatosPrueba::Fase("B", "M2", 2, 0, 1) &&
         BaseDatosPrueba::Pedido("A", 5, A(8, 0), A(9, 0)) && BaseDatosPrueba::Pedido("B", 5, A(8, 0), A(8, 20));
}

void Mueve(QWidget* w, const QPoint& p) {
  QMouseEvent evento(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &evento);
}

}  // namespace

class TestPaginaGantt : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void rejillaSigueAlGrafico_data();
  void rejillaSigueAlGrafico();
  void filaEnEdicionNoSeMueve();
  void retrasoTrasCalcular();

 private:
  /// The row of the task grid: machine, part and start as text.
  QString FilaActual() const;
  QPoint Pixel(double tiempo, double fila) const;

  QTemporaryDir programa_;
  QTemporaryDir trabajo_;
  std::unique_ptr<DialogosPrueba> dialogos_;
  std::unique_ptr<DialogosCalculoPrueba> dialogosCalculo_;
  std::unique_ptr<FormMain> ventana_;
  RejillaDatos* rejilla_ = nullptr;
  GraficoGantt* grafico_ = nullptr;
  BarraHerramientasGantt* barra_ = nullptr;
};

// The program's start-up, then "&Calcular" and the Gantt page.
void TestPaginaGantt::init() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  const QString ruta = QDir(programa_.path()).filePath(QStringLiteral("Vorsel.abs"));
  QFile::remove(ruta);
  QVERIFY(BaseDatos::Crear(ruta));
  QVERIFY(BaseDatos::AbrirBaseDatos(ruta));
  QVERIFY(LlenarEjemplo());
  BaseDatos::Cerrar();
  dialogos_ = std::make_unique<DialogosPrueba>();
  dialogosCalculo_ = std::make_unique<DialogosCalculoPrueba>();
  ventana_ = std::make_unique<FormMain>(*dialogos_, *dialogosCalculo_);
  QVERIFY(ventana_->Arrancar(programa_.path(), trabajo_.path()));
  ventana_->resize(1400, 900);
  ventana_->show();
  QVERIFY(QTest::qWaitForWindowExposed(ventana_.get()));

  ventana_->Acciones().Accion(IdAccion::Calcular)->trigger();
  QVERIFY(dialogosCalculo_->errores.isEmpty());
  ventana_->Paginas()->setCurrentIndex(FormMain::Gantt);
  rejilla_ = ventana_->Rejilla(QStringLiteral("DBGrid1"));
  auto* panel = qobject_cast<PanelGantt*>(ventana_->PaginaDeGantt()->Grafico());
  QVERIFY(panel);
  grafico_ = panel->Grafico();
  barra_ = panel->Barra();
  QTRY_COMPARE(grafico_->Tareas().size(), std::size_t(4));
  QCOMPARE(rejilla_->model()->rowCount(), 4);
  grafico_->replot(QCustomPlot::rpImmediateRefresh);
}

void TestPaginaGantt::cleanup() {
  ventana_.reset();
  BaseDatos::Cerrar();
  QLocale::setDefault(QLocale::c());
}

QString TestPaginaGantt::FilaActual() const {
  const int fila = rejilla_->currentIndex().row();
  const ModeloTabla* tareas = rejilla_->Tabla();
  return QStringLiteral("%1 %2 %3")
      .arg(tareas->Valor(fila, QStringLiteral("CodMaquina")).toString(),
           tareas->Valor(fila, QStringLiteral("CodPieza")).toString())
      .arg(qRound((tareas->Valor(fila, QStringLiteral("Inicio")).toDouble() - kDia) * 1440));
}

QPoint TestPaginaGantt::Pixel(double tiempo, double fila) const {
  return {qRound(grafico_->xAxis->coordToPixel(tiempo)), qRound(grafico_->yAxis->coordToPixel(fila))};
}

void TestPaginaGantt::rejillaSigueAlGrafico_data() {
  QTest::addColumn<bool>("porPedido");
  QTest::addColumn<bool>("pulsar");
  QTest::addColumn<double>("tiempo");
  QTest::addColumn<int>("fila");
  QTest::addColumn<QString>("tarea");  // machine, part, start in minutes of the day
  QTest::newRow("por máquina, ratón sobre A en M2") << false << false << A(8, 20) << 2 << "M2 A 495";
  QTest::newRow("por máquina, pulsando B en M1") << false << true << A(8, 20) << 1 << "M1 B 495";
  QTest::newRow("por pedido, ratón sobre B en M2") << true << false << A(8, 33) << 2 << "M2 B 510";
  QTest::newRow("por pedido, pulsando A en M1") << true << true << A(8, 5) << 1 << "M1 A 480";
}

void TestPaginaGantt::rejillaSigueAlGrafico() {
  QFETCH(bool, porPedido);
  QFETCH(bool, pulsar);
  QFETCH(double, tiempo);
  QFETCH(int, fila);
  QFETCH(QString, tarea);
  if (porPedido) barra_->Accion(QStringLiteral("TBPorPedido"))->trigger();
  grafico_->replot(QCustomPlot::rpImmediateRefresh);
  // The grid starts on another task.
  for (int otra : {3, 0}) {
    rejilla_->setCurrentIndex(rejilla_->model()->index(otra, 0));
    if (FilaActual() != tarea) break;
  }
  QVERIFY(FilaActual() != tarea);
  if (pulsar)
    QTest::mouseClick(grafico_, Qt::LeftButton, Qt::NoModifier, Pixel(tiempo, fila));
  else
    Mueve(grafico_, Pixel(tiempo, fila));
  QCOMPARE(FilaActual(), tarea);
  // Off every bar the grid stays where it went.
  Mueve(grafico_, Pixel(A(7, 0), fila));
  QCOMPARE(FilaActual(), tarea);
}

// A task being edited in the grid keeps the grid where it is: the mouse over
// the chart does not store it nor take the editor away.
void TestPaginaGantt::filaEnEdicionNoSeMueve() {
  const QModelIndex celda = rejilla_->model()->index(0, rejilla_->Tabla()->ColumnaDe(QStringLiteral("CodPieza")));
  rejilla_->setFocus();
  rejilla_->setCurrentIndex(celda);
  rejilla_->edit(celda);
  QLineEdit* editor = nullptr;
  for (QLineEdit* e : rejilla_->findChildren<QLineEdit*>())
    if (e->isVisible()) editor = e;
  QVERIFY(editor);
  editor->setFocus();
  QTest::keyClicks(editor, QStringLiteral("X"));
  Mueve(grafico_, Pixel(A(8, 33), 2));
  QCOMPARE(rejilla_->currentIndex().row(), 0);
  QVERIFY(editor->isVisible());
}

// After "&Calcular" the chart knows which orders finished late, as the
// summary counts them, and the read-out says by how much.
void TestPaginaGantt::retrasoTrasCalcular() {
  const auto& pedidos = grafico_->Barras()->Pedidos();
  QCOMPARE(pedidos.size(), std::size_t(2));
  QVERIFY(!pedidos[0].Retrasado());
  QVERIFY(pedidos[1].Retrasado());
  const auto linea = [this](const QString& inicio) {
    for (const QString& l : ventana_->FormInfo()->findChild<QPlainTextEdit*>()->toPlainText().split('\n'))
      if (l.trimmed().startsWith(inicio)) return l.section(QLatin1Char('\t'), 1).trimmed();
    return QString();
  };
  QCOMPARE(linea(QStringLiteral("Pedidos retrasados:")), QStringLiteral("1"));
  QCOMPARE(linea(QStringLiteral("Pedidos finalizados a tiempo:")), QStringLiteral("1"));

  barra_->Accion(QStringLiteral("TBPorPedido"))->trigger();
  grafico_->replot(QCustomPlot::rpImmediateRefresh);
  auto* panel = ventana_->PaginaDeGantt()->Grafico();
  const auto texto = [panel](const char* nombre) { return panel->findChild<QLabel*>(QLatin1String(nombre))->text(); };
  Mueve(grafico_, Pixel(A(8, 33), 2));  // B on M2, its last phase
  QCOMPARE(texto("CodPedido"), QStringLiteral("2"));
  QCOMPARE(texto("CodFase"), QStringLiteral("2"));
  QCOMPARE(texto("LEntrega"), Formato().TextoFechaHora(A(8, 20)));
  QCOMPARE(texto("LRetraso"), QStringLiteral("Retraso: 0 h 15 min"));
  Mueve(grafico_, Pixel(A(8, 5), 1));  // A on M1, its first phase
  QCOMPARE(texto("CodFase"), QStringLiteral("1"));
  QCOMPARE(texto("LRetraso"), QStringLiteral("A tiempo, margen 0 h 35 min"));
}

QTEST_MAIN(TestPaginaGantt)
#include "tst_paginagantt.moc"
