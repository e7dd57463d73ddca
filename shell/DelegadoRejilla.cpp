// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DelegadoRejilla.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include "modelos/ColumnaModelo.h"

namespace vorsel {

DelegadoRejilla::DelegadoRejilla(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* DelegadoRejilla::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                       const QModelIndex& index) const {
  // A valid Opciones value makes the editor a combo box. Each option is a two-item list of caption
  // and key; a missing item reads as an empty QVariant.
  const QVariant opciones = index.data(Rol(RolModelo::Opciones));
  if (opciones.isValid()) {
    auto* lista = new QComboBox(parent);
    lista->setObjectName(QStringLiteral("ListaBusqueda"));
    for (const QVariant& o : opciones.toList()) {
      const QVariantList par = o.toList();
      lista->addItem(par.value(0).toString(), par.value(1));
    }
    return lista;
  }
  auto* linea = new QLineEdit(parent);
  linea->setFrame(false);
  // A missing or non-positive Longitud (toInt gives 0 for an invalid value) leaves the line edit
  // with no length limit.
  const int longitud = index.data(Rol(RolModelo::Longitud)).toInt();
  if (longitud > 0) linea->setMaxLength(longitud);
  return linea;
}

void DelegadoRejilla::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* lista = qobject_cast<QComboBox*>(editor)) {
    const QVariant clave = index.data(Qt::EditRole);
    // The key is looked up first. A null or unknown key falls back to matching the displayed text.
    // If neither matches, the index is -1 and no row is selected.
    int i = clave.isNull() ? -1 : lista->findData(clave);
    if (i < 0) i = lista->findText(index.data(Qt::DisplayRole).toString());
    lista->setCurrentIndex(i);
    return;
  }
  if (auto* linea = qobject_cast<QLineEdit*>(editor)) {
    linea->setText(index.data(Qt::EditRole).toString());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void DelegadoRejilla::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
  if (auto* lista = qobject_cast<QComboBox*>(editor)) {
    // With no row selected, or the same key as before, nothing is written, so the model is not
    // touched.
    if (lista->currentIndex() < 0) return;
    // Nothing changes when the same row was left chosen.
    if (lista->currentData() == index.data(Qt::EditRole)) return;
    model->setData(index, lista->currentData(), Qt::EditRole);
    return;
  }
  if (auto* linea = qobject_cast<QLineEdit*>(editor)) {
    // An editor closed without a change does not put the row in edit.
    if (!linea->isModified()) return;
    // The text goes to the model exactly as typed; the model does the conversion.
    model->setData(index, linea->text(), Qt::EditRole);
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

bool DelegadoRejilla::eventFilter(QObject* objeto, QEvent* evento) {
  auto* editor = qobject_cast<QWidget*>(objeto);
  // Only key presses are handled here. Everything else, including Tab, Enter and Escape, goes to
  // the base filter.
  if (!editor || evento->type() != QEvent::KeyPress) return QStyledItemDelegate::eventFilter(objeto, evento);
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  // The keypad flag is dropped so that the arrow keys on the numeric pad count as plain Down and
  // Up.
  const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
  const bool flecha = (tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_Up) &&
                      modificadores == Qt::NoModifier;
  const bool borrar = tecla->key() == Qt::Key_Delete && modificadores == Qt::ControlModifier;
  // An open list keeps its arrows for choosing.
  auto* lista = qobject_cast<QComboBox*>(editor);
  // Any other key, and any arrow pressed while a list is open, is handled the usual way.
  if (!(flecha || borrar) || (lista && lista->view()->isVisible()))
    return QStyledItemDelegate::eventFilter(objeto, evento);
  // The row is about to be stored when the cursor moves off it; a row about
  // to be deleted needs nothing of what was typed.
  if (flecha) emit commitData(editor);
  // NoHint keeps the view from moving on its own; the grid moves itself once it receives
  // teclaParaLaRejilla. For Ctrl+Delete, nothing typed is saved.
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  emit teclaParaLaRejilla(tecla->key(), tecla->modifiers());
  // Returning true consumes the key, so the editor does not also act on it.
  return true;
}

}  // namespace vorsel
