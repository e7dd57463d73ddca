// SPDX-License-Identifier: GPL-3.0-or-later
#include "generators/GeneradorPiezas.h"

#include <QSet>
#include <QSqlQuery>

#include "db/BaseDatos.h"
#include "db/Transaccion.h"
#include "generators/AccesoTablas.h"
#include "generators/CodigosLibres.h"
#include "generators/FuenteAleatoria.h"
#include "generators/SentenciasGenerador.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

int GeneradorPiezas::ColorDe(double u) {
  return static_cast<int>(RedondeoPar(u * 16777215.0));
}

bool GeneradorPiezas::Generar(const ParametrosPiezas& p, FuenteAleatoria& azar, QString* error,
                              int* anadidas) {
  if (anadidas) *anadidas = 0;
  if (p.numero <= 0) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  Transaccion t(db);
  if (!t.Iniciada()) return AccesoTablas::Fallo(error, t.Error());

  QVariantList actuales;
  if (!AccesoTablas::Columna(db, sentencias::kCodigosPiezas, &actuales, error)) return false;
  QSet<QString> existentes;
  for (const auto& c : actuales)
    if (!c.isNull()) existentes.insert(c.toString());

  QSqlQuery q(db);
  if (!AccesoTablas::Preparar(q, sentencias::kInsertarPieza, error)) return false;
  const QStringList codigos = CodigosLibres::Nuevos(QStringLiteral("P"), existentes, p.numero);
  for (const auto& codigo : codigos) {
    const int color = ColorDe(azar.Uniforme());
    if (!AccesoTablas::Ejecutar(q, {codigo, QStringLiteral(""), color, 0}, error)) return false;
  }
  if (!t.Confirmar(error)) return false;
  if (anadidas) *anadidas = static_cast<int>(codigos.size());
  return true;
}

}  // namespace vorsel
