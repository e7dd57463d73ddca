// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorMaquinas.h"

#include "db/LecturaTablas.h"
#include "db/TablasGenerador.h"
#include "generators/CodigosLibres.h"
#include "generators/LimitesGenerador.h"

namespace vorsel {

// The count is checked against the memory limit before any code is looked up or written; a refused
// count fails with a message that starts with "Número de máquinas".
bool GeneradorMaquinas::Generar(const ParametrosMaquinas& p, QString* error, int* anadidas) {
  if (anadidas) *anadidas = 0;
  if (!LimitesGenerador::Caben(QStringLiteral("Número de máquinas"), p.numero, QStringLiteral("máquinas"), error))
    return false;
  return CodigosLibres::Anadir(
      QStringLiteral("M"), p.numero, TablasGenerador::CodigosMaquinas,
      [&](const QStringList& codigos, QString* e) {
        QList<MaquinaGenerada> nuevas;
        // Every new machine gets the same rule p.idReglaSec, and the codes are used in the order
        // CodigosLibres hands them over.
        for (const QString& codigo : codigos) nuevas.append({codigo, p.idReglaSec});
        return TablasGenerador::AnadirMaquinas(nuevas, e);
      },
      error, anadidas);
}

bool GeneradorMaquinas::LeerReglas(QList<ReglaSecInicial>* reglas, QString* error) {
  QList<ReglaSec> leidas;
  if (!LecturaTablas::LeerReglas(&leidas, error)) return false;
  // The list is cleared only after the read succeeded, so a failed read leaves *reglas as it was.
  reglas->clear();
  for (const auto& r : leidas) reglas->append({r.id, r.nombre, r.descripcion});
  return true;
}

}  // namespace vorsel
