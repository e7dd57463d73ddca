// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

namespace vorsel {

struct Problema;

/// Checks, before anything is calculated, what the engine cannot hold: a
/// machine row without a code, more than 65535 parts, machines or orders, a
/// phase number, order id or rounded lot outside 0 to 65535, a part with more
/// than 65535 phases and an order id that appears twice. Returns the Spanish
/// message naming the first offending value, or nothing when all is well.
std::optional<std::string> ValidarLimites(const Problema& problema);

}  // namespace vorsel
