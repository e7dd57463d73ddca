// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the task list into table ProgTareas.
#pragma once

#include <QString>

#include <vector>

namespace vorsel {

struct Tarea;

class TablaProgTareas {
 public:
  /// Deletes every row of ProgTareas and appends the tasks in order, in one
  /// transaction: either the new list is stored whole or the old one stays.
  /// IdTarea continues from the table's autoincrement; Inicio and Fin are
  /// stored rounded to the millisecond like every date-time.
  static bool Reemplazar(const std::vector<Tarea>& tareas, QString* error = nullptr);
};

}  // namespace vorsel
