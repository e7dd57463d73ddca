// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "vorsel/engine/Problema.h"

namespace vorsel::prueba {

/// A small random problem full of the cases that decide the order of events:
/// simultaneous releases, zero-time operations, repeated and non-consecutive
/// phase numbers, repeated codes, order ids out of row order, rounded lots,
/// every rule and some machines without a valid rule. With `conErrores` some
/// rows also miss a time, a lot, a machine or a part. `maxPedidos` and
/// `maxMaquinas` bound the size; many orders on few machines make long queues.
Problema ProblemaAleatorio(std::uint64_t semilla, bool conErrores, int maxPedidos = 16,
                           int maxMaquinas = 4);

}  // namespace vorsel::prueba
