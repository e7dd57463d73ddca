// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace vorsel {

struct Problema;
struct ResultadoCalculo;

/// Checks what every schedule produced from `problema` must satisfy and
/// returns one Spanish line per violation (empty when all holds):
/// - event and register ids run on by one; every event time is a whole
///   millisecond;
/// - each order goes arrival, start, end on one machine and phase, then on to
///   a higher phase, arriving when the previous phase ended; nothing of an
///   order follows an event that was not processed;
/// - no start before its arrival; every end is the start plus the processing
///   time of the routing row with the order's lot;
/// - no two operations overlap on a machine;
/// - each final queue holds exactly the operations that arrived and did not
///   start, in order of arrival, and the register steps by one and ends at
///   the queue's length.
/// Meant for results without `error`; it runs in release builds as well.
std::vector<std::string> ComprobarPrograma(const Problema& problema, const ResultadoCalculo& resultado);

}  // namespace vorsel
