// SPDX-License-Identifier: GPL-3.0-or-later
#include "vorsel/engine/ReglaSecuenciacion.h"

#include <limits>
#include <vector>

#include "Barrido.h"
#include "Reglas.h"

namespace vorsel {

namespace {

// The 16-bit count r is widened to double, where every value compares exactly.
reglas::Entrada EntradaDe(const ValoresEntrada& v) {
  return {v.tLlegada, v.p, v.w, static_cast<double>(v.r), v.fechaEntrega};
}

}  // namespace

std::optional<DatosRegla> DatosDeRegla(std::int32_t idReglaSec) {
  // An unknown id falls back to an empty optional, and the random rule has no starting value, so
  // it reports NaN.
  return reglas::ConRegla(idReglaSec, std::optional<DatosRegla>(), [](auto r) {
    using Regla = decltype(r);
    if constexpr (Regla::kSentido == SentidoRegla::kAzar)
      return std::optional<DatosRegla>(DatosRegla{Regla::kSentido, Regla::kUnidad,
                                                  std::numeric_limits<double>::quiet_NaN()});
    else
      return std::optional<DatosRegla>(DatosRegla{Regla::kSentido, Regla::kUnidad, Regla::kInicio});
  });
}

std::int32_t ElegirEntrada(std::int32_t idReglaSec, std::span<const ValoresEntrada> cola,
                           FechaHora ahora, GeneradorAleatorio& azar) {
  // The queue is copied into separate columns so that detalle::Elegir can scan them as it scans
  // ColaMaquina's, here with no holes, so every slot holds an entry.
  std::vector<double> tl, p, w, r, fe;
  for (const ValoresEntrada& v : cola) {
    const reglas::Entrada e = EntradaDe(v);
    tl.push_back(e.tLlegada);
    p.push_back(e.p);
    w.push_back(e.w);
    r.push_back(e.r);
    fe.push_back(e.fechaEntrega);
  }
  const detalle::Columnas c{tl.data(), p.data(), w.data(), r.data(), fe.data(), cola.size()};
  const auto eleccion =
      detalle::Elegir(idReglaSec, c, static_cast<std::int32_t>(cola.size()), ahora, azar);
  // 0 stands for no choice, which covers an empty queue and a number that is no rule.
  if (!eleccion) return 0;
  // A choice by value gives a slot counted from 0, and with no holes slot 2 is position 3; the
  // other kinds already carry a position.
  if (eleccion->por == detalle::Eleccion::Por::kValor)
    return static_cast<std::int32_t>(eleccion->hueco + 1);
  return eleccion->posicion;
}

double ValorDeRegla(std::int32_t idReglaSec, const ValoresEntrada& entrada, FechaHora ahora) {
  // The entry's value under rule idReglaSec at time ahora, computed by the same code the scan
  // uses.
  return detalle::Valor(idReglaSec, EntradaDe(entrada), ahora);
}

}  // namespace vorsel
