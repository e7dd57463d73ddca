// SPDX-License-Identifier: GPL-3.0-or-later
#include "MedidaRecursos.h"

#include <sys/resource.h>

namespace vorsel::bench {

double MemoriaPicoMiB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;  // Linux reports KiB
}

}  // namespace vorsel::bench
