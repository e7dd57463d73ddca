// SPDX-License-Identifier: GPL-3.0-or-later
// The sixteen dispatch rules, each under its short name: the value it reads
// or computes for one waiting entry, whether the smallest or the largest value
// wins, and the value the best starts from. Everything else (the scan over the
// queue, the tie rule, the fallback to position 1) is shared and lives in
// Barrido.h.
//
// Units: a date is a day count since 30 December 1899 with the time as its
// fraction; p and w are minutes; r is a count; d = due date - now, in days.
// Rules 12, 14 and 16 subtract the minutes of w from the days of d as plain
// numbers, with no conversion between the units.
#pragma once

#include <cstdint>

#include "vorsel/engine/GeneradorAleatorio.h"
#include "vorsel/engine/ReglaSecuenciacion.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel::reglas {

/// What a rule may look at in one waiting entry. `r` is held as a double: for
/// 0 to 65535 it compares exactly like the 16-bit count it comes from. In a
/// hole left by a removed entry every value is NaN, which never beats anything.
struct Entrada {
  double tLlegada;      ///< when it joined the queue (date)
  double p;             ///< processing time of the operation, minutes
  double w;             ///< work of the order not yet started, minutes
  double r;             ///< operations of the order not yet started
  double fechaEntrega;  ///< the order's due date (date)
};

inline constexpr double kInicioFecha = 99999999.0;
inline constexpr double kInicioMinutos = 9999999999999.0;

/// Days left to the due date.
inline double Plazo(const Entrada& e, FechaHora ahora) { return e.fechaEntrega - ahora; }
/// Days left minus minutes of work left.
inline double PlazoMenosTrabajo(const Entrada& e, FechaHora ahora) { return Plazo(e, ahora) - e.w; }

/// 1, Aleatoria: any entry, all positions equally likely.
struct Aleatoria {
  static constexpr std::int32_t kId = 1;
  static constexpr SentidoRegla kSentido = SentidoRegla::kAzar;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kNinguna;
  static std::int32_t Posicion(std::int32_t nCola, GeneradorAleatorio& azar) {
    return azar.Posicion(nCola);
  }
};

/// 2, FIFO: first come, first served.
struct FIFO {
  static constexpr std::int32_t kId = 2;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kFecha;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora) { return e.tLlegada; }
};

/// 3, LIFO: last come, first served.
struct LIFO {
  static constexpr std::int32_t kId = 3;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMayor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kFecha;
  static constexpr double kInicio = -kInicioFecha;
  static double Valor(const Entrada& e, FechaHora) { return e.tLlegada; }
};

/// 4, SPT: shortest operation.
struct SPT {
  static constexpr std::int32_t kId = 4;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kMinutos;
  static constexpr double kInicio = kInicioMinutos;
  static double Valor(const Entrada& e, FechaHora) { return e.p; }
};

/// 5, LPT: longest operation.
struct LPT {
  static constexpr std::int32_t kId = 5;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMayor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kMinutos;
  static constexpr double kInicio = 0.0;
  static double Valor(const Entrada& e, FechaHora) { return e.p; }
};

/// 6, LWKR: least work left in the order.
struct LWKR {
  static constexpr std::int32_t kId = 6;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kMinutos;
  static constexpr double kInicio = kInicioMinutos;
  static double Valor(const Entrada& e, FechaHora) { return e.w; }
};

/// 7, MWKR: most work left in the order.
struct MWKR {
  static constexpr std::int32_t kId = 7;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMayor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kMinutos;
  static constexpr double kInicio = 0.0;
  static double Valor(const Entrada& e, FechaHora) { return e.w; }
};

/// 8, FOPNR: fewest operations left in the order.
struct FOPNR {
  static constexpr std::int32_t kId = 8;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kOperaciones;
  static constexpr double kInicio = 9999.0;
  static double Valor(const Entrada& e, FechaHora) { return e.r; }
};

/// 9, MOPNR: most operations left in the order.
struct MOPNR {
  static constexpr std::int32_t kId = 9;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMayor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kOperaciones;
  static constexpr double kInicio = 0.0;
  static double Valor(const Entrada& e, FechaHora) { return e.r; }
};

/// 10, EDD: earliest due date.
struct EDD {
  static constexpr std::int32_t kId = 10;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kFecha;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora) { return e.fechaEntrega; }
};

/// 11, time to the due date: fewest days left, counted from now.
struct TiempoAEntrega {
  static constexpr std::int32_t kId = 11;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kDias;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora ahora) { return Plazo(e, ahora); }
};

/// 12, slack: days left minus minutes of work left.
struct Holgura {
  static constexpr std::int32_t kId = 12;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kDiasMenosMinutos;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora ahora) { return PlazoMenosTrabajo(e, ahora); }
};

/// 13, critical ratio: days left per minute of work left. With w = 0 the
/// quotient is a signed infinity, or NaN for 0 / 0, which never wins.
struct RazonCritica {
  static constexpr std::int32_t kId = 13;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kDiasPorMinuto;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora ahora) { return Plazo(e, ahora) / e.w; }
};

/// 14, slack per minute of work left; w = 0 as in rule 13.
struct HolguraPorTrabajo {
  static constexpr std::int32_t kId = 14;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kHolguraPorMinuto;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora ahora) { return PlazoMenosTrabajo(e, ahora) / e.w; }
};

/// 15, days left per operation left (r is at least 1 for a waiting order).
struct TiempoPorOperacion {
  static constexpr std::int32_t kId = 15;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kDiasPorOperacion;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora ahora) { return Plazo(e, ahora) / e.r; }
};

/// 16, slack per operation left.
struct HolguraPorOperacion {
  static constexpr std::int32_t kId = 16;
  static constexpr SentidoRegla kSentido = SentidoRegla::kMenor;
  static constexpr UnidadRegla kUnidad = UnidadRegla::kHolguraPorOperacion;
  static constexpr double kInicio = kInicioFecha;
  static double Valor(const Entrada& e, FechaHora ahora) { return PlazoMenosTrabajo(e, ahora) / e.r; }
};

/// Calls `f` with the rule numbered `id` (1 to 16) and returns what it
/// returns; any other number gives `otra`.
template <typename Resultado, typename F>
Resultado ConRegla(std::int32_t id, Resultado otra, F&& f) {
  switch (id) {
    case 1: return f(Aleatoria{});
    case 2: return f(FIFO{});
    case 3: return f(LIFO{});
    case 4: return f(SPT{});
    case 5: return f(LPT{});
    case 6: return f(LWKR{});
    case 7: return f(MWKR{});
    case 8: return f(FOPNR{});
    case 9: return f(MOPNR{});
    case 10: return f(EDD{});
    case 11: return f(TiempoAEntrega{});
    case 12: return f(Holgura{});
    case 13: return f(RazonCritica{});
    case 14: return f(HolguraPorTrabajo{});
    case 15: return f(TiempoPorOperacion{});
    case 16: return f(HolguraPorOperacion{});
    default: return otra;
  }
}

}  // namespace vorsel::reglas
