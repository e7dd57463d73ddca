// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/PuenteMotor.h"

#include <QSqlError>
#include <QSqlQuery>

#include "db/BaseDatos.h"
#include "db/InsercionMasiva.h"
#include "db/SentenciaSqlite.h"
#include "db/Transaccion.h"

namespace vorsel {

namespace {

bool Fallo(QString* error, const QString& texto) {
  if (error) *error = texto;
  return false;
}

std::optional<std::string> Texto(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toString().toStdString();
}

std::optional<std::int32_t> Entero(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return static_cast<std::int32_t>(v.toLongLong());
}

std::optional<double> Real(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

std::optional<FechaHora> Fecha(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return MilisegundosADias(v.toLongLong());
}

/// Runs a SELECT in table order and hands every row to leer.
template <typename F>
bool Recorre(QSqlDatabase& db, const QString& tabla, const QString& campos, QString* error, F leer) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(campos, tabla)))
    return Fallo(error, QStringLiteral("%1: %2").arg(tabla, q.lastError().text()));
  while (q.next()) leer(q);
  return true;
}

bool SiguienteClave(QSqlDatabase& db, const QString& tabla, const QString& clave, std::int64_t* valor,
                    QString* error) {
  QSqlQuery q(db);
  q.prepare(QStringLiteral("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = :tabla), 0), "
                           "COALESCE((SELECT MAX(%1) FROM %2), 0)) + 1")
                .arg(clave, tabla));
  q.bindValue(QStringLiteral(":tabla"), tabla);
  if (!q.exec() || !q.next()) return Fallo(error, QStringLiteral("%1: %2").arg(tabla, q.lastError().text()));
  *valor = q.value(0).toLongLong();
  return true;
}

/// Writes the numbers 1..n of a numbering into a table's rows in table order.
bool Numera(QSqlDatabase& db, sqlite3* h, const char* tabla, const char* actualiza,
            const std::vector<std::int32_t>& numeros, QString* error) {
  std::vector<std::int64_t> filas;
  if (!Recorre(db, QString::fromLatin1(tabla), QStringLiteral("rowid"), error,
               [&](const QSqlQuery& q) { filas.push_back(q.value(0).toLongLong()); }))
    return false;
  if (filas.size() != numeros.size())
    return Fallo(error, QStringLiteral("La tabla %1 ha cambiado durante el cálculo: tiene %2 filas y se "
                                       "numeraron %3.")
                            .arg(QLatin1String(tabla))
                            .arg(filas.size())
                            .arg(numeros.size()));
  SentenciaSqlite s(h, actualiza);
  if (!s.Valida()) return Fallo(error, s.Error());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    s.Entero(1, numeros[i]);
    s.Entero(2, filas[i]);
    if (!s.Ejecutar()) return Fallo(error, QStringLiteral("%1: %2").arg(QLatin1String(tabla), s.Error()));
  }
  return true;
}

bool EscribeEventos(sqlite3* h, const std::vector<Evento>& eventos, QString* error) {
  return InsertarFilas(
      h, "Eventos", "IdEvento, TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido", 8, eventos.size(),
      [&eventos](SentenciaSqlite& s, int p, std::size_t i) {
        const Evento& e = eventos[i];
        s.Entero(p, e.idEvento);
        s.Entero(p + 1, DiasAMilisegundos(e.tEvento));
        s.Entero(p + 2, e.nPieza);
        s.Entero(p + 3, e.nMaq);
        s.Entero(p + 4, e.fase);
        s.Entero(p + 5, e.evento);
        s.Entero(p + 6, e.ejecutado ? 1 : 0);
        s.Entero(p + 7, e.idPedido);
      },
      error);
}

bool EscribeRegistro(sqlite3* h, const std::vector<RegistroBuffer>& registro, QString* error) {
  return InsertarFilas(h, "RegPedBuf", "IdReg, NMaq, Fecha, NumPedidos", 4, registro.size(),
                       [&registro](SentenciaSqlite& s, int p, std::size_t i) {
                         const RegistroBuffer& r = registro[i];
                         s.Entero(p, r.idReg);
                         s.Entero(p + 1, r.nMaq);
                         s.Entero(p + 2, DiasAMilisegundos(r.fecha));
                         s.Entero(p + 3, r.numPedidos);
                       },
                       error);
}

}  // namespace

bool PuenteMotor::LeerProblema(Problema* problema, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  Problema p;
  const bool ok =
      Recorre(db, QStringLiteral("Piezas"), QStringLiteral("CodPieza"), error,
              [&](const QSqlQuery& q) { p.piezas.push_back({Texto(q.value(0))}); }) &&
      Recorre(db, QStringLiteral("Maquinas"), QStringLiteral("CodMaquina, IdReglaSec"), error,
              [&](const QSqlQuery& q) { p.maquinas.push_back({Texto(q.value(0)), Entero(q.value(1))}); }) &&
      Recorre(db, QStringLiteral("HoraRuta"),
              QStringLiteral("IdHR, CodPieza, CodMaquina, Fase, TPreparacion, TUnitario"), error,
              [&](const QSqlQuery& q) {
                p.hojaRuta.push_back({static_cast<std::int32_t>(q.value(0).toLongLong()), Texto(q.value(1)),
                                      Texto(q.value(2)), Entero(q.value(3)), Real(q.value(4)), Real(q.value(5))});
              }) &&
      Recorre(db, QStringLiteral("Pedidos"), QStringLiteral("IdPedido, CodPieza, Lote, FechaPedido, FechaEntrega"),
              error, [&](const QSqlQuery& q) {
                p.pedidos.push_back({static_cast<std::int32_t>(q.value(0).toLongLong()), Texto(q.value(1)),
                                     Real(q.value(2)), Fecha(q.value(3)), Fecha(q.value(4))});
              });
  if (!ok) return false;
  *problema = std::move(p);
  return true;
}

bool PuenteMotor::LeerColoresPiezas(std::vector<std::int32_t>* colores, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  std::vector<std::int32_t> c;
  if (!Recorre(db, QStringLiteral("Piezas"), QStringLiteral("ColorGantt"), error,
               [&](const QSqlQuery& q) { c.push_back(static_cast<std::int32_t>(q.value(0).toLongLong())); }))
    return false;
  *colores = std::move(c);
  return true;
}

bool PuenteMotor::LeerEventos(std::vector<Evento>* eventos, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  SentenciaSqlite s(h,
                    "SELECT IdEvento, TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido FROM Eventos "
                    "ORDER BY IdEvento");
  std::vector<Evento> r;
  while (s.Paso()) {
    Evento e;
    e.idEvento = s.ColumnaEntero(0);
    e.tEvento = MilisegundosADias(s.ColumnaEntero(1));
    e.nPieza = static_cast<std::int32_t>(s.ColumnaEntero(2));
    e.nMaq = static_cast<std::int32_t>(s.ColumnaEntero(3));
    e.fase = static_cast<std::int32_t>(s.ColumnaEntero(4));
    e.evento = static_cast<std::int32_t>(s.ColumnaEntero(5));
    e.ejecutado = s.ColumnaEntero(6) != 0;
    e.idPedido = static_cast<std::int32_t>(s.ColumnaEntero(7));
    r.push_back(e);
  }
  if (!s.Valida() || s.Fallida()) return Fallo(error, QStringLiteral("Eventos: %1").arg(s.Error()));
  *eventos = std::move(r);
  return true;
}

bool PuenteMotor::SiguientesClaves(std::int64_t* idEvento, std::int64_t* idReg, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  return SiguienteClave(db, QStringLiteral("Eventos"), QStringLiteral("IdEvento"), idEvento, error) &&
         SiguienteClave(db, QStringLiteral("RegPedBuf"), QStringLiteral("IdReg"), idReg, error);
}

bool PuenteMotor::PrepararOpciones(Opciones* opciones, QString* error) {
  return SiguientesClaves(&opciones->siguienteIdEvento, &opciones->siguienteIdReg, error);
}

bool PuenteMotor::EscribirResultado(const ResultadoCalculo& resultado, QString* error) {
  if (resultado.rechazado) return true;
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  Transaccion t(db);
  if (!t.Iniciada()) return Fallo(error, t.Error());
  if (!Numera(db, h, "Piezas", "UPDATE Piezas SET NPieza = ?1 WHERE rowid = ?2", resultado.nPieza, error) ||
      !Numera(db, h, "Maquinas", "UPDATE Maquinas SET NMaq = ?1 WHERE rowid = ?2", resultado.nMaq, error))
    return false;
  for (const char* tabla : {"RegPedBuf", "Eventos"}) {
    QString texto;
    if (!SentenciaSqlite::Ejecutar(h, (std::string("DELETE FROM ") + tabla).c_str(), &texto))
      return Fallo(error, QStringLiteral("%1: %2").arg(QLatin1String(tabla), texto));
  }
  if (!EscribeEventos(h, resultado.eventos, error) || !EscribeRegistro(h, resultado.regPedBuf, error))
    return false;
  return t.Confirmar(error);
}

}  // namespace vorsel
