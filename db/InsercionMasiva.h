// SPDX-License-Identifier: GPL-3.0-or-later
// Appending many rows to one table through the SQLite handle: one prepared
// statement that inserts a block of rows at a time, bound straight from the
// caller's arrays.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

#include "db/SentenciaSqlite.h"

namespace vorsel {

/// Rows per INSERT: every statement costs a virtual machine start and a
/// table with an autoincrement key updates its counter once per statement,
/// so a block of rows pays those once; 64 rows of 8 values stay far below
/// SQLite's limit of bound parameters.
inline constexpr std::size_t kFilasPorInsercion = 64;

/// "INSERT INTO tabla (columnas) VALUES (?, ...), (?, ...)" for filas rows
/// of n values each.
std::string TextoInsercion(const char* tabla, const char* columnas, int n, std::size_t filas);

/// The row (from 0) that could not be appended and SQLite's message.
struct FalloInsercion {
  std::size_t fila = 0;
  QString mensaje;
};

/// Appends `filas` rows to `tabla` in order, inside the caller's transaction.
/// enlazar(sentencia, primerParametro, fila) binds the n values of row `fila`
/// from parameter primerParametro on. Empty when every row was appended.
///
/// A block that fails is undone by SQLite and its rows are tried again one
/// at a time, so that the failure names the very row that caused it, as a
/// row-by-row insertion would; unless the failure ended the transaction,
/// which leaves nothing to try again in.
template <typename Enlazar>
std::optional<FalloInsercion> InsertarFilasEnBloques(sqlite3* h, const char* tabla, const char* columnas, int n,
                                                     std::size_t filas, Enlazar enlazar) {
  const auto fila = [&](std::size_t desde, std::size_t hasta,
                        const SentenciaSqlite& bloque) -> std::optional<FalloInsercion> {
    if (!SentenciaSqlite::EnTransaccion(h)) return FalloInsercion{desde, bloque.Error()};
    SentenciaSqlite una(h, TextoInsercion(tabla, columnas, n, 1).c_str());
    for (std::size_t i = desde; una.Valida() && i < hasta; ++i) {
      enlazar(una, 1, i);
      if (!una.Ejecutar()) return FalloInsercion{i, una.Error()};
    }
    return FalloInsercion{desde, una.Valida() ? bloque.Error() : una.Error()};
  };
  const auto inserta = [&](std::size_t desde, std::size_t cuantas) -> std::optional<FalloInsercion> {
    SentenciaSqlite bloque(h, TextoInsercion(tabla, columnas, n, cuantas).c_str());
    if (!bloque.Valida()) return FalloInsercion{desde, bloque.Error()};
    for (; filas - desde >= cuantas; desde += cuantas) {
      for (std::size_t k = 0; k < cuantas; ++k) enlazar(bloque, static_cast<int>(k) * n + 1, desde + k);
      if (!bloque.Ejecutar()) return fila(desde, desde + cuantas, bloque);
    }
    return std::nullopt;
  };
  const std::size_t enBloques = filas - filas % kFilasPorInsercion;
  if (enBloques > 0)
    if (auto f = inserta(0, kFilasPorInsercion)) return f;
  if (enBloques < filas) return inserta(enBloques, filas - enBloques);
  return std::nullopt;
}

/// InsertarFilasEnBloques with the failure as one text: "tabla: mensaje".
template <typename Enlazar>
bool InsertarFilas(sqlite3* h, const char* tabla, const char* columnas, int n, std::size_t filas,
                   Enlazar enlazar, QString* error) {
  const auto fallo = InsertarFilasEnBloques(h, tabla, columnas, n, filas, enlazar);
  if (fallo && error) *error = QStringLiteral("%1: %2").arg(QLatin1String(tabla), fallo->mensaje);
  return !fallo;
}

}  // namespace vorsel
