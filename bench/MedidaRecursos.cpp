// SPDX-License-Identifier: GPL-3.0-or-later
#include "MedidaRecursos.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>

namespace vorsel::bench {

// getrusage's result is not checked; the zero-initialized struct then gives 0.
double MemoriaPicoMiB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  return static_cast<double>(uso.ru_maxrss) / 1024.0;  // Linux reports KiB
}

double SegundosCpu() {
  timespec t{};
  // This clock counts the CPU time of every thread of the process.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double SegundosReloj() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace vorsel::bench
