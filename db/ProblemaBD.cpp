// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/ProblemaBD.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/Esquema.h"
#include "db/MakespanConocido.h"
#include "db/InsercionMasiva.h"
#include "db/OperacionesEnBloque.h"
#include "db/SentenciaSqlite.h"
#include "db/Transaccion.h"
#include "vorsel/engine/Tiempo.h"

namespace vorsel {

namespace {

bool Fallo(QString* error, const QString& texto) {
  // Keeps the message when one was asked for and always returns false.
  if (error) *error = texto;
  return false;
}

// fila counts from 0 and is shown from 1, so fila 2 gives "Pedidos, fila 3, campo Lote".
QString Donde(const QString& tabla, qsizetype fila, const QString& campo) {
  return QStringLiteral("%1, fila %2, campo %3").arg(tabla).arg(fila + 1).arg(campo);
}

/// A value as it is stored: null, an integer, a real or a UTF-8 text.
struct ValorAlmacenado {
  enum class Clase : std::uint8_t { Nulo, Entero, Real, Texto };
  Clase clase = Clase::Nulo;
  std::int64_t entero = 0;
  double real = 0.0;
  std::string texto;
};

/// Checks one value against its column and turns it into what is stored.
/// Returns false with a Spanish message when the value does not fit.
bool Almacenable(const QString& tabla, qsizetype fila, const ColumnaTabla& c, const QVariant& valor,
                 ValorAlmacenado* almacenado, QString* error) {
  using Clase = ValorAlmacenado::Clase;
  const QString& campo = c.nombre;
  // An invalid or null QVariant is stored as NULL for any column type, with no length or range
  // check.
  if (!valor.isValid() || valor.isNull()) {
    almacenado->clase = Clase::Nulo;
    return true;
  }
  bool ok = false;
  switch (c.tipo) {
    case TipoColumna::Texto: {
      const QString texto = valor.toString();
      // The length is counted in QString characters against the column's maximum, before the text
      // is turned into UTF-8 for binding.
      if (texto.size() > c.longitud)
        return Fallo(error, QStringLiteral("%1: el texto tiene %2 caracteres y el máximo es %3.")
                                .arg(Donde(tabla, fila, campo))
                                .arg(texto.size())
                                .arg(c.longitud));
      almacenado->clase = Clase::Texto;
      almacenado->texto = texto.toStdString();
      return true;
    }
    case TipoColumna::Entero:
    case TipoColumna::Autoinc: {
      const qlonglong n = valor.toLongLong(&ok);
      // Entero and Autoinc keep to the 32-bit range: "12" becomes 12, while 3000000000 or "abc"
      // are rejected.
      if (!ok || n < INT32_MIN || n > INT32_MAX)
        return Fallo(error, QStringLiteral("%1: «%2» no es un número entero válido.")
                                .arg(Donde(tabla, fila, campo), valor.toString()));
      almacenado->clase = Clase::Entero;
      almacenado->entero = n;
      return true;
    }
    case TipoColumna::Real:
    case TipoColumna::FechaHora: {
      // Real and FechaHora both read a double. Infinities and NaN are rejected here, before the
      // date branch applies its own range limit.
      const double x = valor.toDouble(&ok);
      if (!ok || !std::isfinite(x))
        return Fallo(error, QStringLiteral("%1: «%2» no es un número válido.")
                                .arg(Donde(tabla, fila, campo), valor.toString()));
      if (c.tipo == TipoColumna::Real) {
        almacenado->clase = Clase::Real;
        almacenado->real = x;
      } else {
        // Beyond about ±2.5e11 days the millisecond count leaves int64.
        if (std::fabs(x) > 1.0e11)
          return Fallo(error, QStringLiteral("%1: la fecha %2 está fuera de rango.")
                                  .arg(Donde(tabla, fila, campo))
                                  .arg(x));
        almacenado->clase = Clase::Entero;
        // A date arrives as a count of days and is stored as the integer DiasAMilisegundos makes
        // of it.
        almacenado->entero = DiasAMilisegundos(x);
      }
      return true;
    }
    case TipoColumna::Logico:
      almacenado->clase = Clase::Entero;
      // Any value goes through toBool and is stored as 1 or 0.
      almacenado->entero = valor.toBool() ? 1 : 0;
      return true;
  }
  // Reached only for a type outside the cases; almacenado keeps its default class, Nulo.
  return true;
}

/// One table's rows ready for insertion: the column names and the stored
/// values, row after row.
struct FilasTabla {
  QString tabla;
  QStringList campos;
  // Parallel to campos: columnas[i] describes campos[i].
  std::vector<const ColumnaTabla*> columnas;
  // Row-major: the value of row r, column i is valores[r * columnas.size() + i].
  std::vector<ValorAlmacenado> valores;

  // Each name is looked up in the schema without a null check, so every table and field named here
  // must exist in Esquema.
  FilasTabla(const QString& t, const QStringList& c) : tabla(t), campos(c) {
    const DefinicionTabla* def = Esquema::Tabla(tabla);
    for (const auto& nombre : campos) columnas.push_back(def->Columna(nombre));
  }
  // Whole rows held; with no columns it gives 0 rather than dividing by zero.
  std::size_t Filas() const { return columnas.empty() ? 0 : valores.size() / columnas.size(); }
};

// valores must list one value per column in campos order. The first value that does not fit
// returns false, leaving that row's earlier values pushed; callers then abandon everything.
bool Prepara(FilasTabla* t, qsizetype fila, std::initializer_list<QVariant> valores, QString* error) {
  std::size_t i = 0;
  for (const QVariant& v : valores) {
    ValorAlmacenado almacenado;
    if (!Almacenable(t->tabla, fila, *t->columnas[i++], v, &almacenado, error)) return false;
    t->valores.push_back(std::move(almacenado));
  }
  return true;
}

// Every value is checked and converted before the database is touched, so a bad value fails with
// nothing changed. NMaq and NPieza are stored as 0 for every row.
bool PreparaTodo(const DatosProblema& d, std::vector<FilasTabla>* tablas, QString* error) {
  FilasTabla maq(QStringLiteral("Maquinas"), {QStringLiteral("CodMaquina"), QStringLiteral("Descripcion"),
                                              QStringLiteral("IdReglaSec"), QStringLiteral("NMaq")});
  maq.valores.reserve(static_cast<std::size_t>(d.maquinas.size()) * 4);
  for (qsizetype i = 0; i < d.maquinas.size(); ++i) {
    const auto& m = d.maquinas[i];
    if (!Prepara(&maq, i, {m.codMaquina, m.descripcion, m.idReglaSec, 0}, error)) return false;
  }
  FilasTabla pie(QStringLiteral("Piezas"), {QStringLiteral("CodPieza"), QStringLiteral("Descripcion"),
                                            QStringLiteral("ColorGantt"), QStringLiteral("NPieza")});
  pie.valores.reserve(static_cast<std::size_t>(d.piezas.size()) * 4);
  for (qsizetype i = 0; i < d.piezas.size(); ++i) {
    const auto& p = d.piezas[i];
    if (!Prepara(&pie, i, {p.codPieza, p.descripcion, p.colorGantt, 0}, error)) return false;
  }
  FilasTabla hr(QStringLiteral("HoraRuta"), {QStringLiteral("CodPieza"), QStringLiteral("CodMaquina"),
                                             QStringLiteral("Fase"), QStringLiteral("TPreparacion"),
                                             QStringLiteral("TUnitario")});
  hr.valores.reserve(static_cast<std::size_t>(d.hojaRuta.size()) * 5);
  for (qsizetype i = 0; i < d.hojaRuta.size(); ++i) {
    const auto& h = d.hojaRuta[i];
    if (!Prepara(&hr, i, {h.codPieza, h.codMaquina, h.fase, h.tPreparacion, h.tUnitario}, error)) return false;
  }
  FilasTabla ped(QStringLiteral("Pedidos"), {QStringLiteral("CodPieza"), QStringLiteral("Lote"),
                                             QStringLiteral("FechaPedido"), QStringLiteral("FechaEntrega")});
  ped.valores.reserve(static_cast<std::size_t>(d.pedidos.size()) * 4);
  for (qsizetype i = 0; i < d.pedidos.size(); ++i) {
    const auto& p = d.pedidos[i];
    if (!Prepara(&ped, i, {p.codPieza, p.lote, p.fechaPedido, p.fechaEntrega}, error)) return false;
  }
  // tablas is replaced only after all four tables are prepared. Their order, Maquinas, Piezas,
  // HoraRuta, Pedidos, is the order of insertion, so pieces and machines exist before the rows
  // that name them.
  tablas->clear();
  tablas->push_back(std::move(maq));
  tablas->push_back(std::move(pie));
  tablas->push_back(std::move(hr));
  tablas->push_back(std::move(ped));
  return true;
}

bool Inserta(sqlite3* h, const FilasTabla& t, QString* error) {
  using Clase = ValorAlmacenado::Clase;
  const int n = static_cast<int>(t.columnas.size());
  const std::string tabla = t.tabla.toStdString();
  const std::string columnas = t.campos.join(QStringLiteral(", ")).toStdString();
  const auto fallo = InsertarFilasEnBloques(
      h, tabla.c_str(), columnas.c_str(), n, t.Filas(), [&](SentenciaSqlite& s, int p, std::size_t fila) {
        for (int i = 0; i < n; ++i) {
          const ValorAlmacenado& v = t.valores[fila * static_cast<std::size_t>(n) + static_cast<std::size_t>(i)];
          switch (v.clase) {
            case Clase::Nulo: s.Nulo(p + i); break;
            case Clase::Entero: s.Entero(p + i, v.entero); break;
            case Clase::Real: s.Real(p + i, v.real); break;
            case Clase::Texto: s.Texto(p + i, v.texto); break;
          }
        }
      });
  // The failing row is reported from 1, as Donde numbers rows.
  if (fallo) return Fallo(error, QStringLiteral("%1, fila %2: %3").arg(t.tabla).arg(fallo->fila + 1).arg(fallo->mensaje));
  return true;
}

/// Reads the named columns of a table in table order as program values.
bool LeeTabla(QSqlDatabase& db, const QString& tabla, const QStringList& campos,
              QList<QVariantList>* filas, QString* error) {
  // def is used without a null check; tabla and every field in campos must be in the schema.
  const DefinicionTabla* def = Esquema::Tabla(tabla);
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                  .arg(campos.join(QStringLiteral(", ")), tabla, Esquema::OrdenDeTabla())))
    return Fallo(error, QStringLiteral("%1: %2").arg(tabla, q.lastError().text()));
  while (q.next()) {
    QVariantList fila;
    for (qsizetype i = 0; i < campos.size(); ++i) {
      // Each field becomes a program value by its column type, found by name.
      const QVariant v = Consultas::ValorLeido(def->Columna(campos[i])->tipo, q.value(static_cast<int>(i)));
      // A null field is an invalid QVariant for the problem-file writer.
      fila << (v.isNull() ? QVariant() : v);
    }
    filas->append(std::move(fila));
  }
  return true;
}

}  // namespace

// The four tables are read in order and the first failure stops the read. *datos is replaced only
// after all four are read. NMaq and NPieza are not read.
bool ProblemaBD::LeerDatosProblema(DatosProblema* datos, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QList<QVariantList> maq, pie, hr, ped;
  if (!LeeTabla(db, QStringLiteral("Maquinas"),
                {QStringLiteral("CodMaquina"), QStringLiteral("Descripcion"), QStringLiteral("IdReglaSec")}, &maq,
                error) ||
      !LeeTabla(db, QStringLiteral("Piezas"),
                {QStringLiteral("CodPieza"), QStringLiteral("Descripcion"), QStringLiteral("ColorGantt")}, &pie,
                error) ||
      !LeeTabla(db, QStringLiteral("HoraRuta"),
                {QStringLiteral("CodPieza"), QStringLiteral("CodMaquina"), QStringLiteral("Fase"),
                 QStringLiteral("TPreparacion"), QStringLiteral("TUnitario")},
                &hr, error) ||
      !LeeTabla(db, QStringLiteral("Pedidos"),
                {QStringLiteral("CodPieza"), QStringLiteral("Lote"), QStringLiteral("FechaPedido"),
                 QStringLiteral("FechaEntrega")},
                &ped, error))
    return false;
  DatosProblema d;
  // f[0], f[1]… follow the campos order given to LeeTabla above.
  for (const auto& f : maq) d.maquinas.append({f[0].toString(), f[1].toString(), f[2]});
  for (const auto& f : pie) d.piezas.append({f[0].toString(), f[1].toString(), f[2]});
  for (const auto& f : hr) d.hojaRuta.append({f[0].toString(), f[1].toString(), f[2], f[3], f[4]});
  for (const auto& f : ped) d.pedidos.append({f[0].toString(), f[1], f[2], f[3]});
  *datos = std::move(d);
  return true;
}

// Returns true at the first of these four tables that holds any row; ProgTareas and Eventos are
// not looked at. *hay is left unset on failure.
bool ProblemaBD::HayProblema(bool* hay, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  for (const QString& tabla : {QStringLiteral("Maquinas"), QStringLiteral("Piezas"), QStringLiteral("HoraRuta"),
                               QStringLiteral("Pedidos")}) {
    if (!q.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(tabla)))
      return Fallo(error, QStringLiteral("%1: %2").arg(tabla, q.lastError().text()));
    if (q.next()) {
      *hay = true;
      return true;
    }
  }
  *hay = false;
  return true;
}

bool ProblemaBD::ReemplazarProblema(const DatosProblema& datos, QString* error,
                                    std::optional<qint64> mejorMakespan) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  if (!h) return Fallo(error, QStringLiteral("La conexión no es una base de datos SQLite."));
  std::vector<FilasTabla> tablas;
  // Validation runs before the transaction starts, so a bad value never opens one.
  if (!PreparaTodo(datos, &tablas, error)) return false;
  // Returning before Confirmar leaves the transaction unconfirmed; the comment below relies on
  // that to bring the old problem back.
  Transaccion t(db);
  if (!t.Iniciada()) return Fallo(error, t.Error());
  // Emptied inside this transaction: a failure further on brings the old
  // problem back.
  if (!OperacionesEnBloque::Vaciar(Vaciado::Problema, error)) return false;
  // Tables are inserted in PreparaTodo order, and the first failing table stops the replacement.
  for (const auto& filas : tablas)
    if (!Inserta(h, filas, error)) return false;
  // Written in the same transaction, so the makespan changes together with the problem. An empty
  // mejorMakespan leaves none, since Vaciar has already forgotten the old one.
  if (!MakespanConocido::Escribir(db, mejorMakespan, error)) return false;
  return t.Confirmar(error);
}

}  // namespace vorsel
