// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/LectorTareas.h"

#include "db/ResultadoConsulta.h"
#include "db/LecturaTablas.h"

namespace vorsel {

std::vector<TareaGantt> LectorTareas::Tareas(const ResultadoConsulta& progTareas) {
  const int cId = progTareas.Columna(QStringLiteral("IdTarea"));
  const int cMaq = progTareas.Columna(QStringLiteral("NMaq"));
  const int cCodMaq = progTareas.Columna(QStringLiteral("CodMaquina"));
  const int cCodPieza = progTareas.Columna(QStringLiteral("CodPieza"));
  const int cInicio = progTareas.Columna(QStringLiteral("Inicio"));
  const int cFin = progTareas.Columna(QStringLiteral("Fin"));
  const int cColor = progTareas.Columna(QStringLiteral("ColorPieza"));
  const int cPedido = progTareas.Columna(QStringLiteral("IdPedido"));

  std::vector<TareaGantt> tareas;
  tareas.reserve(static_cast<std::size_t>(progTareas.filas.size()));
  for (const QVariantList& fila : progTareas.filas) {
    TareaGantt t;
    t.idTarea = fila.value(cId).toInt();
    t.nMaq = fila.value(cMaq).toInt();
    t.codMaquina = fila.value(cCodMaq).toString();
    t.codPieza = fila.value(cCodPieza).toString();
    t.inicio = fila.value(cInicio).toDouble();
    t.fin = fila.value(cFin).toDouble();
    t.colorPieza = static_cast<quint32>(fila.value(cColor).toLongLong()) & 0xFFFFFFu;
    t.idPedido = fila.value(cPedido).toInt();
    tareas.push_back(std::move(t));
  }
  return tareas;
}

Resultado<std::vector<TareaGantt>> LectorTareas::Leer() {
  ResultadoConsulta filas;
  QString error;
  if (!LecturaTablas::LeerTabla(QStringLiteral("ProgTareas"), &filas, &error))
    return Resultado<std::vector<TareaGantt>>::Fallo(error);
  return Resultado<std::vector<TareaGantt>>::Correcto(Tareas(filas));
}

}  // namespace vorsel
