// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PaginaHojaRutaPorPieza.h"

#include <QItemSelectionModel>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include "modelos/ModeloSoloLectura.h"
#include "modelos/ModeloTabla.h"
#include "modelos/ModelosDatos.h"
#include "shell/PaginaRejilla.h"
#include "shell/RejillaDatos.h"

namespace vorsel {

namespace {
// The same column is both read from the selected part and used as the routing's filter column.
const QString kCodPieza = QStringLiteral("CodPieza");
}

// The upper grid shows the read-only parts model, while piezas_ is the editable table. The column
// to hide is looked up in piezas_, so both are taken to share their column order.
PaginaHojaRutaPorPieza::PaginaHojaRutaPorPieza(ModelosDatos& modelos, QWidget* parent)
    : QWidget(parent), piezas_(modelos.Piezas()), detalle_(modelos.HojaRutaSlv()) {
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  auto* divisor = new QSplitter(Qt::Vertical, this);
  superior_ = new PaginaRejilla(QStringLiteral("DBGrid4"), modelos.PiezasSoloLectura(),
                                {QStringLiteral("SpeedButton4"), QStringLiteral("SpeedButton3"), {}},
                                QString(), divisor);
  superior_->Rejilla()->setColumnHidden(piezas_->ColumnaDe(QStringLiteral("ColorGantt")), true);
  superior_->Rejilla()->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Only the lower grid is editable, so only it gets a delete button and the tables' export menu.
  inferior_ = new PaginaRejilla(QStringLiteral("DBGrid5"), detalle_,
                                {QStringLiteral("SpeedButton5"), QStringLiteral("SpeedButton6"),
                                 QStringLiteral("SpeedButton7")},
                                QStringLiteral("PopupMenuTablas"), divisor);
  divisor->addWidget(superior_);
  divisor->addWidget(inferior_);
  divisor->setStretchFactor(0, 1);
  divisor->setStretchFactor(1, 1);
  disposicion->addWidget(divisor);

  RejillaDatos* rejilla = superior_->Rejilla();
  // Moving to another part goes through AlCambiarPieza, which first tries to store the routing row
  // being edited. A reset or removed rows can change the part under the cursor, so the detail is
  // refreshed directly.
  connect(rejilla->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &PaginaHojaRutaPorPieza::AlCambiarPieza);
  connect(rejilla->model(), &QAbstractItemModel::modelReset, this,
          &PaginaHojaRutaPorPieza::ActualizarDetalle);
  connect(rejilla->model(), &QAbstractItemModel::rowsRemoved, this,
          &PaginaHojaRutaPorPieza::ActualizarDetalle);
  // The editable table is watched, not the read-only grid's model, so an edit to a part's code on
  // another page refilters the routing.
  connect(piezas_, &QAbstractItemModel::dataChanged, this, &PaginaHojaRutaPorPieza::AlCambiarDatos);
}

// If storing the pending routing row succeeds, the routing follows the new part. Otherwise the
// cursor is sent back on a zero-delay timer, after this slot returns. volviendo_ makes that return
// pass straight through this slot. If the old row has gone, the persistent index is invalid and
// only the error is shown.
void PaginaHojaRutaPorPieza::AlCambiarPieza(const QModelIndex& actual, const QModelIndex& anterior) {
  if (volviendo_) return;
  QString error;
  if (detalle_->GuardarFila(&error)) {
    ActualizarDetalle();
    return;
  }
  // The routing row in edit cannot be stored: the part stays selected.
  const QPersistentModelIndex volver(anterior);
  QTimer::singleShot(0, this, [this, volver, error] {
    if (volver.isValid()) {
      volviendo_ = true;
      superior_->Rejilla()->setCurrentIndex(volver);
      volviendo_ = false;
    }
    emit errorDatos(error);
  });
  Q_UNUSED(actual);
}

// The detail is refreshed only when the changed rows include the current one. For example, rows 3
// to 5 change: with row 4 current it refreshes, and with row 7 current nothing happens.
void PaginaHojaRutaPorPieza::AlCambiarDatos(const QModelIndex& desde, const QModelIndex& hasta) {
  const int fila = superior_->Rejilla()->currentIndex().row();
  if (fila >= desde.row() && fila <= hasta.row()) ActualizarDetalle();
}

// The method returns early when the routing is already open and already shows the right thing: the
// same empty state and, when not empty, the same filter value. Nullness is compared separately,
// because a null value and an empty code both turn into the same empty string.
void PaginaHojaRutaPorPieza::ActualizarDetalle() {
  const int fila = superior_->Rejilla()->currentIndex().row();
  const bool sinPieza = fila < 0 || fila >= piezas_->rowCount() || !piezas_->EstaAbierto();
  // A part appended and not yet stored has no code the routing can follow.
  const QVariant codigo = sinPieza ? QVariant() : piezas_->Valor(fila, kCodPieza);
  const bool nueva = !sinPieza && piezas_->FilaPendienteEsNueva() && piezas_->FilaPendiente() == fila;
  const bool vacio = sinPieza || nueva;
  if (detalle_->EstaAbierto() && detalle_->SinFilas() == vacio &&
      (vacio || (detalle_->ValorFiltro().isNull() == codigo.isNull() &&
                 detalle_->ValorFiltro().toString() == codigo.toString())))
    return;
  // The routing now shows another part: a row in edit there is stored, or
  // dropped with the reason said.
  QString error;
  // A routing row left in edit must be stored or cancelled before the filter changes under it.
  if (detalle_->FilaPendiente() >= 0 && !detalle_->GuardarFila(&error)) {
    detalle_->CancelarFila();
    emit errorDatos(error);
  }
  // With no part, or a part not yet stored, the routing is filtered so it shows no rows.
  if (vacio)
    detalle_->FiltrarSinFilas(kCodPieza);
  else
    detalle_->PonerFiltro(kCodPieza, codigo);
  // The new filter only takes effect when the routing is selected again.
  if (!detalle_->Seleccionar(&error)) emit errorDatos(error);
}

}  // namespace vorsel
