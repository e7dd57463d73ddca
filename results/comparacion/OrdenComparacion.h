// SPDX-License-Identifier: GPL-3.0-or-later
// The order of the comparison table: by the values themselves, with the rows
// that have no value at the bottom whichever way the column is sorted.
#pragma once

#include <QSortFilterProxyModel>

namespace vorsel {

class OrdenComparacion : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit OrdenComparacion(QObject* parent = nullptr);

 protected:
  bool lessThan(const QModelIndex& izquierda, const QModelIndex& derecha) const override;
};

}  // namespace vorsel
