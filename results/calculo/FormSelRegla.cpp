// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/FormSelRegla.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "db/ResultadoConsulta.h"
#include "db/LecturaTablas.h"

namespace vorsel {

namespace {
// Each item keeps its rule id under this role in column 0; the id is never shown.
constexpr int kRolId = Qt::UserRole;
}

FormSelRegla::FormSelRegla(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormSelRegla"));
  setWindowTitle(tr("Selección"));

  auto* etiqueta = new QLabel(tr("Seleccione la regla de secuenciación para todas las máquinas:"), this);
  etiqueta->setObjectName(QStringLiteral("Label1"));
  lista_ = new QTreeWidget(this);
  lista_->setObjectName(QStringLiteral("DBLookupListBox1"));
  // Column 0 holds the rule's name and column 1 its description.
  lista_->setColumnCount(2);
  lista_->setHeaderHidden(true);
  lista_->setRootIsDecorated(false);
  lista_->setUniformRowHeights(true);
  lista_->setAlternatingRowColors(true);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The name column fits its longest name, and the description takes the remaining width.
  lista_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  lista_->header()->setStretchLastSection(true);
  lista_->setMinimumSize(560, 330);
  etiqueta->setBuddy(lista_);

  auto* botones = new QDialogButtonBox(this);
  QPushButton* aceptar = botones->addButton(tr("&Aceptar"), QDialogButtonBox::AcceptRole);
  aceptar->setObjectName(QStringLiteral("BitBtn1"));
  aceptar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  QPushButton* cancelar = botones->addButton(tr("&Cancelar"), QDialogButtonBox::RejectRole);
  cancelar->setObjectName(QStringLiteral("BitBtn2"));
  cancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

  auto* capa = new QVBoxLayout(this);
  capa->addWidget(etiqueta);
  capa->addWidget(lista_, 1);
  capa->addWidget(botones);

  connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A double-click selects the item and accepts the dialog in one step.
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

bool FormSelRegla::Recargar(QString* error) {
  QList<ReglaSec> reglas;
  // When reading fails, the function returns before clear, so the list keeps its old rows and
  // selection.
  if (!LecturaTablas::LeerReglas(&reglas, error)) return false;
  // The selection is taken before clear, because clear deletes the items it refers to.
  const std::optional<ReglaElegida> anterior = Seleccion();
  lista_->clear();
  for (const ReglaSec& regla : reglas) {
    auto* item = new QTreeWidgetItem(lista_, {regla.nombre, regla.descripcion});
    item->setData(0, kRolId, regla.id);
    // The tooltip shows the full description when the column is too narrow for it.
    item->setToolTip(1, item->text(1));
  }
  // If the earlier rule is no longer among the rows, the list is left with no selection.
  if (anterior) Seleccionar(anterior->id);
  return true;
}

std::optional<ReglaElegida> FormSelRegla::Seleccion() const {
  const QList<QTreeWidgetItem*> elegidos = lista_->selectedItems();
  if (elegidos.isEmpty()) return std::nullopt;
  // The id comes from the hidden role and the name from the text of column 0. In single-selection
  // mode there is at most one selected item.
  return ReglaElegida{elegidos.first()->data(0, kRolId).toInt(), elegidos.first()->text(0)};
}

bool FormSelRegla::Seleccionar(int idReglaSec) {
  // The search is linear, and the first row with a matching id wins.
  for (int i = 0; i < lista_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = lista_->topLevelItem(i);
    if (item->data(0, kRolId).toInt() != idReglaSec) continue;
    // The item becomes both current and selected, so Seleccion finds it, and it is scrolled into
    // view.
    lista_->setCurrentItem(item);
    item->setSelected(true);
    lista_->scrollToItem(item);
    return true;
  }
  // When no row matches, the list and its selection are left unchanged.
  return false;
}

}  // namespace vorsel
