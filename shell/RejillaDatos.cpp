// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RejillaDatos.h"

#include <QAbstractProxyModel>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include "modelos/ColumnaModelo.h"
#include "modelos/ModeloConsultaPaginada.h"
#include "modelos/ModeloResultado.h"
#include "modelos/ModeloTabla.h"
#include "shell/DelegadoRejilla.h"

namespace vorsel {

namespace {

/// Preferred widths of the columns, from the column definitions.
QList<ColumnaModelo> ColumnasDe(QAbstractItemModel* modelo) {
  // Proxies are unwrapped recursively down to their source, so a proxy over a ModeloTabla yields
  // the table's columns. Any other model gives an empty list, and the columns keep their default
  // widths.
  if (auto* proxy = qobject_cast<QAbstractProxyModel*>(modelo)) return ColumnasDe(proxy->sourceModel());
  if (auto* t = qobject_cast<ModeloTabla*>(modelo)) return t->Columnas();
  if (auto* p = qobject_cast<ModeloConsultaPaginada*>(modelo)) return p->Columnas();
  if (auto* r = qobject_cast<ModeloResultado*>(modelo)) return r->Columnas();
  return {};
}

}  // namespace

// Keys that the delegate hands back are replayed as key events on the grid itself, so they reach
// the same handling as keys pressed outside an editor. The export menu is always built but opens
// only after PermitirExportar.
RejillaDatos::RejillaDatos(const QString& nombre, QWidget* parent) : QTableView(parent) {
  setObjectName(nombre);
  auto* delegado = new DelegadoRejilla(this);
  setItemDelegate(delegado);
  connect(delegado, &DelegadoRejilla::teclaParaLaRejilla, this,
          [this](int tecla, Qt::KeyboardModifiers modificadores) {
            QKeyEvent evento(QEvent::KeyPress, tecla, modificadores);
            keyPressEvent(&evento);
          });
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setAlternatingRowColors(false);
  setWordWrap(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumWidth(18);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  menuExportar_ = new QMenu(this);
  QAction* exportar = menuExportar_->addAction(tr("&Exportar a texto"));
  exportar->setObjectName(QStringLiteral("Exportaratexto1"));
  connect(exportar, &QAction::triggered, this, &RejillaDatos::exportarSolicitado);
}

void RejillaDatos::setModel(QAbstractItemModel* modelo) {
  // The old model's signals are cut so that its resets no longer move this grid.
  if (QAbstractItemModel* anterior = model()) disconnect(anterior, nullptr, this, nullptr);
  QTableView::setModel(modelo);
  if (!modelo) return;
  // Only a direct ModeloTabla is editable. Any other model, a proxy included, gets no edit
  // triggers.
  const bool soloLectura = !Tabla();
  if (soloLectura) setEditTriggers(QAbstractItemView::NoEditTriggers);
  const QList<ColumnaModelo> columnas = ColumnasDe(modelo);
  // The first matching rule wins: an explicit width, then long text (100 characters or more) at
  // 260, then date-time at 150, then lookup columns at 140. For example, a 50-character text
  // column with no width keeps the default.
  for (int c = 0; c < columnas.size(); ++c) {
    if (columnas[c].ancho > 0) setColumnWidth(c, columnas[c].ancho);
    else if (columnas[c].tipo == TipoColumna::Texto && columnas[c].longitud >= 100) setColumnWidth(c, 260);
    else if (columnas[c].tipo == TipoColumna::FechaHora) setColumnWidth(c, 150);
    else if (columnas[c].EsBusqueda()) setColumnWidth(c, 140);
  }
  connect(modelo, &QAbstractItemModel::modelReset, this, &RejillaDatos::AlReiniciar);
  // The grid starts on the first row of the new model.
  AlReiniciar();
}

ModeloTabla* RejillaDatos::Tabla() const { return qobject_cast<ModeloTabla*>(model()); }

// Without a current cell this returns the first visible column, or 0. For example, with columns 0
// and 1 hidden it returns 2.
int RejillaDatos::ColumnaActual() const {
  const QModelIndex actual = currentIndex();
  if (actual.isValid()) return actual.column();
  for (int c = 0; model() && c < model()->columnCount(); ++c)
    if (!isColumnHidden(c)) return c;
  return 0;
}

// The grid moves to the first row, keeping its column, and does nothing on an empty model.
void RejillaDatos::AlReiniciar() {
  // A dataset read again is positioned on its first row.
  if (model() && model()->rowCount() > 0)
    setCurrentIndex(model()->index(0, ColumnaActual()));
}

// On an empty model nothing happens, which is why IrAlUltimo never reaches row -1.
void RejillaDatos::IrAFila(int fila) {
  if (!model() || model()->rowCount() == 0) return;
  const QModelIndex destino = model()->index(fila, ColumnaActual());
  setCurrentIndex(destino);
  scrollTo(destino);
}

void RejillaDatos::IrAlPrimero() { IrAFila(0); }

void RejillaDatos::IrAlUltimo() {
  if (model()) IrAFila(model()->rowCount() - 1);
}

// Only visible editors are committed and closed, so one that is already closing is not committed
// twice.
void RejillaDatos::TerminarEdicion() {
  if (state() != QAbstractItemView::EditingState) return;
  // The editors are the viewport's own children; one being closed is
  // already hidden.
  for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (editor->isHidden()) continue;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

// The check runs only when the cursor leaves the pending row for another row. The return after a
// failed store is deferred with a zero-delay timer, out of this handler, and volviendo_ keeps that
// return from checking again.
void RejillaDatos::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  ModeloTabla* tabla = Tabla();
  if (!tabla || volviendo_ || !previous.isValid() || current.row() == previous.row()) return;
  if (tabla->FilaPendiente() != previous.row()) return;
  QString error;
  if (tabla->GuardarFila(&error)) return;
  // The row cannot be stored: the cursor goes back to it, as it may not
  // leave a row that holds a text that does not convert.
  const QPersistentModelIndex volver(previous);
  QTimer::singleShot(0, this, [this, volver, error] {
    if (volver.isValid()) {
      volviendo_ = true;
      setCurrentIndex(volver);
      volviendo_ = false;
    }
    emit errorDatos(error);
  });
}

// After a successful append the cursor goes to the new last row. A failure only emits the reason.
void RejillaDatos::AnadirFila() {
  ModeloTabla* tabla = Tabla();
  if (!tabla) return;
  QString error;
  if (!tabla->AnadirFila(&error)) {
    emit errorDatos(error);
    return;
  }
  IrAFila(tabla->rowCount() - 1);
}

// Special keys apply only to an editable grid that is not editing a cell. The keypad flag is
// stripped, so keypad Delete with Ctrl also counts. Down on the last row appends a row: with 5
// rows and row 4 current, Down adds row 5.
void RejillaDatos::keyPressEvent(QKeyEvent* evento) {
  ModeloTabla* tabla = Tabla();
  if (tabla && state() != QAbstractItemView::EditingState) {
    const QModelIndex actual = currentIndex();
    const int fila = actual.isValid() ? actual.row() : -1;
    const Qt::KeyboardModifiers modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if (evento->key() == Qt::Key_Delete && modificadores == Qt::ControlModifier) {
      emit borrarSolicitado();
      evento->accept();
      return;
    }
    const bool abrirLista = (evento->key() == Qt::Key_F4 && modificadores == Qt::NoModifier) ||
                            (evento->key() == Qt::Key_Down && modificadores == Qt::AltModifier);
    if (abrirLista && actual.data(Rol(RolModelo::Opciones)).isValid()) {
      // The list editor opens and takes the key, which drops its list down.
      if (edit(actual, QAbstractItemView::AnyKeyPressed, evento)) evento->accept();
      return;
    }
    switch (evento->key()) {
      case Qt::Key_Escape:
        if (tabla->FilaPendiente() >= 0) {
          tabla->CancelarFila();
          evento->accept();
          return;
        }
        break;
      case Qt::Key_Insert:
        AnadirFila();
        evento->accept();
        return;
      case Qt::Key_Down:
        if (fila == tabla->rowCount() - 1 && modificadores == Qt::NoModifier) {
          AnadirFila();
          evento->accept();
          return;
        }
        break;
      default:
        break;
    }
  }
  QTableView::keyPressEvent(evento);
}

// Only an editable grid appends a row on a double click away from any cell. Elsewhere the normal
// double click starts editing.
void RejillaDatos::mouseDoubleClickEvent(QMouseEvent* evento) {
  // A double click below the last row appends one, as in an empty grid.
  if (Tabla() && !indexAt(evento->pos()).isValid()) {
    AnadirFila();
    return;
  }
  QTableView::mouseDoubleClickEvent(evento);
}

// Turns on the context menu and gives it the caller's name. Only the queries' menu renames its
// item.
void RejillaDatos::PermitirExportar(const QString& nombreMenu) {
  exportable_ = true;
  menuExportar_->setObjectName(nombreMenu);
  // The item of the queries' menu has a name of its own.
  if (nombreMenu == QLatin1String("PopupMenuQuery"))
    menuExportar_->actions().constFirst()->setObjectName(QStringLiteral("MenuItem1"));
}

// A grid without export swallows the right click and shows no menu.
void RejillaDatos::contextMenuEvent(QContextMenuEvent* evento) {
  if (!exportable_) return;
  menuExportar_->exec(evento->globalPos());
}

}  // namespace vorsel
