// SPDX-License-Identifier: GPL-3.0-or-later
// Cell editors of the data grids: a drop-down list for lookup columns and a
// line edit, limited to the column's length, for every other column. The
// typed text goes to the model as it is; the model converts it.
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
};

}  // namespace vorsel
