// SPDX-License-Identifier: GPL-3.0-or-later
// What a grid model hands to the text export: every stored column of its
// dataset and every row it holds.
#pragma once

#include <QString>

#include "db/ResultadoConsulta.h"

namespace vorsel {

class ModeloExportable {
 public:
  virtual ~ModeloExportable() = default;
  /// The dataset behind the grid: its stored columns in defined order and its
  /// rows from first to last (a detail view only its own rows, a query its
  /// last result).
  virtual bool LeerTodo(ResultadoConsulta* resultado, QString* error) const = 0;

 protected:
  ModeloExportable() = default;
  ModeloExportable(const ModeloExportable&) = default;
  ModeloExportable& operator=(const ModeloExportable&) = default;
};

}  // namespace vorsel
