// SPDX-License-Identifier: GPL-3.0-or-later
// A generated problem put into a fresh database file, for the benchmarks that
// measure the program's work on the database.
#pragma once

#include <QString>

#include "db/DatosProblema.h"
#include "vorsel/engine/Problema.h"

namespace vorsel::bench {

/// The generated problem as the problem tables hold it.
DatosProblema DatosDe(const Problema& problema);

/// Creates (replacing any file there) and opens the database at `ruta` and
/// fills its problem tables with `problema`. False with the message on failure.
bool ProblemaEnBase(const QString& ruta, const Problema& problema, QString* error);

}  // namespace vorsel::bench
