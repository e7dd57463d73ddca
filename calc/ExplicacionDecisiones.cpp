// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ExplicacionDecisiones.h"

#include "calc/EstadoCalculo.h"
#include "db/PuenteMotor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <vorsel/engine/Reproduccion.h>

namespace vorsel {

namespace {

// Stores the text when the caller asked for one and returns false, so callers can return its
// result directly.
bool Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

// A code that is not present becomes an empty string.
QString Codigo(const std::optional<std::string>& c) {
  return c ? QString::fromStdString(*c) : QString();
}

const QString kProblemaCambiado = QStringLiteral(
    "El registro de eventos no corresponde al problema actual: el problema ha cambiado desde el "
    "cálculo. Vuelva a calcular para ver por qué se eligió cada operación.");

}  // namespace

// Forwards each decision the replay reports to Guardar on the owning ExplicacionDecisiones.
class ExplicacionDecisiones::Recolector : public ObservadorDecisiones {
 public:
  explicit Recolector(ExplicacionDecisiones* e) : e_(e) {}
  void Decidida(const Decision& d) override { e_->Guardar(d); }

 private:
  ExplicacionDecisiones* e_;
};

ExplicacionDecisiones::ExplicacionDecisiones() = default;
ExplicacionDecisiones::~ExplicacionDecisiones() = default;

bool ExplicacionDecisiones::Preparar(const EstadoCalculo* estado, QString* error) {
  // Everything from the previous preparation is dropped first. A Preparar that fails therefore
  // leaves problema_ empty, and Explicar refuses every index.
  reproduccion_.reset();
  guardadas_.clear();
  problema_.reset();
  std::int64_t primerId = 0;
  if (!EventosInicio::Leer(&inicios_, error) || !EventosInicio::PrimerIdEvento(&primerId, error))
    return false;
  if (inicios_.empty())
    return Fallo(error, QStringLiteral("No hay ninguna operación iniciada que explicar: calcule "
                                       "primero la secuenciación."));
  // The problem kept in memory is reused only when the log's first event id equals the id the last
  // calculation started numbering from. That match shows the log came from that calculation.
  if (estado && estado->problema && estado->opciones.siguienteIdEvento == primerId) {
    problema_ = estado->problema;
    opciones_ = estado->opciones;
  } else {
    // Events of an earlier session: the problem in the database is the best
    // guess; each explanation checks it against the log.
    auto p = std::make_shared<Problema>();
    if (!PuenteMotor::LeerProblema(p.get(), error)) return false;
    // In the fallback, any machine with rule id 1 makes preparation fail, following the message
    // about replaying random-rule decisions.
    const bool azar = std::any_of(p->maquinas.begin(), p->maquinas.end(),
                                  [](const FilaMaquina& m) { return m.idReglaSec == 1; });
    if (azar)
      return Fallo(error, QStringLiteral("Las decisiones de la regla aleatoria solo se pueden "
                                         "repetir después de calcular en esta sesión: vuelva a "
                                         "calcular."));
    problema_ = std::move(p);
    opciones_ = Opciones{};
    opciones_.siguienteIdEvento = primerId;
  }
  // No decision observer travels in the options; instead Explicar passes its Recolector to each
  // IrA call.
  opciones_.decisiones = nullptr;
  return true;
}

// This is a binary search, so inicios_ must be sorted by idEvento in ascending order. It returns
// -1 when the id is not logged.
int ExplicacionDecisiones::Indice(std::int64_t idEvento) const {
  const auto it = std::lower_bound(
      inicios_.begin(), inicios_.end(), idEvento,
      [](const InicioRegistrado& i, std::int64_t id) { return i.idEvento < id; });
  if (it == inicios_.end() || it->idEvento != idEvento) return -1;
  return static_cast<int>(it - inicios_.begin());
}

// A linear search for the first logged start at or after t; it returns -1 when every start is
// earlier.
int ExplicacionDecisiones::PrimeroDesde(FechaHora t) const {
  for (std::size_t i = 0; i < inicios_.size(); ++i)
    if (inicios_[i].t >= t) return static_cast<int>(i);
  return -1;
}

int ExplicacionDecisiones::IndiceDeTarea(std::int32_t nMaq, std::int32_t idPedido,
                                         FechaHora t) const {
  // Times come from two tables stored to the millisecond; half of one is
  // tolerance enough.
  constexpr double kMedioMs = 0.5 / kMilisegundosPorDia;
  // The first start with the same machine and order within half a millisecond wins. Example: t
  // differing by 0.3 ms matches, while 0.6 ms does not.
  for (std::size_t i = 0; i < inicios_.size(); ++i) {
    const InicioRegistrado& r = inicios_[i];
    if (r.nMaq == nMaq && r.idPedido == idPedido && std::abs(r.t - t) < kMedioMs)
      return static_cast<int>(i);
  }
  return -1;
}

void ExplicacionDecisiones::Guardar(const Decision& d) {
  const int indice = Indice(d.idEvento);
  // Decisions whose event is not in the log of starts are ignored.
  if (indice < 0) return;
  Explicacion e;
  e.decision = d;
  const auto& maquinas = problema_->maquinas;
  const auto& piezas = problema_->piezas;
  // Machine and part numbers count from 1, so number n reads entry n - 1. Out-of-range numbers
  // give an empty code.
  const auto codMaquina = [&](std::int32_t nMaq) {
    return nMaq >= 1 && static_cast<std::size_t>(nMaq) <= maquinas.size()
               ? Codigo(maquinas[static_cast<std::size_t>(nMaq - 1)].codMaquina)
               : QString();
  };
  const auto codPieza = [&](std::int32_t nPieza) {
    return nPieza >= 1 && static_cast<std::size_t>(nPieza) <= piezas.size()
               ? Codigo(piezas[static_cast<std::size_t>(nPieza - 1)].codPieza)
               : QString();
  };
  e.codMaquina = codMaquina(d.nMaq);
  for (const EntradaDecision& f : d.cola) e.codPiezas.push_back(codPieza(f.nPieza));
  // Only the head of each queue is shown; copying whole queues at every
  // decision would cost more than the replay itself.
  const std::vector<MaquinaSim> ahora = reproduccion_->Maquinas(kPrimeras);
  // Index 0 of the engine's machine list is unused, so the loop starts at 1. Machines without a
  // code are left out of the snapshot.
  for (std::size_t k = 1; k < ahora.size(); ++k) {
    const auto nMaq = static_cast<std::int32_t>(k);
    if (!maquinas[k - 1].codMaquina) continue;
    ColaEnInstante c;
    c.nMaq = nMaq;
    c.codMaquina = codMaquina(nMaq);
    c.idReglaSec = ahora[k].idReglaSec;
    c.ocupada = ahora[k].ocupada == 1;
    // The full queue length comes from NCola, while only the first kPrimeras entries are copied.
    c.longitud = reproduccion_->NCola(nMaq);
    for (const EntradaCola& en : ahora[k].cola)
      c.primeras.push_back({en.idPedido, codPieza(en.nPieza), en.fase});
    e.colas.push_back(std::move(c));
  }
  // Explanations are keyed by position in inicios_, not by event id; a later replay over the same
  // decision replaces the stored one.
  guardadas_[indice] = std::move(e);
}

bool ExplicacionDecisiones::Coincide(const Explicacion& e, QString* error) const {
  const Decision& d = e.decision;
  // The index found here is never -1, because Guardar stores only decisions whose event it found.
  const InicioRegistrado& r = inicios_[static_cast<std::size_t>(Indice(d.idEvento))];
  // posicionElegida counts from 1 into the queue, so any value outside 1 to the queue size cannot
  // be the logged start.
  if (d.posicionElegida < 1 || static_cast<std::size_t>(d.posicionElegida) > d.cola.size())
    return Fallo(error, kProblemaCambiado);
  const EntradaDecision& elegida = d.cola[static_cast<std::size_t>(d.posicionElegida - 1)];
  // The decision's time is rounded to the millisecond before comparing, because the log stores
  // times to the millisecond.
  if (d.nMaq != r.nMaq || elegida.idPedido != r.idPedido || elegida.fase != r.fase ||
      RedondeaAlMilisegundo(d.t) != r.t)
    return Fallo(error, kProblemaCambiado);
  return true;
}

std::optional<Explicacion> ExplicacionDecisiones::Explicar(int indice, QString* error) {
  if (!problema_ || indice < 0 || static_cast<std::size_t>(indice) >= inicios_.size()) {
    Fallo(error, QStringLiteral("No hay ninguna decisión que explicar en ese evento."));
    return std::nullopt;
  }
  auto it = guardadas_.find(indice);
  if (it == guardadas_.end()) {
    const std::int64_t id = inicios_[static_cast<std::size_t>(indice)].idEvento;
    if (!reproduccion_) {
      // A single replay is built lazily and reused across calls. It gets a snapshot spacing of n /
      // kInstantaneas + 1 starts, but never less than kMinimoEntreInstantaneas.
      const auto n = static_cast<std::int64_t>(inicios_.size());
      reproduccion_ = std::make_unique<Reproduccion>(
          *problema_, opciones_,
          std::max<std::int64_t>(kMinimoEntreInstantaneas, n / kInstantaneas + 1));
    }
    // Going forward, keep what lies between; from a snapshot, the window
    // before the decision asked for.
    const int desde = std::max(0, indice - kVentana);
    Recolector recolector(this);
    reproduccion_->IrA(id, inicios_[static_cast<std::size_t>(desde)].idEvento, &recolector);
    // Keep memory bounded: only the explanations near this one stay.
    for (auto g = guardadas_.begin(); g != guardadas_.end();)
      g = std::abs(g->first - indice) > 2 * kVentana ? guardadas_.erase(g) : std::next(g);
    it = guardadas_.find(indice);
    // Still missing after the replay: either the replay stopped early with its own error, or the
    // decision never occurred because the problem differs from the log.
    if (it == guardadas_.end()) {
      if (reproduccion_->Error())
        Fallo(error, QStringLiteral("El cálculo repetido se detiene antes de esta decisión: %1")
                         .arg(QString::fromStdString(*reproduccion_->Error())));
      else
        Fallo(error, kProblemaCambiado);
      return std::nullopt;
    }
  }
  // Even a stored explanation is checked against the logged start before it is returned.
  if (!Coincide(it->second, error)) return std::nullopt;
  return it->second;
}

}  // namespace vorsel
