// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneradorBench.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "vorsel/engine/Tiempo.h"

namespace vorsel::bench {

namespace {

constexpr std::int32_t kMaquinas = 20;
constexpr std::int32_t kFases = 10;
constexpr FechaHora kInicio = 43983.0 + 8.0 / 24.0;  // 1 June 2020, 08:00

class Azar {
 public:
  explicit Azar(std::uint64_t semilla) : g_(semilla) {}
  // The top 53 bits of the draw, scaled by 2^-53, give a double in [0, 1) from integer arithmetic
  // alone, so the same seed yields the same sequence everywhere.
  double Uniforme() { return static_cast<double>(g_() >> 11) * 0x1.0p-53; }
  std::int32_t Entre(std::int32_t a, std::int32_t b) {  // a..b inclusive
    // For a = 1 and b = 20, Uniforme() * 20 lies in [0, 20); truncation gives 0..19, and adding a
    // gives 1..20.
    return a + static_cast<std::int32_t>(Uniforme() * (b - a + 1));
  }
  // Rounded to two decimals after scaling, so the result can equal b.
  double Real(double a, double b) { return RedondeaDecimales(a + Uniforme() * (b - a), 2); }

 private:
  std::mt19937_64 g_;
};

}  // namespace

Problema GenerarProblemaBench(const AjustesBench& a) {
  Azar azar(a.semilla);
  Problema p;
  for (std::int32_t k = 1; k <= kMaquinas; ++k)
    p.maquinas.push_back({"M" + std::to_string(k), a.regla});

  // One order per ten operations and one part per five orders, each at least 1: 2000 operations
  // give 200 orders and 40 parts.
  const std::int32_t pedidos = std::max(1, a.operaciones / kFases);
  const std::int32_t piezas = std::max(1, pedidos / 5);
  std::vector<double> cargaFija(static_cast<std::size_t>(piezas));
  std::vector<double> cargaUnidad(static_cast<std::size_t>(piezas));
  std::int32_t idHR = 1;
  for (std::int32_t k = 0; k < piezas; ++k) {
    const std::string cod = "P" + std::to_string(k + 1);
    p.piezas.push_back({cod});
    std::int32_t anterior = 0;
    for (std::int32_t f = 1; f <= kFases; ++f) {
      std::int32_t m;
      // Draws again until the machine differs from the previous phase's; for phase 1, anterior is
      // 0 and any machine passes.
      do m = azar.Entre(1, kMaquinas);
      while (m == anterior);
      anterior = m;
      const double tp = azar.Real(10, 60);
      const double tu = azar.Real(0.5, 5);
      cargaFija[static_cast<std::size_t>(k)] += tp;
      cargaUnidad[static_cast<std::size_t>(k)] += tu;
      // Route ids run on across all parts; phase numbers are 10, 20 ... 100.
      p.hojaRuta.push_back({idHR++, cod, "M" + std::to_string(m), 10 * f, tp, tu});
    }
  }

  struct Borrador {
    std::int32_t pieza;
    double lote;
    double carga;
  };
  std::vector<Borrador> borradores;
  double cargaTotal = 0.0;
  for (std::int32_t i = 0; i < pedidos; ++i) {
    const std::int32_t k = azar.Entre(0, piezas - 1);
    const double lote = azar.Entre(1, 100);
    // Work of one order in minutes: the summed set-up times plus the lot times the summed unit
    // times of its part.
    const double carga =
        cargaFija[static_cast<std::size_t>(k)] + lote * cargaUnidad[static_cast<std::size_t>(k)];
    borradores.push_back({k, lote, carga});
    cargaTotal += carga;
  }
  // Spreads the total load over the machines at 90 % busy: a load of 1,296,000 min over 20
  // machines is 64800, divided by 0.9 is 72000, then divided by kMinutosPorDia to get days.
  const double dias =
      a.diasLanzamiento > 0.0 ? a.diasLanzamiento : cargaTotal / kMaquinas / 0.9 / kMinutosPorDia;
  for (std::int32_t i = 0; i < pedidos; ++i) {
    const Borrador& b = borradores[static_cast<std::size_t>(i)];
    // All drafts are drawn before any release date, so the order of draws, and with it the problem
    // a seed yields, depends on this order of loops.
    const FechaHora lanzamiento = RedondeaAlMilisegundo(kInicio + azar.Uniforme() * dias);
    const double factor = 1.0 + 2.0 * azar.Uniforme();
    const FechaHora entrega =
        RedondeaAlMilisegundo(lanzamiento + factor * b.carga / kMinutosPorDia);
    // Order ids run from 1, and part codes follow the same "P" + index naming as the parts.
    p.pedidos.push_back({i + 1, "P" + std::to_string(b.pieza + 1), b.lote, lanzamiento, entrega});
  }
  return p;
}

}  // namespace vorsel::bench
