// SPDX-License-Identifier: GPL-3.0-or-later
// Appends random orders and recomputes the due date of every order.
#pragma once

#include <QString>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

class FuenteAleatoria;

struct ParametrosPedidos {
  FechaHora desde = 0.0;    ///< earliest order date
  FechaHora hasta = 0.0;    ///< latest order date
  int probPedido = 100;     ///< chance, in percent, that a part gets an order
  int loteMin = 10;
  int loteMax = 100;
  double factorMin = 1.0;   ///< due date factor over the order's work content
  double factorMax = 2.0;
};

/// What one run wrote.
struct InformePedidos {
  int anadidos = 0;     ///< new orders
  int recalculados = 0; ///< orders whose due date was rewritten (all of them)
};

class GeneradorPedidos {
 public:
  /// In one transaction:
  /// 1. for every part in table order, one draw u1; when u1 < probPedido /
  ///    100, two more draws give an order date between desde and hasta and a
  ///    lot between loteMin and loteMax (both included); the new order has no
  ///    due date yet;
  /// 2. then, for every order in table order (the older ones too), one draw f
  ///    between factorMin and factorMax, and the due date becomes the order
  ///    date plus f times the order's work content from QCargaPorPiPe (0 for
  ///    a part without routing, so its due date equals its order date).
  static bool Generar(const ParametrosPedidos& p, FuenteAleatoria& azar,
                      QString* error = nullptr, InformePedidos* informe = nullptr);
};

}  // namespace vorsel
