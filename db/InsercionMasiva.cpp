// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/InsercionMasiva.h"

namespace vorsel {

// n = 2 and filas = 3 give "INSERT INTO T (a, b) VALUES (?, ?), (?, ?), (?, ?)"; the row text is
// built once and repeated.
std::string TextoInsercion(const char* tabla, const char* columnas, int n, std::size_t filas) {
  std::string fila = "(";
  for (int i = 0; i < n; ++i) fila += i == 0 ? "?" : ", ?";
  fila += ")";
  std::string sql = std::string("INSERT INTO ") + tabla + " (" + columnas + ") VALUES ";
  for (std::size_t i = 0; i < filas; ++i) sql += (i == 0 ? "" : ", ") + fila;
  return sql;
}

}  // namespace vorsel
