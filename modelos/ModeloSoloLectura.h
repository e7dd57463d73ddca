// SPDX-License-Identifier: GPL-3.0-or-later
// The same rows and columns as another model, read-only and tinted: a
// second grid on the same dataset that only selects rows.
#pragma once

#include <QColor>
#include <QIdentityProxyModel>

namespace vorsel {

class ModeloSoloLectura : public QIdentityProxyModel {
  Q_OBJECT

 public:
  explicit ModeloSoloLectura(const QColor& tinte, QObject* parent = nullptr);

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 private:
  QColor tinte_;
};

}  // namespace vorsel
