// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorsel::bench {

/// Peak resident memory of this process so far, in MiB (getrusage).
double MemoriaPicoMiB();

}  // namespace vorsel::bench
