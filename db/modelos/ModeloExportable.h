// SPDX-License-Identifier: GPL-3.0-or-later
// What a grid model hands to the text export: every stored column of its
// dataset and every row it holds.
#pragma once

#include <QString>

#include "db/ResultadoConsulta.h"

namespace vorsel {

class DatosExportables {
 public:
  virtual ~DatosExportables() = default;
  /// The dataset behind the grid: its stored columns in defined order and its
  /// rows from first to last (a detail view only its own rows, a query its
  /// last result).
  virtual bool LeerTodo(ResultadoConsulta* resultado, QString* error) const = 0;

 protected:
  DatosExportables() = default;
  DatosExportables(const DatosExportables&) = default;
  DatosExportables& operator=(const DatosExportables&) = default;
};

}  // namespace vorsel
