// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the engine alone on generated problems; see README.md.
#include "EjecutarBench.h"

int main(int argc, char** argv) { return vorsel::bench::EjecutarBench(argc, argv); }
