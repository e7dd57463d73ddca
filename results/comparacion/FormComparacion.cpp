// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/comparacion/FormComparacion.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

#include "results/comparacion/DelegadoComparacion.h"
#include "results/comparacion/GraficoComparacion.h"
#include "results/comparacion/ModeloComparacion.h"
#include "results/comparacion/OrdenComparacion.h"

namespace vorsel {

// Builds and drives the non-modal comparison window. The rules sit in ModeloComparacion, which the
// OrdenComparacion proxy sorts for the table; the chart is always refilled from that proxy, so its
// bars follow the table's order. The measure combo, a click on a measure header and moving to a
// measure cell all choose the chart's measure. The current row is mapped back to the source model
// to find the chosen rule. The calculate and export commands only emit signals for the window's
// owner to carry out. Establecer loads a run and clears the outdated mark; PonerDesactualizada
// sets it again.
FormComparacion::FormComparacion(DialogosCompartidos& dialogos, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormComparacion"));
  setWindowTitle(tr("Comparación de reglas"));
  setModal(false);
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setSizeGripEnabled(true);

  // Model, then proxy over it: the table gets the proxy, so its row numbers must be mapped back
  // before they index the model.
  modelo_ = new ModeloComparacion(this);
  orden_ = new OrdenComparacion(this);
  orden_->setSourceModel(modelo_);

  aviso_ = new QLabel(tr("El problema ha cambiado desde este cálculo"), this);
  aviso_->setObjectName(QStringLiteral("AvisoDesactualizada"));
  aviso_->setStyleSheet(QStringLiteral(
      "QLabel { background: #fff4c2; color: #5c4400; border: 1px solid #e0c060; padding: 4px; }"));
  aviso_->setToolTip(tr("Las cifras son las del problema tal como era al calcular todas las reglas. "
                        "Vuelva a calcular todas las reglas para ver las del problema actual."));
  aviso_->hide();
  mejorMakespan_ = new QLabel(this);
  mejorMakespan_->setObjectName(QStringLiteral("MejorMakespan"));
  mejorMakespan_->hide();

  tabla_ = new QTableView(this);
  tabla_->setObjectName(QStringLiteral("TablaComparacion"));
  tabla_->setModel(orden_);
  // The delegate reads the Puesto and Mejor roles that ModeloComparacion gives each measure cell.
  tabla_->setItemDelegate(new DelegadoComparacion(tabla_));
  tabla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tabla_->setSelectionBehavior(QAbstractItemView::SelectItems);
  // One cell at a time: its row gives the rule and its column gives the chart's measure.
  tabla_->setSelectionMode(QAbstractItemView::SingleSelection);
  tabla_->verticalHeader()->hide();
  tabla_->setWordWrap(false);
  QHeaderView* cabecera = tabla_->horizontalHeader();
  cabecera->setDefaultAlignment(Qt::AlignCenter);
  cabecera->setSectionsClickable(true);
  cabecera->setSortIndicatorShown(true);
  // No order at first: the rules stand as the run took them.
  cabecera->setSortIndicator(-1, Qt::AscendingOrder);
  // The sort indicator is set to -1 first, so turning sorting on here leaves the rows in source
  // order.
  tabla_->setSortingEnabled(true);
  tabla_->setContextMenuPolicy(Qt::CustomContextMenu);
  tabla_->setStatusTip(tr("Doble clic en una fila: calcular con esa regla. "
                          "Clic en una cabecera: ordenar por esa medida."));

  menu_ = new QMenu(tabla_);
  menu_->setObjectName(QStringLiteral("PopupMenuComparacion"));
  calcularMenu_ = menu_->addAction(tr("Calcular con esta regla"));
  calcularMenu_->setObjectName(QStringLiteral("CalcularConEstaRegla1"));
  menu_->addSeparator();
  exportar_ = menu_->addAction(tr("Exportar a texto"));
  exportar_->setObjectName(QStringLiteral("ExportarComparacion1"));

  calcular_ = new QPushButton(tr("Calcular con esta regla"), this);
  calcular_->setObjectName(QStringLiteral("BotonCalcularRegla"));
  calcular_->setToolTip(tr("Da la regla de la fila elegida a todas las máquinas y calcula, "
                           "como «Calcular»."));
  // Without this, Enter in the dialog could press the button while it has focus and start a
  // calculation.
  calcular_->setAutoDefault(false);
  auto* pista = new QLabel(tr("Doble clic en una fila: calcular con esa regla."), this);
  pista->setObjectName(QStringLiteral("PistaComparacion"));
  // Disabled only to grey the hint text.
  pista->setEnabled(false);

  auto* izquierda = new QWidget(this);
  auto* capaIzquierda = new QVBoxLayout(izquierda);
  capaIzquierda->setContentsMargins(0, 0, 0, 0);
  capaIzquierda->addWidget(tabla_, 1);
  auto* botones = new QHBoxLayout;
  botones->addWidget(pista, 1);
  botones->addWidget(calcular_);
  capaIzquierda->addLayout(botones);

  medida_ = new QComboBox(this);
  medida_->setObjectName(QStringLiteral("CBMedida"));
  // The items follow MedidaComparada's order, so a combo index is a measure index.
  for (int m = 0; m < kMedidasComparadas; ++m) medida_->addItem(DefinicionMedida::De(m).TituloConUnidad());
  auto* etiquetaMedida = new QLabel(tr("&Medida del gráfico:"), this);
  etiquetaMedida->setBuddy(medida_);
  grafico_ = new GraficoComparacion(dialogos, this);

  auto* derecha = new QWidget(this);
  auto* capaDerecha = new QVBoxLayout(derecha);
  capaDerecha->setContentsMargins(0, 0, 0, 0);
  auto* eleccion = new QHBoxLayout;
  eleccion->addWidget(etiquetaMedida);
  eleccion->addWidget(medida_, 1);
  capaDerecha->addLayout(eleccion);
  capaDerecha->addWidget(grafico_, 1);

  divisor_ = new QSplitter(Qt::Horizontal, this);
  divisor_->setObjectName(QStringLiteral("DivisorComparacion"));
  divisor_->addWidget(izquierda);
  divisor_->addWidget(derecha);
  divisor_->setChildrenCollapsible(false);
  divisor_->setStretchFactor(0, 3);
  // Extra width is shared 3:2 between table and chart; RepartirDivisor sets the actual sizes after
  // data arrives.
  divisor_->setStretchFactor(1, 2);

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(aviso_);
  capa->addWidget(mejorMakespan_);
  capa->addWidget(divisor_, 1);

  connect(tabla_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
    // Only a double click on a cell calculates; a click on empty space below the rows does
    // nothing.
    if (i.isValid()) CalcularActual();
  });
  connect(calcular_, &QPushButton::clicked, this, &FormComparacion::CalcularActual);
  connect(calcularMenu_, &QAction::triggered, this, &FormComparacion::CalcularActual);
  connect(exportar_, &QAction::triggered, this, &FormComparacion::exportarSolicitado);
  connect(tabla_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
    const QModelIndex i = tabla_->indexAt(punto);
    // A right click first moves the current cell to the clicked row, so the menu acts on that
    // rule.
    if (i.isValid()) tabla_->setCurrentIndex(i);
    // Recomputed on each request: a click outside the rows leaves no current rule, and an empty
    // table has nothing to export.
    calcularMenu_->setEnabled(ReglaActual().has_value());
    exportar_->setEnabled(modelo_->rowCount() > 0);
    menu_->popup(tabla_->viewport()->mapToGlobal(punto));
  });
  connect(tabla_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& actual) {
            ActualizaBoton();
            // MedidaDeColumna gives a negative value for the id and name columns, so those leave
            // the chart as it is.
            const int m = ModeloComparacion::MedidaDeColumna(actual.column());
            if (actual.isValid() && m >= 0) PonerMedidaGrafico(m);
          });
  connect(cabecera, &QHeaderView::sectionClicked, this, [this](int columna) {
    const int m = ModeloComparacion::MedidaDeColumna(columna);
    // A header click both sorts the table and shows the same measure in the chart.
    if (m >= 0) PonerMedidaGrafico(m);
  });
  connect(medida_, &QComboBox::currentIndexChanged, this, &FormComparacion::RellenaGrafico);
  // The chart follows the table's order and its highlight.
  connect(orden_, &QAbstractItemModel::layoutChanged, this, &FormComparacion::RellenaGrafico);
  // Both a re-sort and a reset change the row order the chart copies.
  connect(orden_, &QAbstractItemModel::modelReset, this, &FormComparacion::RellenaGrafico);

  // Room for the whole table and a chart beside it, within the screen.
  QSize tamano(1600, 780);
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect libre = pantalla->availableGeometry();
    // Example: an available area of 1366 × 728 gives 1366 × 655, since the height is capped at 90%
    // (728 × 90 / 100).
    tamano = tamano.boundedTo(QSize(libre.width(), libre.height() * 90 / 100));
  }
  resize(tamano);
  // No row is current yet, so the button starts disabled.
  ActualizaBoton();
}

FormComparacion::~FormComparacion() = default;

QString FormComparacion::Titulo(const Comparacion& c, const Formato& formato) {
  const QLocale& l = formato.Locale();
  // Date and time are formatted with the locale and formats of formato.
  const QString momento = l.toString(c.todas.momento.date(), formato.FormatoFecha()) + QLatin1Char(' ') +
                          l.toString(c.todas.momento.time(), formato.FormatoHora());
  return tr("Comparación de reglas — %1 — %2").arg(c.problema, momento);
}

void FormComparacion::Establecer(const Comparacion& comparacion, const Formato& formato) {
  // Kept whole so that DatosComparacion can return the shown run.
  comparacion_ = comparacion;
  setWindowTitle(Titulo(comparacion_, formato));
  // The model reset also clears the model's outdated flag; aviso_ is hidden below to match.
  modelo_->Establecer(comparacion_.todas.reglas, formato, comparacion_.mejorMakespan);
  mejorMakespan_->setVisible(comparacion_.mejorMakespan.has_value());
  if (comparacion_.mejorMakespan)
    mejorMakespan_->setText(tr("Mejor makespan conocido: %1 min. La descripción emergente de cada duración "
                               "dice a qué distancia queda de él.")
                                .arg(*comparacion_.mejorMakespan));
  aviso_->hide();
  // Columns are fitted before RepartirDivisor, which reads the header's total length.
  tabla_->resizeColumnsToContents();
  RepartirDivisor();
  RellenaGrafico();
  ActualizaBoton();
}

// Example with total 1500: a table 1000 wide gets 1000 and the chart 500. A table 1200 wide is cut
// to 1060, so the chart keeps 440. With total 800 the limit 360 is under half, so each side gets
// 400.
void FormComparacion::RepartirDivisor() {
  // The table as wide as its columns, as long as the chart keeps room for
  // sixteen bars with their names; the chart takes the rest.
  constexpr int kGraficoMinimo = 440;
  int columnas = tabla_->horizontalHeader()->length() + 2 * tabla_->frameWidth();
  // Its scroll bar only when the rows cannot all be seen (the window may
  // not be laid out yet: its height, less the header and the button row).
  const int alto = height() - tabla_->horizontalHeader()->sizeHint().height() - 3 * calcular_->sizeHint().height();
  if (tabla_->verticalHeader()->length() > alto) columnas += tabla_->verticalScrollBar()->sizeHint().width();
  // Before the window is laid out the splitter may still be small, so the window width less its
  // side margins is also taken.
  const int total = std::max(divisor_->width(), width() - 2 * layout()->contentsMargins().left());
  const int izquierda = std::max(total / 2, std::min(columnas, total - kGraficoMinimo));
  // The chart side never gets less than 1, even when the table takes the whole width.
  divisor_->setSizes({izquierda, std::max(1, total - izquierda)});
}

void FormComparacion::PonerDesactualizada(bool desactualizada) {
  // The model greys its text and the notice shows; both follow the same flag.
  modelo_->PonerDesactualizada(desactualizada);
  aviso_->setVisible(desactualizada);
}

bool FormComparacion::Desactualizada() const { return modelo_->Desactualizada(); }

void FormComparacion::PonerMedidaGrafico(int medida) {
  // Out-of-range measures are ignored, so the combo never moves to an invalid index.
  if (medida < 0 || medida >= kMedidasComparadas) return;
  // Changing the combo index refills the chart through currentIndexChanged; setting the index it
  // already has does nothing.
  medida_->setCurrentIndex(medida);
}

int FormComparacion::MedidaGrafico() const { return medida_->currentIndex(); }

std::optional<ReglaComparada> FormComparacion::ReglaActual() const {
  // The table's current index is a proxy index; mapping it gives the model row. An invalid current
  // index maps to an invalid index.
  const QModelIndex actual = orden_->mapToSource(tabla_->currentIndex());
  if (!actual.isValid()) return std::nullopt;
  return modelo_->Regla(actual.row());
}

void FormComparacion::CalcularActual() {
  // Nothing is emitted when no row is current.
  if (const auto regla = ReglaActual()) emit calcularRegla(*regla);
}

// The proxy is passed, not the model, so the bars come in the order the table shows.
void FormComparacion::RellenaGrafico() { grafico_->Rellena(orden_, medida_->currentIndex()); }

// Called on each change of the current cell, and after each load.
void FormComparacion::ActualizaBoton() { calcular_->setEnabled(ReglaActual().has_value()); }

}  // namespace vorsel
