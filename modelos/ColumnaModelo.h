// SPDX-License-Identifier: GPL-3.0-or-later
// A column as a grid shows it: the stored field or lookup behind it, its
// title, whether it can be edited and its tint.
#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QString>
#include <QVariant>

#include "db/ColumnaTabla.h"
#include "db/FilasTabla.h"

namespace vorsel {

class Formato;

/// Custom data roles of the grid models.
enum class RolModelo {
  /// The program value of the cell (day count for a date, key for a lookup).
  Valor = Qt::UserRole,
  /// True when the cell holds a text that could not be converted.
  TextoNoValido,
  /// For lookup columns: the list of choices, a QVariantList of QVariantList
  /// pairs {shown text, key}.
  Opciones,
  /// Maximum number of characters of a text cell, 0 when there is none.
  Longitud,
};

inline constexpr int Rol(RolModelo r) { return static_cast<int>(r); }

struct ColumnaModelo {
  QString nombre;  ///< the field, or the name of the lookup column
  TipoColumna tipo = TipoColumna::Texto;
  QString titulo;  ///< header text; the name when empty
  bool soloLectura = false;
  QColor tinte;    ///< background; invalid for the grid's default
  int ancho = 0;   ///< preferred width in pixels, 0 for the grid's default
  int longitud = 0;  ///< maximum characters of a text field, 0 when free
  bool muestraColor = false;  ///< an int 0x00BBGGRR also drawn as a swatch
  /// A lookup column shows a value of another table and, when edited,
  /// stores the key of the chosen row in a field of its own table.
  BusquedaColumna busqueda;

  bool EsBusqueda() const { return !busqueda.campoLocal.isEmpty(); }
  QString Titulo() const { return titulo.isEmpty() ? nombre : titulo; }

  /// The data of a cell of this column for the display roles (display,
  /// edit, value, background, alignment, swatch, length); invalid for any
  /// other role. valor is the program value; shown replaces the display
  /// text when it is not null (lookups, texts that did not convert).
  QVariant Dato(const QVariant& valor, int rol, const Formato& formato,
                const QString& mostrado = QString()) const;

  /// A column for a stored field with the type and length of the schema.
  static ColumnaModelo DeCampo(const ColumnaTabla& campo);
};

/// An index of an existing cell of a flat model (invalid indexes, as views
/// pass them for the root, are not cells and are not reported).
inline bool EsCelda(const QModelIndex& i) {
  return i.isValid() && !i.parent().isValid() && i.row() < i.model()->rowCount() &&
         i.column() < i.model()->columnCount();
}

/// Tint of key and read-only columns.
inline QColor TinteClave() { return QColor(216, 236, 239); }
/// Tint of lookup columns.
inline QColor TinteBusqueda() { return QColor(255, 255, 225); }

}  // namespace vorsel
