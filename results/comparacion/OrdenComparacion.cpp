// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/comparacion/OrdenComparacion.h"

#include "results/comparacion/ModeloComparacion.h"

namespace vorsel {

OrdenComparacion::OrdenComparacion(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(static_cast<int>(ModeloComparacion::Rol::Valor));
}

bool OrdenComparacion::lessThan(const QModelIndex& izquierda, const QModelIndex& derecha) const {
  const QVariant a = izquierda.data(sortRole());
  const QVariant b = derecha.data(sortRole());
  // A missing value goes after every value: "greater" when ascending,
  // "smaller" when descending, since the proxy reverses the comparison.
  if (a.isNull() || b.isNull()) {
    if (a.isNull() == b.isNull()) return false;
    return a.isNull() == (sortOrder() == Qt::DescendingOrder);
  }
  if (a.typeId() == QMetaType::QString) return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
  return a.toDouble() < b.toDouble();
}

}  // namespace vorsel
