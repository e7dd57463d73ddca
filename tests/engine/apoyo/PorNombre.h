// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vorsel::prueba {

/// Names each row of a table of cases after its `nombre` field.
struct PorNombre {
  template <typename Caso>
  std::string operator()(const testing::TestParamInfo<Caso>& caso) const {
    return caso.param.nombre;
  }
};

}  // namespace vorsel::prueba
