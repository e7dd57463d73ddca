// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorMaquinas.h"

#include <QSet>
#include <QSqlQuery>

#include "db/BaseDatos.h"
#include "db/Transaccion.h"
#include "generators/AccesoTablas.h"
#include "generators/CodigosLibres.h"
#include "generators/SentenciasGenerador.h"

namespace vorsel {

bool GeneradorMaquinas::Generar(const ParametrosMaquinas& p, QString* error, int* anadidas) {
  if (anadidas) *anadidas = 0;
  if (p.numero <= 0) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  Transaccion t(db);
  if (!t.Iniciada()) return AccesoTablas::Fallo(error, t.Error());

  QVariantList actuales;
  if (!AccesoTablas::Columna(db, sentencias::kCodigosMaquinas, &actuales, error)) return false;
  QSet<QString> existentes;
  for (const auto& c : actuales)
    if (!c.isNull()) existentes.insert(c.toString());

  QSqlQuery q(db);
  if (!AccesoTablas::Preparar(q, sentencias::kInsertarMaquina, error)) return false;
  const QStringList codigos = CodigosLibres::Nuevos(QStringLiteral("M"), existentes, p.numero);
  for (const auto& codigo : codigos)
    if (!AccesoTablas::Ejecutar(q, {codigo, QStringLiteral(""), p.idReglaSec, 0}, error))
      return false;
  if (!t.Confirmar(error)) return false;
  if (anadidas) *anadidas = static_cast<int>(codigos.size());
  return true;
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
