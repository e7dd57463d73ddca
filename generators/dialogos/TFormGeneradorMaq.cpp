// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/dialogos/TFormGeneradorMaq.h"

#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "generators/LimitesGenerador.h"

namespace vorsel {

// The rule list has two columns, name and description, and keeps each rule's id under Qt::UserRole
// in column 0, where Parametros reads it back.
TFormGeneradorMaq::TFormGeneradorMaq(const QList<ReglaSecInicial>& reglas, QWidget* parent)
    : DialogoGenerador(tr("Generar máquinas"), parent) {
  RxSpinEdit1 = SpinEntero(QStringLiteral("RxSpinEdit1"), 0);
  auto* etiqueta = new QLabel(tr("Nº de máquinas a añadir:"));
  etiqueta->setBuddy(RxSpinEdit1);

  DBLookupListBox1 = new QTreeWidget;
  DBLookupListBox1->setObjectName(QStringLiteral("DBLookupListBox1"));
  DBLookupListBox1->setColumnCount(2);
  DBLookupListBox1->setHeaderHidden(true);
  DBLookupListBox1->setRootIsDecorated(false);
  DBLookupListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (const auto& r : reglas) {
    auto* fila = new QTreeWidgetItem(DBLookupListBox1, {r.nombre, r.descripcion});
    fila->setData(0, Qt::UserRole, r.id);
    // The tooltip shows the full description, which a narrow column may cut off.
    fila->setToolTip(1, r.descripcion);
  }
  DBLookupListBox1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  // No row is current or selected at first, so the user has to pick a rule before machines can be
  // added.
  DBLookupListBox1->setCurrentItem(nullptr);
  DBLookupListBox1->clearSelection();
  DBLookupListBox1->setMinimumWidth(480);

  auto* capa = new QVBoxLayout(this);
  auto* fila = new QHBoxLayout;
  fila->addWidget(etiqueta);
  fila->addWidget(RxSpinEdit1);
  fila->addStretch();
  capa->addLayout(fila);
  capa->addWidget(DBLookupListBox1);
  capa->addWidget(CrearBotones(tr("&Aceptar")));
}

ParametrosMaquinas TFormGeneradorMaq::Parametros() const {
  ParametrosMaquinas p;
  p.numero = RxSpinEdit1->value();
  const auto elegidas = DBLookupListBox1->selectedItems();
  // Single selection leaves at most one chosen item. With no selection the id is 0, and accept
  // reads that as no rule.
  p.idReglaSec = elegidas.isEmpty() ? 0 : elegidas.first()->data(0, Qt::UserRole).toInt();
  return p;
}

// The count is checked against the generator's limits first. The missing rule is reported only
// when the count is above zero, so confirming 0 machines with no rule closes the window.
void TFormGeneradorMaq::accept() {
  const ParametrosMaquinas p = Parametros();
  const QString demasiadas =
      LimitesGenerador::Comprobar(tr("Nº de máquinas a añadir"), p.numero, tr("máquinas"));
  if (!demasiadas.isEmpty()) {
    MostrarError(demasiadas, RxSpinEdit1);
    return;
  }
  if (p.numero > 0 && p.idReglaSec == 0) {
    MostrarError(tr("Elija en la lista la regla de secuenciación de las máquinas nuevas: una máquina "
                    "sin regla no empieza nunca ninguna operación."),
                 DBLookupListBox1);
    return;
  }
  DialogoGenerador::accept();
}

}  // namespace vorsel
