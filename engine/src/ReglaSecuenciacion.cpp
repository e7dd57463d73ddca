// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/ReglaSecuenciacion.h"

#include <vector>

#include "Barrido.h"
#include "vorsel/engine/GeneradorAleatorio.h"

namespace vorsel {

std::int32_t ElegirEntrada(std::int32_t idReglaSec, std::span<const ValoresEntrada> cola,
                           FechaHora ahora, GeneradorAleatorio& azar) {
  if (cola.empty() || !EsReglaValida(idReglaSec)) return 0;
  const auto n = static_cast<std::int32_t>(cola.size());
  if (idReglaSec == 1) return azar.Posicion(n);

  std::vector<double> tl, p, w, r, fe;
  for (const ValoresEntrada& v : cola) {
    tl.push_back(v.tLlegada);
    p.push_back(v.p);
    w.push_back(v.w);
    r.push_back(v.r);
    fe.push_back(v.fechaEntrega);
  }
  const detalle::Columnas c{tl.data(), p.data(), w.data(), r.data(), fe.data(), cola.size()};
  const std::ptrdiff_t elegida = detalle::Barrer(idReglaSec, c, ahora);
  return elegida < 0 ? 1 : static_cast<std::int32_t>(elegida + 1);
}

}  // namespace vorsel
