// SPDX-License-Identifier: GPL-3.0-or-later
// Appending many rows to one table through the SQLite handle: one prepared
// statement that inserts a block of rows at a time, bound straight from the
// caller's arrays.
#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <string>

#include "db/SentenciaSqlite.h"

namespace vorsel {

/// Rows per INSERT: a table with an autoincrement key updates its counter
/// once per statement, and every statement costs a virtual machine start, so
/// a block of rows pays those once; 64 rows of 8 values stay far below
/// SQLite's limit of bound parameters.
inline constexpr std::size_t kFilasPorInsercion = 64;

/// "INSERT INTO tabla (columnas) VALUES (?, ...), (?, ...)" for filas rows
/// of n values each.
std::string TextoInsercion(const char* tabla, const char* columnas, int n, std::size_t filas);

/// Appends `filas` rows to `tabla` in order, inside the caller's transaction.
/// enlazar(sentencia, primerParametro, fila) binds the n values of row `fila`
/// from parameter primerParametro on. False with SQLite's message (prefixed
/// with the table's name) on the first failure.
template <typename Enlazar>
bool InsertarFilas(sqlite3* h, const char* tabla, const char* columnas, int n, std::size_t filas,
                   Enlazar enlazar, QString* error) {
  const auto falla = [&](const SentenciaSqlite& s) {
    if (error) *error = QStringLiteral("%1: %2").arg(QLatin1String(tabla), s.Error());
    return false;
  };
  const std::size_t enBloques = filas - filas % kFilasPorInsercion;
  if (enBloques > 0) {
    SentenciaSqlite bloque(h, TextoInsercion(tabla, columnas, n, kFilasPorInsercion).c_str());
    if (!bloque.Valida()) return falla(bloque);
    for (std::size_t desde = 0; desde < enBloques; desde += kFilasPorInsercion) {
      for (std::size_t k = 0; k < kFilasPorInsercion; ++k)
        enlazar(bloque, static_cast<int>(k) * n + 1, desde + k);
      if (!bloque.Ejecutar()) return falla(bloque);
    }
  }
  if (enBloques < filas) {
    SentenciaSqlite resto(h, TextoInsercion(tabla, columnas, n, filas - enBloques).c_str());
    if (!resto.Valida()) return falla(resto);
    for (std::size_t k = 0; k < filas - enBloques; ++k) enlazar(resto, static_cast<int>(k) * n + 1, enBloques + k);
    if (!resto.Ejecutar()) return falla(resto);
  }
  return true;
}

}  // namespace vorsel
