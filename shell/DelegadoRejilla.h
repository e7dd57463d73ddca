// SPDX-License-Identifier: GPL-3.0-or-later
// Cell editors of the data grids: a drop-down list for lookup columns and a
// line edit, limited to the column's length, for every other column. The
// typed text goes to the model as it is; the model converts it. Keys that
// leave the cell (Down, Up, Ctrl+Delete) close the editor and go on to the
// grid; a closed list does not change its choice with Down or Up, and opens
// with Alt+Down or F4.
#pragma once

#include <QStyledItemDelegate>

namespace vorsel {

class DelegadoRejilla : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit DelegadoRejilla(QObject* parent = nullptr);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 signals:
  /// A key that leaves the cell was pressed in an editor. The editor is
  /// closed (for Down and Up its text or choice went to the model first);
  /// the grid is to handle the key as though no editor had been open.
  void teclaParaLaRejilla(int tecla, Qt::KeyboardModifiers modificadores);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
};

}  // namespace vorsel
