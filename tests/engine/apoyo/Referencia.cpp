// SPDX-License-Identifier: GPL-3.0-or-later
#include "Referencia.h"

#include <algorithm>
#include <stdexcept>

#include "vorsel/engine/GeneradorAleatorio.h"
#include "vorsel/engine/ReglaSecuenciacion.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel::prueba {

namespace {

// Thrown by any failed lookup and caught only in Ejecutar. The calculation then stops, keeping the
// events written so far, and `error` is set.
struct Fallo : std::runtime_error {
  Fallo() : std::runtime_error("búsqueda fallida") {}
};

class Ref {
 public:
  // Parts and machines are numbered from 1 in row order. maquinasSim and pedidosSim keep slot 0
  // unused, so a number indexes its slot directly, and a machine without a rule gets rule 0.
  Ref(const Problema& p, const Opciones& o) : p_(p), o_(o), azar_(o.semilla) {
    r_.tActual = o.tActualPrevio;
    for (std::size_t i = 0; i < p.piezas.size(); ++i) r_.nPieza.push_back(static_cast<int>(i + 1));
    for (std::size_t i = 0; i < p.maquinas.size(); ++i) r_.nMaq.push_back(static_cast<int>(i + 1));
    r_.numMaquinas = static_cast<std::int32_t>(p.maquinas.size());
    r_.maquinasSim.resize(p.maquinas.size() + 1);
    for (std::size_t i = 0; i < p.maquinas.size(); ++i)
      r_.maquinasSim[i + 1].idReglaSec = p.maquinas[i].idReglaSec.value_or(0);
    r_.pedidosSim.resize(1);
  }

  // The steps must run in this order: arrivals, then the order records, then the simulation. r_ is
  // moved out at the end, so each Ref runs only once.
  ResultadoCalculo Ejecutar() {
    try {
      CrearLlegadasIniciales();
      IniciarPedidos();
      Simular();
    } catch (const Fallo&) {
      r_.error = "fallo";
    }
    return std::move(r_);
  }

 private:
  // Lookups: the first matching row, or a failure.
  std::int32_t NPiezaDe(const std::optional<std::string>& c) const {
    // The first matching row wins, so a repeated code always resolves to its earlier row. An
    // absent code never matches.
    for (std::size_t i = 0; i < p_.piezas.size(); ++i)
      if (c && p_.piezas[i].codPieza == c) return static_cast<std::int32_t>(i + 1);
    throw Fallo();
  }
  std::int32_t NMaqDe(const std::optional<std::string>& c) const {
    for (std::size_t i = 0; i < p_.maquinas.size(); ++i)
      if (c && p_.maquinas[i].codMaquina == c) return static_cast<std::int32_t>(i + 1);
    throw Fallo();
  }
  const std::optional<std::string>& CodPiezaDe(std::int32_t n) const {
    return p_.piezas[static_cast<std::size_t>(n - 1)].codPieza;
  }
  const std::optional<std::string>& CodMaquinaDe(std::int32_t n) const {
    return p_.maquinas[static_cast<std::size_t>(n - 1)].codMaquina;
  }
  std::pair<double, double> TiemposDe(const std::optional<std::string>& pieza,
                                      const std::optional<std::string>& maq,
                                      std::int32_t fase) const {
    for (const auto& h : p_.hojaRuta)
      if (pieza && maq && h.codPieza == pieza && h.codMaquina == maq && h.fase == fase) {
        // A matching row that lacks either time fails instead of going on to a later row.
        if (!h.tPreparacion || !h.tUnitario) throw Fallo();
        return {*h.tPreparacion, *h.tUnitario};
      }
    throw Fallo();
  }
  const FilaPedido* Pedido(std::int32_t id) const {
    for (const auto& f : p_.pedidos)
      if (f.idPedido == id) return &f;
    return nullptr;
  }
  std::int32_t LoteDe(std::int32_t id) const {
    const FilaPedido* f = Pedido(id);
    if (!f || !f->lote) throw Fallo();
    // The lot is rounded and narrowed through a 16-bit unsigned value. It is then used both for
    // the end time and for the rule values.
    return static_cast<std::int32_t>(static_cast<std::uint16_t>(RedondeoPar(*f->lote)));
  }
  FechaHora FechaEntregaDe(std::int32_t id) const {
    const FilaPedido* f = Pedido(id);
    // An unknown order or a missing due date gives 0.0.
    return f ? f->fechaEntrega.value_or(0.0) : 0.0;
  }
  // Returns 0 when the id is not found, which points at the unused slot 0.
  std::int32_t BuscarPedido(std::uint16_t id) const {
    for (std::size_t i = 1; i < r_.pedidosSim.size(); ++i)
      if (r_.pedidosSim[i].idPedido == id) return static_cast<std::int32_t>(i);
    return 0;
  }

  void Anadir(FechaHora t, std::int32_t np, std::int32_t nm, std::int32_t fase, std::int32_t tipo,
              std::int32_t id) {
    // A time outside this range stops the calculation with a failure.
    if (!(t >= -693593.0 && t < 2958466.0)) throw Fallo();
    Evento e;
    // Ids continue from siguienteIdEvento in the order events are added. With siguienteIdEvento 5,
    // the third event gets 7.
    e.idEvento = o_.siguienteIdEvento + static_cast<std::int64_t>(r_.eventos.size());
    // Times are rounded so that Simular's exact comparison of times can group events of the same
    // instant.
    e.tEvento = RedondeaAlMilisegundo(t);
    e.nPieza = np;
    e.nMaq = nm;
    e.fase = fase;
    e.evento = tipo;
    e.idPedido = id;
    r_.eventos.push_back(e);
  }
  void Registrar(std::int32_t nMaq, FechaHora t) {
    // Each entry records the machine's queue length after the change, with ids continuing from
    // siguienteIdReg.
    r_.regPedBuf.push_back({o_.siguienteIdReg + static_cast<std::int64_t>(r_.regPedBuf.size()),
                            nMaq, t, r_.maquinasSim[static_cast<std::size_t>(nMaq)].NCola()});
  }

  // Each order whose part has routing enters at the part's smallest non-null phase, on the machine
  // of the first row with that phase. Orders with no dated phase get no arrival. Sorting puts
  // orders without a date first and breaks ties by id. Such an order arrives at 0.0, and Simular
  // then stops at once.
  void CrearLlegadasIniciales() {
    struct FilaQ {
      std::optional<FechaHora> fecha;
      std::string pieza;
      std::optional<std::int32_t> mFase;
      std::int32_t id;
    };
    std::vector<FilaQ> q;
    for (const auto& ped : p_.pedidos) {
      bool une = false;
      std::optional<std::int32_t> m;
      for (const auto& h : p_.hojaRuta)
        if (ped.codPieza && h.codPieza == ped.codPieza) {
          une = true;
          // For example, phases 20, 10 and 30 give 10.
          if (h.fase && (!m || *h.fase < *m)) m = h.fase;
        }
      if (une) q.push_back({ped.fechaPedido, *ped.codPieza, m, ped.idPedido});
    }
    std::sort(q.begin(), q.end(), [](const FilaQ& a, const FilaQ& b) {
      const double fa = a.fecha ? *a.fecha : -1e300, fb = b.fecha ? *b.fecha : -1e300;
      return fa != fb ? fa < fb : a.id < b.id;
    });
    for (const FilaQ& f : q) {
      for (const auto& h : p_.hojaRuta) {
        if (h.codPieza == f.pieza && f.mFase && h.fase == f.mFase) {
          const std::int32_t np = NPiezaDe(h.codPieza);
          // A row whose machine is missing or unknown makes the whole calculation fail.
          const std::int32_t nm = NMaqDe(h.codMaquina);
          Anadir(f.fecha.value_or(0.0), np, nm, *h.fase, kLlegada, f.id);
          break;
        }
      }
    }
  }

  void IniciarPedidos() {
    // One record per order row, so slot i + 1 belongs to row i.
    r_.pedidosSim.assign(p_.pedidos.size() + 1, PedidoSim{});
    for (std::size_t i = 0; i < p_.pedidos.size(); ++i) {
      const FilaPedido& ped = p_.pedidos[i];
      PedidoSim& s = r_.pedidosSim[i + 1];
      s.idPedido = static_cast<std::uint16_t>(ped.idPedido);
      std::optional<double> suma;
      std::int32_t cuenta = 0;
      bool une = false;
      for (const auto& h : p_.hojaRuta) {
        if (!ped.codPieza || h.codPieza != ped.codPieza) continue;
        une = true;
        if (h.fase) ++cuenta;
        // Sums setup plus unit time times the lot as stored, not rounded, over every routing row
        // of the part that has both times. Part A with lot 5 gives (10 + 5) + (0 + 10) = 25
        // minutes. Every row with a phase counts toward nFases.
        if (h.tPreparacion && h.tUnitario && ped.lote) {
          const double t = *h.tPreparacion + *h.tUnitario * *ped.lote;
          suma = suma ? *suma + t : t;
        }
      }
      // An order whose part has no routing keeps carga 0 and nFases 0.
      if (une) {
        s.carga = suma.value_or(0.0);
        s.nFases = static_cast<std::uint16_t>(cuenta);
      }
    }
  }

  // Each round takes the smallest pending time. It stops when nothing is pending, when that time
  // is not above 0 (a NaN included), or when it reaches `hasta`. Within the instant, the list is
  // rescanned after each event, because processing can add events at the same time, and the first
  // in list order, which is the lowest id, always goes next.
  void Simular() {
    for (;;) {
      std::optional<FechaHora> minTE;
      for (const Evento& e : r_.eventos)
        if (!e.ejecutado && (!minTE || e.tEvento < *minTE)) minTE = e.tEvento;
      if (!minTE || !(*minTE > 0.0)) return;
      if (o_.hasta && *minTE >= *o_.hasta) return;
      r_.tActual = *minTE;
      for (;;) {
        std::optional<std::size_t> siguiente;
        for (std::size_t i = 0; i < r_.eventos.size(); ++i)
          if (!r_.eventos[i].ejecutado && r_.eventos[i].tEvento == r_.tActual) {
            siguiente = i;
            break;
          }
        if (!siguiente) break;
        Procesar(*siguiente);
      }
    }
  }

  void Procesar(std::size_t i) {
    r_.eventos[i].ejecutado = true;
    // The event is copied because Anadir pushes onto r_.eventos, which can move the elements.
    const Evento e = r_.eventos[i];
    MaquinaSim& m = r_.maquinasSim[static_cast<std::size_t>(e.nMaq)];
    const FechaHora t = e.tEvento;
    if (e.evento == kLlegada) {
      const auto [tp, tu] = TiemposDe(CodPiezaDe(e.nPieza), CodMaquinaDe(e.nMaq), e.fase);
      EntradaCola c;
      c.nPieza = static_cast<std::uint16_t>(e.nPieza);
      c.fase = static_cast<std::uint16_t>(e.fase);
      c.idPedido = static_cast<std::uint16_t>(e.idPedido);
      c.lote = LoteDe(e.idPedido);
      c.tPreparacion = tp;
      c.tUnitario = tu;
      c.tLlegada = t;
      c.fechaEntrega = FechaEntregaDe(e.idPedido);
      m.cola.push_back(c);
      Registrar(e.nMaq, t);
      // A busy machine waits. While another arrival for this machine at this same time is still
      // pending, the choice is deferred, so only the last of the simultaneous arrivals applies the
      // rule and sees all of them queued.
      if (m.ocupada == 1) return;
      for (const Evento& otro : r_.eventos)
        if (otro.evento == kLlegada && !otro.ejecutado && otro.nMaq == e.nMaq && otro.tEvento == t)
          return;
      AplicarRegla(e.nMaq, t);
    } else if (e.evento == kInicio) {
      m.ocupada = 1;
      std::optional<EntradaCola> quitada;
      // Removes the first queued entry with this order id and writes to the log only when one is
      // found.
      for (std::size_t k = 0; k < m.cola.size(); ++k)
        if (m.cola[k].idPedido == static_cast<std::uint16_t>(e.idPedido)) {
          quitada = m.cola[k];
          m.cola.erase(m.cola.begin() + static_cast<std::ptrdiff_t>(k));
          Registrar(e.nMaq, t);
          break;
        }
      PedidoSim& ps = r_.pedidosSim[static_cast<std::size_t>(
          BuscarPedido(static_cast<std::uint16_t>(e.idPedido)))];
      // Counts started phases and started work, which AplicarRegla subtracts to get what remains.
      ps.fasesIniciadas = static_cast<std::uint16_t>(ps.fasesIniciadas + 1);
      if (quitada)
        ps.cargaIniciada =
            ps.cargaIniciada + quitada->tPreparacion + quitada->lote * quitada->tUnitario;
      const auto [tp, tu] = TiemposDe(CodPiezaDe(e.nPieza), CodMaquinaDe(e.nMaq), e.fase);
      const double l = LoteDe(e.idPedido);
      // Minutes are turned into days. A on M1 takes (5·1 + 10) / 60 / 24, which is 15 minutes, so
      // it ends at 08:15.
      Anadir(t + (l * tu + tp) / 60 / 24, e.nPieza, e.nMaq, e.fase, kFin, e.idPedido);
    } else if (e.evento == kFin) {
      // QSiguienteFase: the order's part's rows with a greater phase, by phase.
      const auto& pieza = CodPiezaDe(e.nPieza);
      const FilaPedido* ped = Pedido(e.idPedido);
      const FilaHojaRuta* mejor = nullptr;
      // The next phase is searched only when the order's part matches the event's part. It is the
      // smallest phase above the current one, with ties going to the earliest row, and it arrives
      // at the same instant t.
      if (ped && ped->codPieza == pieza)
        for (const auto& h : p_.hojaRuta)
          if (h.codPieza == pieza && h.fase && *h.fase > e.fase &&
              (!mejor || *h.fase < *mejor->fase))
            mejor = &h;
      if (mejor) Anadir(t, e.nPieza, NMaqDe(mejor->codMaquina), *mejor->fase, kLlegada, e.idPedido);
      MaquinaSim& mm = r_.maquinasSim[static_cast<std::size_t>(e.nMaq)];
      // A machine with work waiting chooses again at once; otherwise it becomes free.
      if (mm.NCola() > 0)
        AplicarRegla(e.nMaq, t);
      else
        mm.ocupada = 0;
    }
  }

  // The values are read at the moment of the call: minutes of the operation, the order's remaining
  // work, and its remaining phases including the waiting one. For example, a part with three
  // phases and none started gives 3. The due date and the arrival follow. ElegirEntrada returns a
  // 1-based position, or 0 for none.
  void AplicarRegla(std::int32_t nMaq, FechaHora t) {
    const MaquinaSim& m = r_.maquinasSim[static_cast<std::size_t>(nMaq)];
    std::vector<ValoresEntrada> v;
    for (const EntradaCola& c : m.cola) {
      const PedidoSim& ps = r_.pedidosSim[static_cast<std::size_t>(BuscarPedido(c.idPedido))];
      v.push_back({c.lote * c.tUnitario + c.tPreparacion, ps.carga - ps.cargaIniciada,
                   static_cast<std::uint16_t>(ps.nFases - ps.fasesIniciadas), c.fechaEntrega,
                   c.tLlegada});
    }
    const std::int32_t pos = ElegirEntrada(m.idReglaSec, v, t, azar_);
    if (pos == 0) return;
    const EntradaCola& c = m.cola[static_cast<std::size_t>(pos - 1)];
    // The start takes the same instant t, so Simular's inner loop processes it before time moves
    // on.
    Anadir(t, c.nPieza, nMaq, c.fase, kInicio, c.idPedido);
  }

  const Problema& p_;
  const Opciones o_;
  // A single generator serves every decision, so random choices depend on the order in which
  // decisions are made.
  GeneradorAleatorio azar_;
  ResultadoCalculo r_;
};

}  // namespace

// Each call builds a fresh Ref, so no state is carried over between calculations.
ResultadoCalculo CalcularReferencia(const Problema& problema, const Opciones& opciones) {
  return Ref(problema, opciones).Ejecutar();
}

}  // namespace vorsel::prueba
