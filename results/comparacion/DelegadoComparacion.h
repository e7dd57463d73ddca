// SPDX-License-Identifier: GPL-3.0-or-later
// Draws each measure of the comparison table with its rank, small, at the
// left of the cell.
#pragma once

#include <QStyledItemDelegate>

namespace vorsel {

class DelegadoComparacion : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit DelegadoComparacion(QObject* parent = nullptr);

  /// The text of a rank: "1.º".
  static QString TextoPuesto(int puesto);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  static QFont FuentePuesto(const QFont& base);
};

}  // namespace vorsel
