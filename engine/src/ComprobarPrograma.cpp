// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/ComprobarPrograma.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "vorsel/engine/Problema.h"
#include "vorsel/engine/ResultadoCalculo.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

namespace {

struct Tramo {
  FechaHora inicio;
  FechaHora fin;
  std::int32_t idPedido;
};

class Comprobador {
 public:
  // Only routing rows with a part, a machine and a phase are indexed, and emplace keeps the first
  // row for each key, so a later duplicate row is never used for the check.
  Comprobador(const Problema& p, const ResultadoCalculo& r) : p_(p), r_(r) {
    for (const FilaHojaRuta& f : p.hojaRuta)
      if (f.codPieza && f.codMaquina && f.fase)
        hojaRuta_.emplace(std::make_tuple(*f.codPieza, *f.codMaquina, *f.fase), &f);
    // As with the routing, the first order row with a given id is the one whose lot is used.
    for (const FilaPedido& f : p.pedidos) pedidos_.emplace(f.idPedido, &f);
  }

  std::vector<std::string> Ejecutar() {
    Identificadores();
    // The std::map runs the per-order checks in ascending order id, and within one order the
    // events keep their order in r_.eventos.
    std::map<std::int32_t, std::vector<const Evento*>> porPedido;
    for (const Evento& e : r_.eventos) porPedido[e.idPedido].push_back(&e);
    for (const auto& [id, eventos] : porPedido) Pedido(id, eventos);
    // Maquinas has to run after every Pedido call, because it reads the intervals and waiting
    // arrivals that Pedido collects.
    Maquinas();
    return std::move(fallos_);
  }

 private:
  void Fallo(std::string texto) { fallos_.push_back(std::move(texto)); }

  void Identificadores() {
    // Ids must run without gaps or repeats: with ids 5, 6, 8 the event 8 is reported.
    for (std::size_t i = 1; i < r_.eventos.size(); ++i)
      if (r_.eventos[i].idEvento != r_.eventos[i - 1].idEvento + 1)
        Fallo("IdEvento " + std::to_string(r_.eventos[i].idEvento) + " no sigue al anterior.");
    for (std::size_t i = 1; i < r_.regPedBuf.size(); ++i)
      if (r_.regPedBuf[i].idReg != r_.regPedBuf[i - 1].idReg + 1)
        Fallo("IdReg " + std::to_string(r_.regPedBuf[i].idReg) + " no sigue al anterior.");
    // A time counts as exact when rounding it to the millisecond leaves it unchanged.
    for (const Evento& e : r_.eventos)
      if (RedondeaAlMilisegundo(e.tEvento) != e.tEvento)
        Fallo(Nombre(e) + ": la hora no es un milisegundo exacto.");
  }

  static std::string Nombre(const Evento& e) {
    return "Evento " + std::to_string(e.idEvento) + " (pedido " + std::to_string(e.idPedido) +
           ", fase " + std::to_string(e.fase) + ")";
  }

  // Processing time of the operation of a start event, from the tables.
  std::optional<double> Minutos(const Evento& e) const {
    // nPieza and nMaq are positions from 1 into the part and machine tables, so anything outside
    // 1..size yields no time, and Pedido reports that as missing times.
    if (e.nPieza < 1 || e.nMaq < 1 || static_cast<std::size_t>(e.nPieza) > p_.piezas.size() ||
        static_cast<std::size_t>(e.nMaq) > p_.maquinas.size())
      return std::nullopt;
    const auto& pieza = p_.piezas[static_cast<std::size_t>(e.nPieza - 1)].codPieza;
    const auto& maq = p_.maquinas[static_cast<std::size_t>(e.nMaq - 1)].codMaquina;
    if (!pieza || !maq) return std::nullopt;
    const auto hr = hojaRuta_.find(std::make_tuple(*pieza, *maq, e.fase));
    const auto ped = pedidos_.find(e.idPedido);
    if (hr == hojaRuta_.end() || ped == pedidos_.end()) return std::nullopt;
    const FilaHojaRuta& f = *hr->second;
    if (!f.tPreparacion || !f.tUnitario || !ped->second->lote) return std::nullopt;
    // With a lot that rounds to 10, tUnitario 2 and tPreparacion 5, this gives 25 minutes.
    return RedondeoPar(*ped->second->lote) * *f.tUnitario + *f.tPreparacion;
  }

  void Pedido(std::int32_t id, const std::vector<const Evento*>& ev) {
    const std::string pedido = "Pedido " + std::to_string(id);
    // Each event that has a successor must have been executed, and the fault is reported against
    // the event that follows.
    for (std::size_t i = 1; i < ev.size(); ++i)
      if (!ev[i - 1]->ejecutado)
        Fallo(Nombre(*ev[i]) + ": sigue a un evento sin procesar del mismo pedido.");
    for (std::size_t i = 0; i < ev.size(); ++i) {
      const Evento& e = *ev[i];
      // The expected type cycles 1, 2, 3, 1, ... along the order's events; at the first mismatch
      // the checks of this order stop, since every later position would be off as well.
      const std::int32_t esperado = static_cast<std::int32_t>(i % 3) + 1;
      if (e.evento != esperado) {
        Fallo(Nombre(e) + ": se esperaba el tipo " + std::to_string(esperado) + ".");
        return;
      }
      if (esperado == kLlegada) {
        // From the second arrival on, the phase must be greater than that of the arrival three
        // events back, and the time must equal that of the end just before it.
        if (i >= 3 && (e.fase <= ev[i - 3]->fase || e.tEvento != ev[i - 1]->tEvento))
          Fallo(Nombre(e) + ": no llega al acabar la fase anterior con una fase mayor.");
        continue;
      }
      const Evento& previo = *ev[i - 1];
      if (e.nMaq != previo.nMaq || e.fase != previo.fase || e.nPieza != previo.nPieza)
        Fallo(Nombre(e) + ": cambia de máquina, fase o pieza dentro de una operación.");
      if (esperado == kInicio) {
        if (e.tEvento < previo.tEvento) Fallo(Nombre(e) + ": empieza antes de llegar.");
        continue;
      }
      // The minutes are turned into days through kMinutosPorDia and rounded to the millisecond
      // before the exact comparison.
      const auto minutos = Minutos(previo);
      if (!minutos) {
        Fallo(Nombre(e) + ": no hay tiempos ni lote para la operación.");
      } else if (e.tEvento != RedondeaAlMilisegundo(previo.tEvento + *minutos / kMinutosPorDia)) {
        Fallo(Nombre(e) + ": el fin no es el inicio más el tiempo de proceso.");
      }
      // The interval is kept even when its end time failed the check, so the machine overlap check
      // still sees it.
      tramos_[e.nMaq].push_back({previo.tEvento, e.tEvento, id});
    }
    // An order whose last event is an executed arrival is taken to be still waiting in that
    // machine's queue at the end.
    if (!ev.empty() && ev.back()->evento == kLlegada && ev.back()->ejecutado)
      esperando_[ev.back()->nMaq].push_back(ev.back());
    if (!ev.empty() && ev.back()->evento == kInicio)
      Fallo(pedido + ": su último inicio no tiene fin.");
  }

  void Maquinas() {
    for (auto& [nMaq, tramos] : tramos_) {
      // The intervals are sorted by start and then by end, and the stable sort keeps record order
      // on a full tie.
      std::stable_sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) {
        return a.inicio != b.inicio ? a.inicio < b.inicio : a.fin < b.fin;
      });
      for (std::size_t i = 1; i < tramos.size(); ++i)
        if (tramos[i].inicio < tramos[i - 1].fin)
          Fallo("Máquina " + std::to_string(nMaq) + ": el pedido " +
                std::to_string(tramos[i].idPedido) + " empieza antes de que acabe el pedido " +
                std::to_string(tramos[i - 1].idPedido) + ".");
    }
    // Slot 0 of maquinasSim is skipped; operator[] gives an empty list for a machine with nothing
    // waiting.
    for (std::size_t k = 1; k < r_.maquinasSim.size(); ++k) {
      const auto nMaq = static_cast<std::int32_t>(k);
      auto esperan = esperando_[nMaq];
      // The expected queue is ordered by arrival time, with event id breaking ties.
      std::sort(esperan.begin(), esperan.end(), [](const Evento* a, const Evento* b) {
        return a->tEvento != b->tEvento ? a->tEvento < b->tEvento : a->idEvento < b->idEvento;
      });
      const auto& cola = r_.maquinasSim[k].cola;
      // Both queues must match in length and at every position in order, phase and arrival time.
      bool igual = cola.size() == esperan.size();
      for (std::size_t j = 0; igual && j < cola.size(); ++j)
        igual = cola[j].idPedido == esperan[j]->idPedido && cola[j].fase == esperan[j]->fase &&
                cola[j].tLlegada == esperan[j]->tEvento;
      if (!igual)
        Fallo("Máquina " + std::to_string(nMaq) +
              ": la cola final no es la de las operaciones que llegaron y no empezaron.");
    }
    // The running queue length per machine starts at 0, so a sequence 1, 2, 1 passes while 1, 1
    // fails at the second record.
    std::map<std::int32_t, std::int32_t> longitud;
    for (const RegistroBuffer& reg : r_.regPedBuf) {
      std::int32_t& n = longitud[reg.nMaq];
      if (reg.numPedidos != n + 1 && reg.numPedidos != n - 1)
        Fallo("Registro " + std::to_string(reg.idReg) + ": la cola no cambia en uno.");
      n = reg.numPedidos;
    }
    // Only machines that appear in the records are compared with their final NCola.
    for (const auto& [nMaq, n] : longitud)
      if (nMaq < 1 || static_cast<std::size_t>(nMaq) >= r_.maquinasSim.size() ||
          r_.maquinasSim[static_cast<std::size_t>(nMaq)].NCola() != n)
        Fallo("Máquina " + std::to_string(nMaq) +
              ": el registro no acaba en la longitud de la cola.");
  }

  const Problema& p_;
  const ResultadoCalculo& r_;
  std::map<std::tuple<std::string, std::string, std::int32_t>, const FilaHojaRuta*> hojaRuta_;
  std::map<std::int32_t, const FilaPedido*> pedidos_;
  std::map<std::int32_t, std::vector<Tramo>> tramos_;
  std::map<std::int32_t, std::vector<const Evento*>> esperando_;
  std::vector<std::string> fallos_;
};

}  // namespace

// The result is an empty list when every check passes.
std::vector<std::string> ComprobarPrograma(const Problema& problema, const ResultadoCalculo& resultado) {
  return Comprobador(problema, resultado).Ejecutar();
}

}  // namespace vorsel
