// SPDX-License-Identifier: GPL-3.0-or-later
// The task list ProgTareas as plain arrays: the rows the task list is built
// from, the rows it is made of, and writing them.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

/// Machine and part codes are positions in a table of texts held beside the
/// rows (ListaTareas::codigos), so that a code is stored once however many
/// rows name it. kSinCodigo stands for an empty (null) code.
inline constexpr std::int32_t kSinCodigo = -1;

/// A start (2) or end (3) event with its machine and part, as the task list
/// reads them: the rows of query QEventosProgTareas.
struct FilaEventoTarea {
  std::int32_t nMaq = 0;
  std::int32_t codMaquina = kSinCodigo;
  std::int32_t codPieza = kSinCodigo;
  std::int32_t evento = 0;
  FechaHora tEvento = 0.0;
  std::int32_t colorGantt = 0;  ///< 0 when the part has none
  std::int32_t idPedido = 0;

  friend bool operator==(const FilaEventoTarea&, const FilaEventoTarea&) = default;
};

/// One row of ProgTareas, without its key.
struct Tarea {
  std::int32_t nMaq = 0;
  std::int32_t codMaquina = kSinCodigo;
  std::int32_t codPieza = kSinCodigo;
  FechaHora inicio = 0.0;
  FechaHora fin = 0.0;
  std::int32_t colorPieza = 0;
  std::int32_t idPedido = 0;

  friend bool operator==(const Tarea&, const Tarea&) = default;
};

/// Rows and the texts of the codes they name.
template <typename Fila>
struct ListaFilas {
  std::vector<std::string> codigos;
  std::vector<Fila> filas;

  /// The text of a code position; empty for kSinCodigo.
  const std::string& Codigo(std::int32_t i) const {
    static const std::string vacio;
    return i == kSinCodigo ? vacio : codigos[static_cast<std::size_t>(i)];
  }
};
using ListaEventosTarea = ListaFilas<FilaEventoTarea>;
using ListaTareas = ListaFilas<Tarea>;

class TablaProgTareas {
 public:
  /// Runs QEventosProgTareas on the open database: the start and end events
  /// with their machine and part, ordered by machine, part code, order, time
  /// and creation order.
  static bool LeerEventos(ListaEventosTarea* eventos, QString* error = nullptr);

  /// Deletes every row of ProgTareas and appends the tasks in order, in one
  /// transaction: either the new list is stored whole or the old one stays.
  /// IdTarea continues from the table's autoincrement; Inicio and Fin are
  /// stored rounded to the millisecond like every date-time.
  static bool Reemplazar(const ListaTareas& tareas, QString* error = nullptr);
};

}  // namespace vorsel
