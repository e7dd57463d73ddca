// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "vorsel/engine/Decision.h"
#include "vorsel/engine/EstadoSimulacion.h"
#include "vorsel/engine/GeneradorAleatorio.h"
#include "vorsel/engine/Opciones.h"
#include "vorsel/engine/Problema.h"
#include "vorsel/engine/ResultadoCalculo.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

class Agenda;
class ColaMaquina;
class IndiceProblema;

/// The discrete-event simulation of one calculation.
///
/// Waiting events are kept in an in-memory agenda ordered by (time,
/// `IdEvento`); within an instant they are processed in creation order,
/// including those created during the instant. The rows produced are those a
/// table-driven agenda would leave. Every event time is rounded to the
/// millisecond when the event is created, as the table stores it.
///
/// Use: construct (numbers parts and machines, builds the machine records),
/// `CrearLlegadasIniciales`, `IniciarPedidos`, then `SimularTodo` or
/// `SimularHasta`. These throw `ErrorCalculo` when a lookup fails; the state
/// and rows up to that point stay. The problem must have passed
/// `ValidarLimites` and must outlive the simulator.
class Simulador {
 public:
  Simulador(const Problema& problema, const Opciones& opciones);
  ~Simulador();
  Simulador(const Simulador&) = delete;
  Simulador& operator=(const Simulador&) = delete;

  /// Creates the arrival event of the first phase of every order whose part
  /// has a routing, ordered by order date (empty first), then by `IdPedido`.
  void CrearLlegadasIniciales();
  /// Builds `PedidosSim`: one record per `Pedidos` row with its work and its
  /// number of phases.
  void IniciarPedidos();
  /// Processes instants until no event waits, or the earliest waiting event is
  /// not later than 0.
  void SimularTodo();
  /// As `SimularTodo`, and also stops before the first instant at or after `f`.
  void SimularHasta(FechaHora f);
  /// Processes the next waiting event, opening the next instant when the
  /// open one is done. False, with nothing processed, where `SimularHasta`
  /// (or `SimularTodo` without `hasta`) would stop. A calculation processed
  /// step by step leaves exactly the rows of one simulated in a single call.
  bool ProcesarSiguiente(std::optional<FechaHora> hasta = std::nullopt);

  /// Appends an entry to machine `nMaq`'s queue and registers the new length
  /// at the entry's arrival time. An order has at most one entry in a queue
  /// (it waits for one operation at a time); a second one throws
  /// std::logic_error.
  void Encolar(std::int32_t nMaq, const EntradaCola& entrada);
  /// Removes the first entry of order `idPedido` from machine `nMaq`'s queue
  /// and registers the new length at time `t`. Without such an entry nothing
  /// changes and nothing is returned.
  std::optional<EntradaCola> Desencolar(std::int32_t nMaq, std::uint16_t idPedido, FechaHora t);
  /// Position in `PedidosSim` of the first order with this id, 0 if none.
  std::int32_t BuscarPedido(std::uint16_t idPedido) const;

  FechaHora TActual() const { return tActual_; }
  std::int32_t NumMaquinas() const { return numMaquinas_; }
  /// The machine records with their queues as they stand (built on each call),
  /// each queue cut after its first `maxCola` entries.
  std::vector<MaquinaSim> MaquinasSim(std::size_t maxCola = SIZE_MAX) const;
  /// Length of machine `nMaq`'s queue.
  std::int32_t NCola(std::int32_t nMaq) const;
  const std::vector<PedidoSim>& PedidosSim() const { return pedidos_; }
  const std::vector<Evento>& Eventos() const { return eventos_; }
  const std::vector<RegistroBuffer>& RegPedBuf() const { return regPedBuf_; }

  /// Hands over the rows and the final state.
  ResultadoCalculo TomarResultado() &&;

  /// What the simulation needs to go on from where it stands: the clock, the
  /// agenda, the queues, the machines, the orders and the random generator,
  /// and of the rows produced only how many there are and the events still
  /// waiting. Far smaller than the rows of a large calculation.
  class Instantanea;
  /// Takes one between two calls of `ProcesarSiguiente`.
  std::shared_ptr<const Instantanea> TomarInstantanea() const;
  /// Puts the simulation back where it stood when it took `i` (backwards or
  /// forwards); from there it makes the same decisions again. The rows
  /// already produced are not restored: afterwards `Eventos()` and
  /// `RegPedBuf()` have the right length, but only the events still waiting
  /// are real. A restored simulator replays decisions; it gives no result.
  void Restaurar(const Instantanea& i);

 private:
  void Simular(std::optional<FechaHora> hasta);
  void Procesar(std::uint32_t indice);
  void ProcesarLlegada(std::uint32_t indice);
  void ProcesarInicio(std::uint32_t indice);
  void ProcesarFin(std::uint32_t indice);
  void AplicarRegla(std::int32_t nMaq, FechaHora t);
  void ProgramarInicio(std::int32_t nMaq, FechaHora t, const EntradaCola& elegida,
                       std::int32_t fila);
  void EncolarFila(std::int32_t nMaq, const EntradaCola& entrada, std::int32_t fila);
  void CrearEvento(FechaHora t, std::int32_t nPieza, std::int32_t nMaq, std::int32_t fila,
                   std::int32_t tipo, std::int32_t idPedido);
  const FilaHojaRuta& TiemposDe(const Evento& e, std::int32_t fila) const;
  std::int32_t LoteDe(const Evento& e) const;

  const Problema& problema_;
  const Opciones opciones_;
  std::unique_ptr<IndiceProblema> indice_;
  std::unique_ptr<Agenda> agenda_;
  GeneradorAleatorio azar_;

  FechaHora tActual_ = 0.0;
  std::int32_t numMaquinas_ = 0;
  std::vector<MaquinaSim> maquinas_;  // without their queues, which live in colas_
  std::vector<ColaMaquina> colas_;
  std::vector<PedidoSim> pedidos_;
  std::vector<Evento> eventos_;
  std::vector<std::int32_t> filaEvento_;  // routing row of each event
  std::size_t limiteEventos_ = 0;         // three per operation of every order
  std::vector<RegistroBuffer> regPedBuf_;
  bool instanteAbierto_ = false;
  Decision decision_;  // reused from one traced decision to the next
};

}  // namespace vorsel
