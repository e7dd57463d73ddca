// SPDX-License-Identifier: GPL-3.0-or-later
// The nine measures the rules are compared by, in the order the comparison
// window shows them, with what each means and which way is better.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <optional>

namespace vorsel {

struct Medidas;

enum class MedidaComparada {
  Duracion,           ///< length of the schedule, minutes
  FlujoMedio,         ///< mean of finish - order date, minutes
  RetrasoTotal,       ///< sum of max(0, finish - due date), minutes
  RetrasoMaximo,      ///< largest max(0, finish - due date), minutes
  PedidosRetrasados,  ///< finished orders that are late
  PedidosATiempo,     ///< finished orders that are not late
  Ocupacion,          ///< average occupation of the machines, %
  MargenTotal,        ///< sum of due date - finish, days
  TiempoCalculo,      ///< seconds the calculation took
};

inline constexpr int kMedidasComparadas = 9;

/// The values of the nine measures of one rule, indexed by MedidaComparada;
/// empty where the measure has no meaning for that calculation.
using ValoresMedidas = std::array<std::optional<double>, kMedidasComparadas>;

/// The values of the figures of a calculation, rounded as every view of the
/// comparison shows them (ComparacionReglas::Cifras).
ValoresMedidas ValoresDe(const Medidas& medidas);

class DefinicionMedida {
  Q_DECLARE_TR_FUNCTIONS(DefinicionMedida)

 public:
  static DefinicionMedida De(MedidaComparada medida);
  static DefinicionMedida De(int indice) { return De(static_cast<MedidaComparada>(indice)); }

  MedidaComparada medida = MedidaComparada::Duracion;
  QString titulo;       ///< "Duración"
  QString unidad;       ///< "min", "%", "días", "s"; empty for counts
  QString descripcion;  ///< how it is worked out, for a tool tip
  bool mayorEsMejor = false;
  bool entera = false;  ///< a count

  /// The title with its unit in brackets: "Duración (min)".
  QString TituloConUnidad() const;
  /// True when a is better than b for this measure.
  bool Mejor(double a, double b) const { return mayorEsMejor ? a > b : a < b; }
};

}  // namespace vorsel
