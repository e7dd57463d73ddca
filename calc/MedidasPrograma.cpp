// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/MedidasPrograma.h"

#include "db/PuenteMotor.h"

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>

namespace vorsel {

namespace {

// The highest phase number of each part code: the phase whose end finishes
// an order of that part.
std::unordered_map<std::string, std::int32_t> UltimasFases(const Problema& p) {
  std::unordered_map<std::string, std::int32_t> ultima;
  for (const FilaHojaRuta& hr : p.hojaRuta) {
    if (!hr.codPieza || !hr.fase) continue;
    const auto [it, nueva] = ultima.emplace(*hr.codPieza, *hr.fase);
    if (!nueva) it->second = std::max(it->second, *hr.fase);
  }
  return ultima;
}

// The routing rows of each part code, in table order.
std::unordered_map<std::string, std::vector<std::size_t>> FilasPorPieza(const Problema& p) {
  std::unordered_map<std::string, std::vector<std::size_t>> filas;
  for (std::size_t i = 0; i < p.hojaRuta.size(); ++i)
    if (p.hojaRuta[i].codPieza) filas[*p.hojaRuta[i].codPieza].push_back(i);
  return filas;
}

}  // namespace

std::vector<FinPedido> MedidasPrograma::FinesPedidos(const Problema& problema,
                                                     const std::vector<Evento>& eventos) {
  const auto ultimas = UltimasFases(problema);
  std::vector<FinPedido> fines(problema.pedidos.size());
  std::vector<std::optional<std::int32_t>> ultimaFase(problema.pedidos.size());
  // An id names the first row that has it, as every lookup of the engine does.
  std::unordered_map<std::int32_t, std::size_t> posicion;
  posicion.reserve(problema.pedidos.size());
  for (std::size_t i = 0; i < problema.pedidos.size(); ++i) {
    const FilaPedido& p = problema.pedidos[i];
    fines[i].idPedido = p.idPedido;
    fines[i].fechaPedido = p.fechaPedido.value_or(0.0);
    fines[i].fechaEntrega = p.fechaEntrega.value_or(0.0);
    posicion.emplace(p.idPedido, i);
    if (p.codPieza)
      if (const auto it = ultimas.find(*p.codPieza); it != ultimas.end()) ultimaFase[i] = it->second;
  }
  for (const Evento& e : eventos) {
    if (e.evento != kFin || !e.ejecutado) continue;
    const auto it = posicion.find(e.idPedido);
    if (it == posicion.end() || ultimaFase[it->second] != e.fase) continue;
    auto& fin = fines[it->second].fin;
    fin = fin ? std::max(*fin, e.tEvento) : e.tEvento;
  }
  return fines;
}

std::pair<FechaHora, FechaHora> MedidasPrograma::InicioYFin(const std::vector<Evento>& eventos) {
  std::optional<FechaHora> inicio;
  std::optional<FechaHora> fin;
  for (const Evento& e : eventos) {
    if (e.evento == kInicio && (!inicio || e.tEvento < *inicio)) inicio = e.tEvento;
    if (e.evento == kFin && (!fin || e.tEvento > *fin)) fin = e.tEvento;
  }
  return {inicio.value_or(0.0), fin.value_or(0.0)};
}

double MedidasPrograma::CargaTotal(const Problema& problema) {
  // The machine-load query joins every order with the routing rows of its
  // part (orders in table order, each part's rows in table order), groups
  // the terms by machine code in code order (an empty code first) and sums
  // each group in that order; the total adds the groups in turn. The same
  // order here gives the same rounding, to the last bit.
  const auto filas = FilasPorPieza(problema);
  struct Grupo {
    bool conValor = false;
    double suma = 0.0;
  };
  std::map<std::optional<std::string>, Grupo> grupos;
  for (const FilaPedido& p : problema.pedidos) {
    if (!p.codPieza) continue;
    const auto it = filas.find(*p.codPieza);
    if (it == filas.end()) continue;
    for (const std::size_t i : it->second) {
      const FilaHojaRuta& hr = problema.hojaRuta[i];
      Grupo& g = grupos[hr.codMaquina];
      if (!hr.tPreparacion || !hr.tUnitario || !p.lote) continue;
      g.suma += *hr.tPreparacion + *hr.tUnitario * *p.lote;
      g.conValor = true;
    }
  }
  double total = 0.0;
  for (const auto& [codigo, g] : grupos)
    if (g.conValor) total += g.suma;
  return total;
}

std::optional<double> MedidasPrograma::Ocupacion(const Problema& problema, const std::vector<Evento>& eventos,
                                                 double cargaTotal, double duracion) {
  const auto maquinas = static_cast<double>(problema.maquinas.size());
  if (duracion == 0.0 || maquinas == 0.0) return std::nullopt;

  const auto filas = FilasPorPieza(problema);
  std::size_t operaciones = 0;
  for (const FilaPedido& p : problema.pedidos)
    if (p.codPieza)
      if (const auto it = filas.find(*p.codPieza); it != filas.end()) operaciones += it->second.size();
  std::size_t iniciadas = 0;
  for (const Evento& e : eventos) iniciadas += e.evento == kInicio && e.ejecutado;

  double porcentaje = 0.0;
  if (iniciadas >= operaciones) {
    porcentaje = cargaTotal / duracion / maquinas * 100;
  } else {
    // An operation's end event is created when its start is processed, and
    // an order runs one operation at a time, so in creation order every end
    // follows the start of its own operation.
    std::unordered_map<std::int32_t, FechaHora> inicio;
    double trabajado = 0.0;
    for (const Evento& e : eventos) {
      if (e.evento == kInicio && e.ejecutado) inicio[e.idPedido] = e.tEvento;
      if (e.evento != kFin) continue;
      if (const auto it = inicio.find(e.idPedido); it != inicio.end())
        trabajado += (e.tEvento - it->second) * 24 * 60;
    }
    porcentaje = trabajado / (maquinas * duracion) * 100;
  }
  return std::min(100.0, RedondeaDecimales(porcentaje, 2));
}

void MedidasPrograma::ContarPedidos(const std::vector<FinPedido>& fines, Medidas* m) {
  m->pedidosATiempo = 0;
  m->pedidosRetrasados = 0;
  m->margenTotal = 0.0;
  m->flujoMedio.reset();
  m->retrasoTotal.reset();
  m->retrasoMaximo.reset();
  double flujo = 0.0;
  double retraso = 0.0;
  double maximo = 0.0;
  std::int32_t terminados = 0;
  for (const FinPedido& f : fines) {
    if (!f.Terminado()) continue;
    ++terminados;
    const double margen = f.MargenDias();
    m->margenTotal += margen;
    if (margen < 0)
      ++m->pedidosRetrasados;
    else
      ++m->pedidosATiempo;
    flujo += f.FlujoMinutos();
    const double tarde = std::max(0.0, f.RetrasoMinutos());
    retraso += tarde;
    maximo = std::max(maximo, tarde);
  }
  if (terminados == 0) return;
  m->flujoMedio = flujo / terminados;
  m->retrasoTotal = retraso;
  m->retrasoMaximo = maximo;
}

Medidas MedidasPrograma::Calcular(const Problema& problema, const std::vector<Evento>& eventos,
                                  double tiempoCalculo) {
  Medidas m;
  std::tie(m.inicio, m.fin) = InicioYFin(eventos);
  m.duracion = (m.fin - m.inicio) * 24 * 60;
  m.cargaTotal = CargaTotal(problema);
  m.ocupacion = Ocupacion(problema, eventos, m.cargaTotal, m.duracion);
  ContarPedidos(FinesPedidos(problema, eventos), &m);
  m.tiempoCalculo = tiempoCalculo;
  return m;
}

bool MedidasPrograma::LeerFinesPedidos(std::vector<FinPedido>* fines, QString* error) {
  Problema problema;
  std::vector<Evento> eventos;
  if (!PuenteMotor::LeerProblema(&problema, error) || !PuenteMotor::LeerEventos(&eventos, error)) return false;
  *fines = FinesPedidos(problema, eventos);
  return true;
}

}  // namespace vorsel
