// SPDX-License-Identifier: GPL-3.0-or-later
// The measures of a schedule, defined once: when each order finished, and the
// figures of a calculation that the summary, the comparison of the rules and
// vorsel-cli show. Everything here works on the problem as the engine read it
// and on the events of the calculation, in memory.
//
// Use this and nothing else wherever a view needs to know whether or when an
// order finished, or how late it was:
//
//   const auto fines = MedidasPrograma::FinesPedidos(problema, eventos);
//   for (const FinPedido& f : fines)
//     if (f.Terminado()) ... f.fin, f.RetrasoMinutos() ...
//
// After a calculation the driver keeps the same vector in
// EstadoCalculo::finesPedidos; LeerFinesPedidos builds it from the open
// database (the problem tables and Eventos) when no calculation ran since the
// database was opened.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include <vorsel/engine/Problema.h>
#include <vorsel/engine/ResultadoCalculo.h>
#include <vorsel/engine/Tiempo.h>

namespace vorsel {

/// One row of Pedidos and when its work ended.
struct FinPedido {
  std::int32_t idPedido = 0;
  FechaHora fechaPedido = 0.0;   ///< empty reads as 0
  FechaHora fechaEntrega = 0.0;  ///< empty reads as 0
  /// The time of the processed end event of the last phase of the order's
  /// routing (the highest phase number of its part). Empty while that phase
  /// has not ended: an order that has finished only some of its operations,
  /// or none, is not finished.
  std::optional<FechaHora> fin;

  bool Terminado() const { return fin.has_value(); }
  /// Due date - finish, in days (negative: late). Only for a finished order.
  double MargenDias() const { return fechaEntrega - *fin; }
  /// Finish - due date, in minutes (negative: early). Only for a finished order.
  double RetrasoMinutos() const { return (*fin - fechaEntrega) * 24 * 60; }
  /// Finish - order date, in minutes. Only for a finished order.
  double FlujoMinutos() const { return (*fin - fechaPedido) * 24 * 60; }
  /// A finished order is late when it ends after its due date; one that ends
  /// exactly then is on time.
  bool Retrasado() const { return MargenDias() < 0; }
};

/// The figures of one calculation. A figure without meaning for the
/// calculation (a schedule of length 0, no finished order) is empty; views
/// show "-" for it.
struct Medidas {
  FechaHora inicio = 0.0;  ///< earliest start event; 0 when there is none
  FechaHora fin = 0.0;     ///< latest end event, processed or not; 0 when there is none
  double duracion = 0.0;   ///< length of the schedule, minutes: (fin - inicio) x 24 x 60
  double cargaTotal = 0.0; ///< minutes of work of every operation of the problem
  /// Average occupation of the machines, %, rounded to 2 decimals, never
  /// above 100 (see MedidasPrograma::Ocupacion). Empty for a schedule of
  /// length 0 or a shop without machines.
  std::optional<double> ocupacion;
  std::int32_t pedidosATiempo = 0;     ///< finished orders not late
  std::int32_t pedidosRetrasados = 0;  ///< finished orders late
  double margenTotal = 0.0;            ///< days: sum of due date - finish over the finished orders
  std::optional<double> flujoMedio;    ///< minutes: mean of finish - order date
  std::optional<double> retrasoTotal;  ///< minutes: sum of max(0, finish - due date)
  std::optional<double> retrasoMaximo; ///< minutes: largest max(0, finish - due date)
  double tiempoCalculo = 0.0;          ///< seconds, as the driver measured it
};

class MedidasPrograma {
 public:
  /// One entry per row of problema.pedidos, in table order (which is
  /// IdPedido order), with the finish of the orders whose last phase ended.
  static std::vector<FinPedido> FinesPedidos(const Problema& problema, const std::vector<Evento>& eventos);

  /// The earliest start event and the latest end event, processed or not;
  /// each 0 when there is none.
  static std::pair<FechaHora, FechaHora> InicioYFin(const std::vector<Evento>& eventos);

  /// The total load in minutes: set-up + unit time x lot over every order
  /// and every routing row of its part, summed per machine code in code order
  /// and then over the machines, as the machine-load query totals it. Rows
  /// with an empty time or lot add nothing.
  static double CargaTotal(const Problema& problema);

  /// Average occupation of the machines in percent, rounded to 2 decimals
  /// and never above 100. When every operation of the problem (every order
  /// with every routing row of its part) has started, it is cargaTotal /
  /// duracion / machines x 100; otherwise (a run to a date, a stalled queue)
  /// it is the summed lengths of the operations that started / (machines x
  /// duracion) x 100. Empty when duracion is 0 or the shop has no machines.
  /// Machines are the rows of Maquinas.
  static std::optional<double> Ocupacion(const Problema& problema, const std::vector<Evento>& eventos,
                                         double cargaTotal, double duracion);

  /// Every figure of the calculation that produced eventos from problema.
  static Medidas Calcular(const Problema& problema, const std::vector<Evento>& eventos,
                          double tiempoCalculo = 0.0);

  /// The order figures alone (counts, margin, flow time, tardiness), from
  /// FinesPedidos; summed in IdPedido order.
  static void ContarPedidos(const std::vector<FinPedido>& fines, Medidas* medidas);

  /// FinesPedidos of the problem tables and the events in the open database.
  static bool LeerFinesPedidos(std::vector<FinPedido>* fines, QString* error = nullptr);
};

}  // namespace vorsel
