// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/estadisticas/LecturaEstadisticas.h"

#include "db/Consultas.h"
#include "db/DatosProblema.h"
#include "db/ProblemaBD.h"

namespace vorsel {

// The && stops at the first failure. If QMinEv fails, QMaxEv is not run, fin is left as it was,
// and error holds the first message.
bool LecturaEstadisticas::LeeDuracion(FechaHora* inicio, FechaHora* fin, QString* error) {
  return Consultas::ValorUnico(Consulta::QMinEv, inicio, error) &&
         Consultas::ValorUnico(Consulta::QMaxEv, fin, error);
}

// The machine and part counts set the slot ranges that Buffers and TiemposEspera check. The
// queries run in order, and a failure returns at once, leaving the later results as they were.
bool LecturaEstadisticas::Lee(EntradaEstadisticas* e, const ResultadoConsulta* cargaMaqPorMaq,
                              QString* error) {
  DatosProblema problema;
  if (!ProblemaBD::LeerDatosProblema(&problema, error)) return false;
  e->numMaquinas = static_cast<int>(problema.maquinas.size());
  e->numPiezas = static_cast<int>(problema.piezas.size());
  if (!Consultas::Ejecutar(Consulta::QProgTareasFin, &e->progTareasFin, error)) return false;
  if (!Consultas::Ejecutar(Consulta::QRegPedBuf, &e->regPedBuf, error)) return false;
  if (cargaMaqPorMaq) {
    // A given load result is copied rather than re-run, so the occupation chart divides the same
    // loads the load page showed.
    e->cargaMaqPorMaq = *cargaMaqPorMaq;
  } else if (!Consultas::Ejecutar(Consulta::QCargaMaqPorMaq, &e->cargaMaqPorMaq, error)) {
    return false;
  }
  if (!Consultas::Ejecutar(Consulta::QTiempoEspera, &e->tiempoEspera, error)) return false;
  return Consultas::Ejecutar(Consulta::QAdelanto, &e->adelanto, error);
}

}  // namespace vorsel
