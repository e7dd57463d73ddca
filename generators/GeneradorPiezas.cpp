// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorPiezas.h"

#include "db/TablasGenerador.h"
#include "generators/CodigosLibres.h"
#include "generators/FuenteAleatoria.h"
#include "generators/LimitesGenerador.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

int GeneradorPiezas::ColorDe(double u) {
  // 16777215 is 0xFFFFFF. Example: u 0.25 gives 4194303.75, which rounds to 4194304.
  return static_cast<int>(RedondeoPar(u * 16777215.0));
}

bool GeneradorPiezas::Generar(const ParametrosPiezas& p, FuenteAleatoria& azar, QString* error,
                              int* anadidas) {
  if (anadidas) *anadidas = 0;
  // Checked before CodigosLibres is called, so a refused count draws no colour and writes nothing.
  if (!LimitesGenerador::Caben(QStringLiteral("Número de piezas"), p.numero, QStringLiteral("piezas"), error))
    return false;
  return CodigosLibres::Anadir(
      QStringLiteral("P"), p.numero, TablasGenerador::CodigosPiezas,
      [&](const QStringList& codigos, QString* e) {
        // One colour drawn per new part, in code order.
        QList<PiezaGenerada> nuevas;
        // The draws happen inside the callback, so they are taken only when CodigosLibres calls it
        // with the codes to write.
        for (const QString& codigo : codigos) nuevas.append({codigo, ColorDe(azar.Uniforme())});
        return TablasGenerador::AnadirPiezas(nuevas, e);
      },
      error, anadidas);
}

}  // namespace vorsel
