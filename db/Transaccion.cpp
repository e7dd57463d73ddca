// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Transaccion.h"

#include <QSqlError>

namespace vorsel {

Transaccion::Transaccion(QSqlDatabase db) : db_(std::move(db)) {
  activa_ = db_.isOpen() && db_.transaction();
  if (!activa_)
    error_ = db_.isOpen() ? db_.lastError().text()
                          : QStringLiteral("No hay ninguna base de datos abierta.");
}

Transaccion::~Transaccion() {
  if (activa_) db_.rollback();
}

bool Transaccion::Confirmar(QString* error) {
  if (!activa_) {
    if (error) *error = error_;
    return false;
  }
  activa_ = false;
  if (db_.commit()) return true;
  const QString texto = db_.lastError().text();
  db_.rollback();
  if (error) *error = texto;
  return false;
}

}  // namespace vorsel
