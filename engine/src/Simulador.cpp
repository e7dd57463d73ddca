// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/Simulador.h"

#include <algorithm>
#include <stdexcept>

#include "Agenda.h"
#include "ColaMaquina.h"
#include "IndiceProblema.h"
#include "Mensajes.h"
#include "vorsel/engine/ErrorCalculo.h"

namespace vorsel {

namespace {

// The dates a table can hold: 1 January of year 1 to 31 December 9999.
constexpr FechaHora kPrimeraFecha = -693593.0;
// CrearEvento accepts times from kPrimeraFecha up to, but not including, this value.
constexpr FechaHora kTrasUltimaFecha = 2958466.0;

// Turns a record number into a vector index.
std::size_t Ix(std::int32_t i) { return static_cast<std::size_t>(i); }

}  // namespace

// pedidos_ starts with one blank slot so that BuscarPedido has a fallback before IniciarPedidos
// runs.
Simulador::Simulador(const Problema& problema, const Opciones& opciones)
    : problema_(problema),
      opciones_(opciones),
      indice_(std::make_unique<IndiceProblema>(problema)),
      azar_(opciones.semilla),
      tActual_(opciones.tActualPrevio),
      pedidos_(1) {
  // A machine's record sits at its number, which is its row in table order.
  const auto filas = static_cast<std::int32_t>(problema.maquinas.size());
  // Only rows with a machine code are counted, but the vectors below are sized for every row.
  numMaquinas_ = static_cast<std::int32_t>(
      std::count_if(problema.maquinas.begin(), problema.maquinas.end(),
                    [](const FilaMaquina& m) { return m.codMaquina.has_value(); }));
  // Sizing to rows + 1 leaves slot 0 unused, so machine k sits at index k.
  maquinas_.resize(Ix(filas) + 1);
  colas_.resize(Ix(filas) + 1);
  for (std::int32_t k = 1; k <= filas; ++k)
    maquinas_[Ix(k)].idReglaSec = problema.maquinas[Ix(k - 1)].idReglaSec.value_or(0);
  agenda_ = std::make_unique<Agenda>(filas);
  // Each phase of an order whose load is known allows three events: arrival, start and end. For
  // example, orders with 4 and 2 phases give a limit of 18. Orders without a load add nothing.
  for (const FilaPedido& p : problema.pedidos)
    if (const auto c = indice_->CargaDe(p))
      limiteEventos_ += 3 * static_cast<std::size_t>(c->nFases);
  // No calculation creates more events than that, nor more than two register
  // rows per operation; a normal one comes close to both.
  eventos_.reserve(limiteEventos_);
  filaEvento_.reserve(limiteEventos_);
  // limiteEventos_ / 3 operations, each with a queue-in row and a queue-out row: a limit of 18
  // gives 12.
  regPedBuf_.reserve(limiteEventos_ / 3 * 2);
}

Simulador::~Simulador() = default;

// Creates one arrival event per order that has a part with a routing, at the first phase's row and
// at the order date.
void Simulador::CrearLlegadasIniciales() {
  struct Llegada {
    const FilaPedido* pedido;
    std::int32_t fila;
  };
  std::vector<Llegada> llegadas;
  for (const FilaPedido& p : problema_.pedidos) {
    // Orders without a part or without routing rows get no arrival.
    if (!p.codPieza || !indice_->TieneHojaRuta(*p.codPieza)) continue;
    llegadas.push_back({&p, indice_->PrimeraFase(*p.codPieza)});
  }
  // By order date, an empty date first, then by order id.
  std::stable_sort(llegadas.begin(), llegadas.end(), [](const Llegada& a, const Llegada& b) {
    const auto& fa = a.pedido->fechaPedido;
    const auto& fb = b.pedido->fechaPedido;
    // An order with no date goes first. Otherwise orders sort by date, then by id, and stable_sort
    // keeps table order among equal ids.
    if (fa.has_value() != fb.has_value()) return !fa.has_value();
    if (fa && *fa != *fb) return *fa < *fb;
    return a.pedido->idPedido < b.pedido->idPedido;
  });
  for (const Llegada& l : llegadas) {
    if (l.fila < 0) continue;  // no routing row of the part has a phase
    const FilaHojaRuta& hr = problema_.hojaRuta[Ix(l.fila)];
    const std::int32_t nPieza = indice_->NPiezaDe(hr.codPieza);
    // A part or machine that its own table lacks stops the calculation with a message naming the
    // operation.
    if (nPieza == 0)
      throw ErrorCalculo(mensajes::Operacion(l.pedido->idPedido, hr.codPieza, hr.fase) +
                         ": la pieza no está en la tabla de piezas.");
    const std::int32_t nMaq = indice_->NMaqDe(hr.codMaquina);
    if (nMaq == 0)
      throw ErrorCalculo(mensajes::Operacion(l.pedido->idPedido, hr.codPieza, hr.fase) +
                         (hr.codMaquina ? ": la máquina " + mensajes::Codigo(hr.codMaquina) +
                                              " no está en la tabla de máquinas."
                                        : ": la fase no tiene máquina."));
    // An empty order date gives time 0.0. ProcesarSiguiente never opens an instant that is not
    // above 0.
    CrearEvento(l.pedido->fechaPedido.value_or(0.0), nPieza, nMaq, l.fila, kLlegada,
                l.pedido->idPedido);
  }
}

// The record of the order in table row i sits at index i + 1. Index 0 stays blank and is the slot
// BuscarPedido falls back to.
void Simulador::IniciarPedidos() {
  pedidos_.assign(problema_.pedidos.size() + 1, PedidoSim{});
  for (std::size_t i = 0; i < problema_.pedidos.size(); ++i) {
    const FilaPedido& fila = problema_.pedidos[i];
    PedidoSim& p = pedidos_[i + 1];
    // The narrowing is harmless because ValidarLimites keeps ids within 0..65535.
    p.idPedido = static_cast<std::uint16_t>(fila.idPedido);
    if (const auto c = indice_->CargaDe(fila)) {
      p.carga = c->carga;
      p.nFases = static_cast<std::uint16_t>(c->nFases);
    }
  }
}

void Simulador::SimularTodo() { Simular(std::nullopt); }

void Simulador::SimularHasta(FechaHora f) { Simular(f); }

void Simulador::Simular(std::optional<FechaHora> hasta) {
  while (ProcesarSiguiente(hasta)) {
  }
}

// Processes at most one event per call and returns true when it did. Once an instant is opened,
// tActual_ is set and later calls take its events one by one. An instant at or below 0, or NaN,
// ends the run as an empty agenda does.
bool Simulador::ProcesarSiguiente(std::optional<FechaHora> hasta) {
  for (;;) {
    if (instanteAbierto_) {
      if (const auto indice = agenda_->SiguienteDelInstante()) {
        Procesar(*indice);
        return true;
      }
      instanteAbierto_ = false;
    }
    const auto t = agenda_->ProximoInstante();
    if (!t || !(*t > 0.0)) return false;
    // hasta is exclusive: an instant equal to it is not processed.
    if (hasta && *t >= *hasta) return false;
    tActual_ = *t;
    agenda_->AbrirInstante(*t);
    instanteAbierto_ = true;
  }
}

void Simulador::Procesar(std::uint32_t indice) {
  // Marked before dispatch; an unknown event type is only marked.
  eventos_[indice].ejecutado = true;
  switch (eventos_[indice].evento) {
    case kLlegada:
      ProcesarLlegada(indice);
      break;
    case kInicio:
      ProcesarInicio(indice);
      break;
    case kFin:
      ProcesarFin(indice);
      break;
    default:
      break;
  }
}

// Builds the queue entry from the routing times, the order's lot and its due date, and queues it.
// The rule is applied only if the machine is idle.
void Simulador::ProcesarLlegada(std::uint32_t indice) {
  const Evento e = eventos_[indice];
  const std::int32_t fila = indice_->FilaTiemposDe(filaEvento_[indice]);
  const FilaHojaRuta& hr = TiemposDe(e, fila);
  const std::int32_t lote = LoteDe(e);
  EntradaCola entrada;
  entrada.nPieza = static_cast<std::uint16_t>(e.nPieza);
  entrada.fase = static_cast<std::uint16_t>(e.fase);
  entrada.idPedido = static_cast<std::uint16_t>(e.idPedido);
  entrada.lote = lote;
  entrada.tPreparacion = *hr.tPreparacion;
  entrada.tUnitario = *hr.tUnitario;
  entrada.tLlegada = e.tEvento;
  const std::int32_t pos = indice_->PosicionPedido(entrada.idPedido);
  // Due date 0.0 when the order is not found or has no due date.
  entrada.fechaEntrega = pos > 0 ? problema_.pedidos[Ix(pos - 1)].fechaEntrega.value_or(0.0) : 0.0;
  EncolarFila(e.nMaq, entrada, fila);

  // A busy machine takes this entry later, when ProcesarFin applies the rule.
  if (maquinas_[Ix(e.nMaq)].ocupada == 1) return;
  // Wait until the last simultaneous arrival has joined, so that the rule
  // chooses among all of them.
  if (agenda_->LlegadaPendiente(e.nMaq)) return;
  AplicarRegla(e.nMaq, e.tEvento);
}

// Marks the machine busy, takes the entry out of its queue, advances the order's started phases
// and load, and schedules the end. Times are in minutes and event times in days: lot 10, unit time
// 3 and preparation 30 give 60 minutes, so the end comes 60/60/24 ≈ 0.0417 days later.
void Simulador::ProcesarInicio(std::uint32_t indice) {
  const Evento e = eventos_[indice];
  maquinas_[Ix(e.nMaq)].ocupada = 1;
  const auto quitada = Desencolar(e.nMaq, static_cast<std::uint16_t>(e.idPedido), e.tEvento);
  PedidoSim& pedido = pedidos_[Ix(BuscarPedido(static_cast<std::uint16_t>(e.idPedido)))];
  ++pedido.fasesIniciadas;
  // The started load grows only when the queue held the entry.
  if (quitada) pedido.cargaIniciada += quitada->tPreparacion + quitada->lote * quitada->tUnitario;

  const FilaHojaRuta& hr = TiemposDe(e, filaEvento_[indice]);
  const double lote = LoteDe(e);
  const FechaHora fin = e.tEvento + (lote * *hr.tUnitario + *hr.tPreparacion) / 60.0 / 24.0;
  CrearEvento(fin, e.nPieza, e.nMaq, filaEvento_[indice], kFin, e.idPedido);
}

// Sends the part to its next phase as an arrival at the same instant. A negative row means this
// was the last phase.
void Simulador::ProcesarFin(std::uint32_t indice) {
  const Evento e = eventos_[indice];
  const std::int32_t siguiente = indice_->SiguienteFase(filaEvento_[indice]);
  if (siguiente >= 0) {
    const FilaHojaRuta& hr = problema_.hojaRuta[Ix(siguiente)];
    const std::int32_t nMaq = indice_->NMaqDeFila(siguiente);
    if (nMaq == 0)
      throw ErrorCalculo(mensajes::Operacion(e.idPedido, hr.codPieza, hr.fase) +
                         (hr.codMaquina ? ": la máquina " + mensajes::Codigo(hr.codMaquina) +
                                              " no está en la tabla de máquinas."
                                        : ": la fase no tiene máquina."));
    CrearEvento(e.tEvento, e.nPieza, nMaq, siguiente, kLlegada, e.idPedido);
  }
  // The machine stays busy while it picks its next entry; otherwise it becomes idle.
  if (colas_[Ix(e.nMaq)].NCola() > 0)
    AplicarRegla(e.nMaq, e.tEvento);
  else
    maquinas_[Ix(e.nMaq)].ocupada = 0;
}

// The queue chooses an entry by the machine's rule, with azar_ for rules that need it, and the
// entry gets a start event at t. decision_ is filled only when an observer accepts the id;
// cola.Anotar adds the queue's part of it.
void Simulador::AplicarRegla(std::int32_t nMaq, FechaHora t) {
  const ColaMaquina& cola = colas_[Ix(nMaq)];
  const std::int32_t regla = maquinas_[Ix(nMaq)].idReglaSec;
  const auto elegida = cola.Elegir(regla, t, azar_);
  if (!elegida) return;
  ProgramarInicio(nMaq, t, *elegida->entrada, elegida->fila);
  if (!opciones_.decisiones) return;
  // The start event just created is the last one.
  const std::int64_t idEvento = eventos_.back().idEvento;
  if (!opciones_.decisiones->Anotar(idEvento)) return;
  decision_.idEvento = idEvento;
  decision_.t = t;
  decision_.nMaq = nMaq;
  decision_.idReglaSec = regla;
  cola.Anotar(regla, t, *elegida, decision_);
  opciones_.decisiones->Decidida(decision_);
}

void Simulador::ProgramarInicio(std::int32_t nMaq, FechaHora t, const EntradaCola& elegida,
                                std::int32_t fila) {
  // `fila` is the routing row of the entry's part, machine and phase, found
  // when it arrived; it gives the start event its phase.
  CrearEvento(t, elegida.nPieza, nMaq, fila, kInicio, elegida.idPedido);
}

// The id is siguienteIdEvento plus the position in eventos_, so ids continue the numbering of
// earlier runs. After Restaurar shortens eventos_, new events take the ids of the dropped ones.
// The agenda gets the machine only for arrivals, which LlegadaPendiente reads.
void Simulador::CrearEvento(FechaHora t, std::int32_t nPieza, std::int32_t nMaq, std::int32_t fila,
                            std::int32_t tipo, std::int32_t idPedido) {
  // Each operation has one arrival, one start and one end, and no order has
  // more operations than its part has routing rows: more events than that
  // would be a fault of the engine, which must not run away with the memory.
  if (eventos_.size() >= limiteEventos_)
    throw std::logic_error("el motor ha creado más eventos de los posibles");
  const FilaHojaRuta& hr = problema_.hojaRuta[Ix(fila)];
  // The negated form also rejects NaN.
  if (!(t >= kPrimeraFecha && t < kTrasUltimaFecha))
    throw ErrorCalculo(mensajes::Operacion(idPedido, hr.codPieza, hr.fase) +
                       ": la fecha del evento queda fuera de las fechas admitidas "
                       "(del año 1 al 9999).");
  Evento e;
  e.idEvento = opciones_.siguienteIdEvento + static_cast<std::int64_t>(eventos_.size());
  // The agenda and the stored event use the same rounded time.
  e.tEvento = RedondeaAlMilisegundo(t);
  e.nPieza = nPieza;
  e.nMaq = nMaq;
  e.fase = *hr.fase;
  e.evento = tipo;
  e.idPedido = idPedido;
  const auto indice = static_cast<std::uint32_t>(eventos_.size());
  eventos_.push_back(e);
  filaEvento_.push_back(fila);
  agenda_->Anadir(e.tEvento, indice, tipo == kLlegada ? nMaq : 0);
}

// A negative row means no routing row was found for the operation. A missing preparation time is
// reported before a missing unit time.
const FilaHojaRuta& Simulador::TiemposDe(const Evento& e, std::int32_t fila) const {
  if (fila < 0)
    throw ErrorCalculo("Pedido " + std::to_string(e.idPedido) + ", fase " + std::to_string(e.fase) +
                       ": la operación no está en la hoja de ruta.");
  const FilaHojaRuta& hr = problema_.hojaRuta[Ix(fila)];
  const char* falta = !hr.tPreparacion ? "tiempo de preparación"
                      : !hr.tUnitario  ? "tiempo unitario"
                                       : nullptr;
  if (falta)
    throw ErrorCalculo(mensajes::Operacion(e.idPedido, hr.codPieza, hr.fase) + ", máquina " +
                       mensajes::Codigo(hr.codMaquina) + ": la hoja de ruta no tiene " + falta +
                       ".");
  return hr;
}

// The lot is rounded half to even: 2.5 gives 2 and 3.5 gives 4. A missing order or lot stops the
// calculation.
std::int32_t Simulador::LoteDe(const Evento& e) const {
  const std::int32_t pos = indice_->PosicionPedido(static_cast<std::uint16_t>(e.idPedido));
  const FilaPedido* p = pos > 0 ? &problema_.pedidos[Ix(pos - 1)] : nullptr;
  if (!p || !p->lote)
    throw ErrorCalculo(mensajes::Operacion(e.idPedido, p ? p->codPieza : std::nullopt, e.fase) +
                       (p ? ": el pedido no tiene lote." : ": el pedido no existe."));
  return static_cast<std::int32_t>(RedondeoPar(*p->lote));
}

void Simulador::Encolar(std::int32_t nMaq, const EntradaCola& entrada) {
  // Looks up the routing row from the part, machine and phase.
  EncolarFila(nMaq, entrada, indice_->FilaTiempos(entrada.nPieza, nMaq, entrada.fase));
}

// Computes the values the rules read: p, the entry's processing time; w, the order's load not yet
// started; and r, its phases not yet started. It also logs a register row with the queue length
// after the entry is added.
void Simulador::EncolarFila(std::int32_t nMaq, const EntradaCola& entrada, std::int32_t fila) {
  ColaMaquina& cola = colas_[Ix(nMaq)];
  // While an entry waits, nothing of its order starts, so what the rules read
  // of the order stays as it is now.
  const PedidoSim& pedido = pedidos_[Ix(BuscarPedido(entrada.idPedido))];
  ValoresEntrada v;
  v.p = entrada.TiempoProceso();
  v.w = pedido.carga - pedido.cargaIniciada;
  v.r = static_cast<std::uint16_t>(pedido.nFases - pedido.fasesIniciadas);
  v.fechaEntrega = entrada.fechaEntrega;
  v.tLlegada = entrada.tLlegada;
  cola.Anadir(entrada, v, fila);
  // Register ids continue from siguienteIdReg, numbered by position in the buffer.
  regPedBuf_.push_back({opciones_.siguienteIdReg + static_cast<std::int64_t>(regPedBuf_.size()),
                        nMaq, entrada.tLlegada, cola.NCola()});
}

// Removes the order's entry from the queue. A register row is logged only when something was
// removed.
std::optional<EntradaCola> Simulador::Desencolar(std::int32_t nMaq, std::uint16_t idPedido,
                                                 FechaHora t) {
  ColaMaquina& cola = colas_[Ix(nMaq)];
  auto quitada = cola.Quitar(idPedido);
  if (quitada)
    regPedBuf_.push_back({opciones_.siguienteIdReg + static_cast<std::int64_t>(regPedBuf_.size()),
                          nMaq, t, cola.NCola()});
  return quitada;
}

// A position past the records, for example before IniciarPedidos has run, falls back to the blank
// slot 0.
std::int32_t Simulador::BuscarPedido(std::uint16_t idPedido) const {
  const std::int32_t pos = indice_->PosicionPedido(idPedido);
  return pos < static_cast<std::int32_t>(pedidos_.size()) ? pos : 0;
}

std::vector<MaquinaSim> Simulador::MaquinasSim(std::size_t maxCola) const {
  std::vector<MaquinaSim> m = maquinas_;
  // Slot 0 is included, with whatever queue colas_[0] holds. Each queue gives at most maxCola
  // entries.
  for (std::size_t k = 0; k < m.size(); ++k) m[k].cola = colas_[k].Entradas(maxCola);
  return m;
}

std::int32_t Simulador::NCola(std::int32_t nMaq) const {
  // A machine number outside the table gives 0.
  return nMaq >= 1 && Ix(nMaq) < colas_.size() ? colas_[Ix(nMaq)].NCola() : 0;
}

// A copy of every piece of mutable state. Of the events, only their count and the pending ones are
// kept.
class Simulador::Instantanea {
 public:
  explicit Instantanea(const Simulador& s)
      : tActual(s.tActual_),
        instanteAbierto(s.instanteAbierto_),
        maquinas(s.maquinas_),
        colas(s.colas_),
        pedidos(s.pedidos_),
        agenda(*s.agenda_),
        azar(s.azar_),
        nEventos(s.eventos_.size()),
        nRegistros(s.regPedBuf_.size()) {
    // Processing later sets ejecutado on these and may change them, so Restaurar writes back the
    // saved copies.
    for (const std::uint32_t i : agenda.Pendientes())
      esperando.push_back({i, s.filaEvento_[i], s.eventos_[i]});
  }

  struct Esperando {
    std::uint32_t indice;
    std::int32_t fila;
    Evento evento;
  };

  FechaHora tActual;
  bool instanteAbierto;
  std::vector<MaquinaSim> maquinas;
  std::vector<ColaMaquina> colas;
  std::vector<PedidoSim> pedidos;
  Agenda agenda;
  GeneradorAleatorio azar;
  std::size_t nEventos;
  std::size_t nRegistros;
  std::vector<Esperando> esperando;
};

std::shared_ptr<const Simulador::Instantanea> Simulador::TomarInstantanea() const {
  // Const and shared, so that several holders, such as Reproduccion's map, can keep one snapshot.
  return std::make_shared<const Instantanea>(*this);
}

// Resizing drops the events and register rows created after the snapshot. Events below nEventos
// that were already executed keep their current contents.
void Simulador::Restaurar(const Instantanea& i) {
  tActual_ = i.tActual;
  instanteAbierto_ = i.instanteAbierto;
  maquinas_ = i.maquinas;
  colas_ = i.colas;
  pedidos_ = i.pedidos;
  *agenda_ = i.agenda;
  azar_ = i.azar;
  // Only the length of the rows counts from here on (it numbers the next
  // ones), and the waiting events, which are read when processed.
  eventos_.resize(i.nEventos);
  filaEvento_.resize(i.nEventos);
  regPedBuf_.resize(i.nRegistros);
  for (const Instantanea::Esperando& e : i.esperando) {
    eventos_[e.indice] = e.evento;
    filaEvento_[e.indice] = e.fila;
  }
}

// Moves the events, register rows and order records out, so the simulator cannot be used
// afterwards. MaquinasSim still works because it reads maquinas_ and colas_, which are not moved.
// nPieza and nMaq number the table rows from 1.
ResultadoCalculo Simulador::TomarResultado() && {
  ResultadoCalculo r;
  r.eventos = std::move(eventos_);
  r.regPedBuf = std::move(regPedBuf_);
  r.nPieza.resize(problema_.piezas.size());
  for (std::size_t i = 0; i < r.nPieza.size(); ++i) r.nPieza[i] = static_cast<std::int32_t>(i + 1);
  r.nMaq.resize(problema_.maquinas.size());
  for (std::size_t i = 0; i < r.nMaq.size(); ++i) r.nMaq[i] = static_cast<std::int32_t>(i + 1);
  r.tActual = tActual_;
  r.numMaquinas = numMaquinas_;
  r.maquinasSim = MaquinasSim();
  r.pedidosSim = std::move(pedidos_);
  return r;
}

}  // namespace vorsel
