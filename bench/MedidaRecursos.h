// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorsel::bench {

/// Peak resident memory of this process so far, in MiB (getrusage).
double MemoriaPicoMiB();

/// CPU seconds of this process: on a machine shared with other work it moves
/// far less than the wall clock.
double SegundosCpu();

/// Seconds of a monotonic wall clock.
double SegundosReloj();

}  // namespace vorsel::bench
