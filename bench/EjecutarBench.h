// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark loop shared by the engine-only program and, later, by a
// program that also writes the results to the database.
#pragma once

#include <functional>

#include "vorsel/engine/Problema.h"
#include "vorsel/engine/ResultadoCalculo.h"

namespace vorsel::bench {

/// Writes one calculation's rows (numbering, events, register) the way the
/// program does and returns the seconds it took. This is the hook for the
/// database part of the measurement.
using EscritorResultado = std::function<double(const Problema&, const ResultadoCalculo&)>;

/// Parses the options (see bench/README.md), generates each problem, runs the
/// engine and, when `escritor` is given, the writer; prints one line per case.
/// Returns the process exit code.
int EjecutarBench(int argc, char** argv, const EscritorResultado& escritor = {});

}  // namespace vorsel::bench
