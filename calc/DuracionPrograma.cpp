// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/DuracionPrograma.h"

#include "calc/EstadoCalculo.h"
#include "calc/ObservadorCalculo.h"
#include "db/Consultas.h"
#include "base/Formato.h"

namespace vorsel {

QString DuracionPrograma::TextoDuracion(FechaHora inicio, FechaHora fin, const Formato& formato) {
  // The dates are in days, so the difference is multiplied by 1440. Example: 0.125 days between
  // start and end gives "180 min".
  return formato.TextoNumero((fin - inicio) * 24 * 60) + QStringLiteral(" min");
}

bool DuracionPrograma::MostrarDuracionPrograma(EstadoCalculo* estado, ObservadorCalculo* observador,
                                               const Formato& formato, QString* error) {
  double inicio = 0.0;
  double fin = 0.0;
  // Each query fails on its own error and returns at once, before anything is shown.
  if (!Consultas::ValorUnico(Consulta::QMinEv, &inicio, error)) return false;
  estado->inicioPrograma = inicio;
  if (!Consultas::ValorUnico(Consulta::QMaxEv, &fin, error)) return false;
  Mostrar(estado, observador, formato, inicio, fin);
  return true;
}

void DuracionPrograma::Mostrar(EstadoCalculo* estado, ObservadorCalculo* observador, const Formato& formato,
                               FechaHora inicio, FechaHora fin) {
  // Both fields are stored again even when MostrarDuracionPrograma has just stored the start, so
  // that calling Mostrar directly leaves the state complete.
  estado->inicioPrograma = inicio;
  estado->finPrograma = fin;
  observador->MostrarDuracionPrograma(formato.TextoFechaHora(inicio), formato.TextoFechaHora(fin),
                                      TextoDuracion(inicio, fin, formato));
}

}  // namespace vorsel
