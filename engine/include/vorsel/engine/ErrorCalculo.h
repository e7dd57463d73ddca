// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace vorsel {

/// Stops a calculation: a lookup found nothing (a missing part or machine, an
/// empty time or lot) or an event would fall outside the dates a table can
/// hold. The message is in Spanish, for the user.
class ErrorCalculo : public std::runtime_error {
 public:
  explicit ErrorCalculo(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

}  // namespace vorsel
