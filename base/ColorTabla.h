// SPDX-License-Identifier: GPL-3.0-or-later
// Colours as the shop tables store them.
#pragma once

#include <QtGlobal>

namespace vorsel {

/// A colour in a table is an int 0x00BBGGRR: red in the low byte, then green,
/// then blue; 0 is black. A QColor takes and gives 0xAARRGGBB
/// (QColor::fromRgb, QColor::rgb); these two convert between the forms. The
/// high byte of a stored value is ignored, and every colour read is opaque.
constexpr quint32 RgbDeColorTabla(quint32 colorTabla) {
  return 0xFF000000u | ((colorTabla & 0xFFu) << 16) | (colorTabla & 0xFF00u) |
         ((colorTabla >> 16) & 0xFFu);
}

constexpr qint32 ColorTablaDeRgb(quint32 rgb) {
  return static_cast<qint32>(((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16));
}

}  // namespace vorsel
