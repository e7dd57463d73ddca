// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorPiezas.h"

#include "generators/AccesoTablas.h"
#include "generators/FuenteAleatoria.h"
#include "generators/LimitesGenerador.h"
#include "generators/SentenciasGenerador.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

int GeneradorPiezas::ColorDe(double u) {
  return static_cast<int>(RedondeoPar(u * 16777215.0));
}

bool GeneradorPiezas::Generar(const ParametrosPiezas& p, FuenteAleatoria& azar, QString* error,
                              int* anadidas) {
  if (anadidas) *anadidas = 0;
  const QString demasiadas =
      LimitesGenerador::Comprobar(QStringLiteral("Número de piezas"), p.numero, QStringLiteral("piezas"));
  if (!demasiadas.isEmpty()) return AccesoTablas::Fallo(error, demasiadas);
  // One colour drawn per new part, in code order.
  return AccesoTablas::AnadirConCodigosLibres(
      QStringLiteral("P"), sentencias::kCodigosPiezas, sentencias::kInsertarPieza, p.numero,
      [&](const QString& codigo) {
        return QVariantList{codigo, QStringLiteral(""), ColorDe(azar.Uniforme()), 0};
      },
      error, anadidas);
}

}  // namespace vorsel
