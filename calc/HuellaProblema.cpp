// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/HuellaProblema.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

#include <optional>
#include <string>
#include <type_traits>

#include "db/PuenteMotor.h"

namespace vorsel {

namespace {

// Each value with a presence flag, so that an empty field and a field
// holding 0 or "" never give the same bytes.
template <typename T>
void Escribe(QDataStream& s, const std::optional<T>& v) {
  s << v.has_value();
  if (!v) return;
  // Strings go through QByteArray, which QDataStream writes with its length in front, so two
  // neighbouring codes can never run together into the same bytes; other types use their own
  // operator<<.
  if constexpr (std::is_same_v<T, std::string>)
    s << QByteArray::fromStdString(*v);
  else
    s << *v;
}

}  // namespace

QByteArray HuellaProblema::De(const Problema& p) {
  QByteArray bytes;
  QDataStream s(&bytes, QIODevice::WriteOnly);
  // Each table starts with its row count, so a row moved from one table into the next changes the
  // bytes even when the values are the same.
  s << quint64(p.piezas.size());
  for (const FilaPieza& f : p.piezas) Escribe(s, f.codPieza);
  s << quint64(p.maquinas.size());
  for (const FilaMaquina& f : p.maquinas) Escribe(s, f.codMaquina);
  s << quint64(p.hojaRuta.size());
  for (const FilaHojaRuta& f : p.hojaRuta) {
    // IdHR and IdPedido are written without a presence flag, as plain values.
    s << f.idHR;
    Escribe(s, f.codPieza);
    Escribe(s, f.codMaquina);
    Escribe(s, f.fase);
    Escribe(s, f.tPreparacion);
    Escribe(s, f.tUnitario);
  }
  s << quint64(p.pedidos.size());
  for (const FilaPedido& f : p.pedidos) {
    s << f.idPedido;
    Escribe(s, f.codPieza);
    Escribe(s, f.lote);
    Escribe(s, f.fechaPedido);
    Escribe(s, f.fechaEntrega);
  }
  // Only the 32-byte SHA-256 digest is returned; the serialized bytes are dropped.
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

bool HuellaProblema::Leer(QByteArray* huella, QString* error) {
  Problema p;
  // On failure *huella keeps its old value, and the message comes from LeerProblema.
  if (!PuenteMotor::LeerProblema(&p, error)) return false;
  *huella = De(p);
  return true;
}

}  // namespace vorsel
