// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelos/ColumnaModelo.h"

#include "base/ColorTabla.h"
#include "base/Formato.h"
#include "modelos/ConversionCelda.h"

namespace vorsel {

namespace {

// Integer, autoincrement and real columns are right-aligned by Dato, unless they are lookups.
bool EsNumerica(TipoColumna tipo) {
  return tipo == TipoColumna::Entero || tipo == TipoColumna::Autoinc || tipo == TipoColumna::Real;
}

}  // namespace

// Only name, type, length and the read-only flag come from the schema. Title, tint, width, swatch
// and lookup keep their defaults, so Titulo() falls back to the field name.
ColumnaModelo ColumnaModelo::DeCampo(const ColumnaTabla& campo) {
  ColumnaModelo c;
  c.nombre = campo.nombre;
  c.tipo = campo.tipo;
  c.longitud = campo.longitud;
  // Keys the database assigns are never typed in.
  c.soloLectura = campo.tipo == TipoColumna::Autoinc;
  return c;
}

QVariant ColumnaModelo::Dato(const QVariant& valor, int rol, const Formato& formato,
                             const QString& mostrado) const {
  switch (rol) {
    case Qt::DisplayRole:
      // A lookup always shows the given text, even when that text is null, because its value is a
      // key and not what the user reads.
      if (!mostrado.isNull() || EsBusqueda()) return mostrado;
      return ConversionCelda::Texto(valor, tipo, formato);
    case Qt::EditRole:
      // Editing a lookup starts from its key, so an editor can select the matching entry among the
      // choices.
      if (EsBusqueda()) return valor;
      if (!mostrado.isNull()) return mostrado;
      return ConversionCelda::Texto(valor, tipo, formato);
    case Qt::BackgroundRole:
      return tinte.isValid() ? QVariant(tinte) : QVariant();
    case Qt::TextAlignmentRole:
      if (EsNumerica(tipo) && !EsBusqueda())
        return QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
      return {};
    case Qt::DecorationRole:
      // Null cells draw no swatch. The stored integer is turned into an RGB colour by
      // RgbDeColorTabla.
      if (muestraColor && valor.isValid() && !valor.isNull()) return QColor::fromRgb(RgbDeColorTabla(static_cast<quint32>(valor.toLongLong())));
      return {};
    default:
      break;
  }
  // The custom roles are checked after the switch. Valor returns the program value unchanged and
  // Longitud returns the column's limit. Other roles, such as Opciones, are invalid here.
  if (rol == Rol(RolModelo::Valor)) return valor;
  if (rol == Rol(RolModelo::Longitud)) return longitud;
  return {};
}

}  // namespace vorsel
