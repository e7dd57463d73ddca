// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorMaquinas.h"

#include <QSqlQuery>

#include "db/BaseDatos.h"
#include "generators/AccesoTablas.h"
#include "generators/LimitesGenerador.h"
#include "generators/SentenciasGenerador.h"

namespace vorsel {

bool GeneradorMaquinas::Generar(const ParametrosMaquinas& p, QString* error, int* anadidas) {
  if (anadidas) *anadidas = 0;
  const QString demasiadas = LimitesGenerador::Comprobar(QStringLiteral("Número de máquinas"), p.numero,
                                                         QStringLiteral("máquinas"));
  if (!demasiadas.isEmpty()) return AccesoTablas::Fallo(error, demasiadas);
  return AccesoTablas::AnadirConCodigosLibres(
      QStringLiteral("M"), sentencias::kCodigosMaquinas, sentencias::kInsertarMaquina, p.numero,
      [&](const QString& codigo) { return QVariantList{codigo, QStringLiteral(""), p.idReglaSec, 0}; },
      error, anadidas);
}

bool GeneradorMaquinas::LeerReglas(QList<ReglaSecInicial>* reglas, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!AccesoTablas::Preparar(q, sentencias::kLeerReglas, error) ||
      !AccesoTablas::Ejecutar(q, {}, error))
    return false;
  QList<ReglaSecInicial> leidas;
  while (q.next())
    leidas.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
  *reglas = std::move(leidas);
  return true;
}

}  // namespace vorsel
