// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/GeneradorTareas.h"

#include "calc/ObservadorCalculo.h"
#include "calc/TablaProgTareas.h"
#include "db/Consultas.h"
#include "db/ResultadoConsulta.h"

#include <vorsel/engine/ResultadoCalculo.h>

#include <optional>

namespace vorsel {

std::vector<Tarea> GeneradorTareas::Emparejar(const std::vector<FilaEventoTarea>& filas) {
  std::vector<Tarea> tareas;
  tareas.reserve(filas.size() / 2);
  std::optional<Tarea> inicio;
  for (const auto& f : filas) {
    if (f.evento == kInicio) {
      inicio = Tarea{f.nMaq, f.codMaquina, f.codPieza, f.tEvento, 0.0, f.colorGantt, f.idPedido};
    } else if (inicio) {
      Tarea t = *inicio;
      t.fin = f.tEvento;
      tareas.push_back(std::move(t));
    }
  }
  return tareas;
}

std::vector<FilaEventoTarea> GeneradorTareas::Filas(const ResultadoConsulta& r) {
  const int nMaq = r.Columna(QStringLiteral("NMaq"));
  const int codMaquina = r.Columna(QStringLiteral("CodMaquina"));
  const int codPieza = r.Columna(QStringLiteral("CodPieza"));
  const int evento = r.Columna(QStringLiteral("Evento"));
  const int tEvento = r.Columna(QStringLiteral("TEvento"));
  const int color = r.Columna(QStringLiteral("ColorGantt"));
  const int idPedido = r.Columna(QStringLiteral("IdPedido"));
  std::vector<FilaEventoTarea> filas;
  filas.reserve(static_cast<std::size_t>(r.filas.size()));
  for (const auto& f : r.filas) {
    filas.push_back({f.value(nMaq).toInt(), f.value(codMaquina).toString(), f.value(codPieza).toString(),
                     f.value(evento).toInt(), f.value(tEvento).toDouble(), f.value(color).toInt(),
                     f.value(idPedido).toInt()});
  }
  return filas;
}

bool GeneradorTareas::GenerarTareas(ObservadorCalculo* observador, QString* error) {
  ResultadoConsulta eventos;
  if (!Consultas::Ejecutar(Consulta::QEventosProgTareas, &eventos, error)) return false;
  const std::vector<Tarea> tareas = Emparejar(Filas(eventos));
  eventos = {};
  observador->AntesDeGenerarTareas();
  const bool ok = TablaProgTareas::Reemplazar(tareas, error);
  observador->TareasGeneradas();
  return ok;
}

}  // namespace vorsel
