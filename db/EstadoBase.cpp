// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/EstadoBase.h"

#include "db/BaseDatos.h"

namespace vorsel {

// The handle filled in by ConexionAbierta is discarded; only the yes or no answer is used.
bool EstadoBase::Abierta(QString* error) {
  QSqlDatabase db;
  return BaseDatos::ConexionAbierta(&db, error);
}

}  // namespace vorsel
