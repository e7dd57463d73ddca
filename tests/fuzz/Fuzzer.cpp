// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer entry point for one target, chosen at build time.
#include "Objetivos.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vorsel::fuzz::Preparar();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  vorsel::fuzz::Probar(VORSEL_OBJETIVO, datos, tamano);
  return 0;
}
