// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/comparacion/DelegadoComparacion.h"

#include <QFontMetrics>
#include <QPainter>

#include "results/comparacion/ModeloComparacion.h"

namespace vorsel {

namespace {

// Draws a comparison cell as the base delegate does, then writes the cell's rank over it, in a
// smaller font, against the left edge and inset by kMargen pixels. The value keeps the right
// alignment the model gives it. sizeHint widens the cell by the same rank text, so paint and
// sizeHint must use the same font and margins.
constexpr int kMargen = 4;

}  // namespace

DelegadoComparacion::DelegadoComparacion(QObject* parent) : QStyledItemDelegate(parent) {}

QString DelegadoComparacion::TextoPuesto(int puesto) { return tr("%1.º").arg(puesto); }

QFont DelegadoComparacion::FuentePuesto(const QFont& base) {
  QFont f = base;
  f.setBold(false);
  // The rank font is eighty per cent of the cell font: 10 pt becomes 8 pt.
  f.setPointSizeF(base.pointSizeF() * 0.8);
  return f;
}

void DelegadoComparacion::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QVariant puesto = index.data(static_cast<int>(ModeloComparacion::Rol::Puesto));
  // The id and name columns, and measures with no value, have no rank and get only the base
  // painting.
  if (puesto.isNull()) return;
  painter->save();
  painter->setFont(FuentePuesto(option.font));
  const bool mejor = index.data(static_cast<int>(ModeloComparacion::Rol::Mejor)).toBool();
  QColor color = option.palette.color(QPalette::PlaceholderText);
  // Selection takes precedence over the best-rank colour, so the rank uses the highlighted-text
  // colour on a selected cell.
  if (option.state & QStyle::State_Selected) color = option.palette.color(QPalette::HighlightedText);
  else if (mejor) color = QColor(0, 110, 40);
  painter->setPen(color);
  painter->drawText(option.rect.adjusted(kMargen, 0, -kMargen, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    TextoPuesto(puesto.toInt()));
  painter->restore();
}

QSize DelegadoComparacion::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize s = QStyledItemDelegate::sizeHint(option, index);
  const QVariant puesto = index.data(static_cast<int>(ModeloComparacion::Rol::Puesto));
  if (puesto.isNull()) return s;
  // Room for the widest rank beside the value.
  const QFontMetrics fm(FuentePuesto(option.font));
  // Room for a two-digit rank, plus a margin on each side.
  s.rwidth() += fm.horizontalAdvance(TextoPuesto(99)) + 2 * kMargen;
  return s;
}

}  // namespace vorsel
