// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/TablaProgTareas.h"

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/InsercionMasiva.h"
#include "db/SentenciaSqlite.h"
#include "db/Transaccion.h"

#include <unordered_map>

namespace vorsel {

namespace {

// Prefixes the message so its table can be told apart, and returns false so that callers can end
// with `return Fallo(...)`; a null error is left unwritten.
bool Fallo(QString* error, const QString& texto) {
  if (error) *error = QStringLiteral("ProgTareas: %1").arg(texto);
  return false;
}

}  // namespace

bool TablaProgTareas::LeerEventos(ListaEventosTarea* eventos, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  // The statements below run on the raw SQLite handle, so a connection of another driver is
  // refused here, before anything is read.
  if (!h) return Fallo(error, QStringLiteral("la conexión no es una base de datos SQLite."));
  // The named query, with its parameters (it has none) left as they are.
  const QByteArray sql = Consultas::Definicion(Consulta::QEventosProgTareas).sql.toUtf8();
  SentenciaSqlite s(h, sql.constData());
  if (!s.Valida()) return Fallo(error, s.Error());
  ListaEventosTarea r;
  std::unordered_map<std::string, std::int32_t> posicion;
  // Interns a code column: the first time a text appears it gets the next position in r.codigos,
  // and later rows reuse it. Machine and part codes share one table, e.g. "M1", "P7", "M1" give 0,
  // 1, 0 with codigos {"M1", "P7"}. A null column gives kSinCodigo and adds nothing.
  const auto codigo = [&](int c) {
    if (s.EsNulo(c)) return kSinCodigo;
    const auto [it, nuevo] = posicion.emplace(s.ColumnaTexto(c), static_cast<std::int32_t>(r.codigos.size()));
    if (nuevo) r.codigos.push_back(it->first);
    return it->second;
  };
  // Paso returns false both at the last row and on an error; Fallida tells the two apart after the
  // loop.
  while (s.Paso()) {
    FilaEventoTarea f;
    f.nMaq = static_cast<std::int32_t>(s.ColumnaEntero(0));
    f.codMaquina = codigo(1);
    f.codPieza = codigo(2);
    f.evento = static_cast<std::int32_t>(s.ColumnaEntero(3));
    f.tEvento = MilisegundosADias(s.ColumnaEntero(4));
    f.colorGantt = static_cast<std::int32_t>(s.ColumnaEntero(5));
    f.idPedido = static_cast<std::int32_t>(s.ColumnaEntero(6));
    r.filas.push_back(f);
  }
  if (s.Fallida()) return Fallo(error, s.Error());
  *eventos = std::move(r);
  return true;
}

bool TablaProgTareas::Reemplazar(const ListaTareas& lista, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("la conexión no es una base de datos SQLite."));
  // The destructor rolls back if Confirmar is not reached, so each early return below leaves the
  // old rows in place.
  Transaccion transaccion(db);
  if (!transaccion.Iniciada()) {
    if (error) *error = transaccion.Error();
    return false;
  }
  QString texto;
  if (!SentenciaSqlite::Ejecutar(h, "DELETE FROM ProgTareas", &texto)) return Fallo(error, texto);
  const auto& t = lista.filas;
  // Binds row i from parameter p on, in the order of the column list. kSinCodigo is bound as NULL,
  // not as the empty text Codigo would return, so a null code reads back as null.
  const auto enlazar = [&](SentenciaSqlite& s, int p, std::size_t i) {
    const Tarea& x = t[i];
    s.Entero(p, x.nMaq);
    if (x.codMaquina == kSinCodigo) s.Nulo(p + 1); else s.Texto(p + 1, lista.Codigo(x.codMaquina));
    if (x.codPieza == kSinCodigo) s.Nulo(p + 2); else s.Texto(p + 2, lista.Codigo(x.codPieza));
    s.Entero(p + 3, DiasAMilisegundos(x.inicio));
    s.Entero(p + 4, DiasAMilisegundos(x.fin));
    s.Entero(p + 5, x.colorPieza);
    s.Entero(p + 6, x.idPedido);
  };
  // The 7 must match both the number of names in the column list and the parameters enlazar binds.
  if (!InsertarFilas(h, "ProgTareas", "NMaq, CodMaquina, CodPieza, Inicio, Fin, ColorPieza, IdPedido", 7,
                     t.size(), enlazar, error))
    return false;
  return transaccion.Confirmar(error);
}

}  // namespace vorsel
