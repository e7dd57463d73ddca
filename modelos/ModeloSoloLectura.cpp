// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ModeloSoloLectura.h"

namespace vorsel {

// Keeps one tint for every valid cell and takes all other data, rows and columns from the source
// model.
ModeloSoloLectura::ModeloSoloLectura(const QColor& tinte, QObject* parent)
    : QIdentityProxyModel(parent), tinte_(tinte) {}

QVariant ModeloSoloLectura::data(const QModelIndex& index, int role) const {
  // Any valid cell reports the tint as its background, whatever the source says; other roles and
  // invalid indexes come from the source unchanged.
  if (role == Qt::BackgroundRole && index.isValid()) return tinte_;
  return QIdentityProxyModel::data(index, role);
}

Qt::ItemFlags ModeloSoloLectura::flags(const QModelIndex& index) const {
  // Keeps the source's flags but strips editing, so no view opens an editor on this grid.
  return QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
}

bool ModeloSoloLectura::setData(const QModelIndex& /*index*/, const QVariant& /*value*/,
                                int /*role*/) {
  // Every write is refused, even when a caller skips the flags.
  return false;
}

}  // namespace vorsel
