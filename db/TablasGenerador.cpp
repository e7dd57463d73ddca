// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/TablasGenerador.h"

#include <QHash>
#include <QPair>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

#include <cmath>

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/Transaccion.h"

namespace vorsel {

namespace {

// "ORDER BY rowid" is the table order of Maquinas and Piezas; the key is the
// table order of Pedidos. Every value goes in through a bound parameter.
constexpr QLatin1String kCodigosMaquinas{"SELECT CodMaquina FROM Maquinas ORDER BY rowid"};
constexpr QLatin1String kCodigosPiezas{"SELECT CodPieza FROM Piezas ORDER BY rowid"};
// Descripcion and NMaq are not taken from the caller: AnadirMaquinas binds an empty text and 0 for
// them.
constexpr QLatin1String kInsertarMaquina{
    "INSERT INTO Maquinas (CodMaquina, Descripcion, IdReglaSec, NMaq) VALUES (?, ?, ?, ?)"};
constexpr QLatin1String kInsertarPieza{
    "INSERT INTO Piezas (CodPieza, Descripcion, ColorGantt, NPieza) VALUES (?, ?, ?, ?)"};
constexpr QLatin1String kInsertarFase{
    "INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) VALUES (?, ?, ?, ?, ?)"};
// FechaEntrega starts as NULL; FijarEntregas sets it later by IdPedido.
constexpr QLatin1String kInsertarPedido{
    "INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) VALUES (?, ?, ?, NULL)"};
constexpr QLatin1String kLeerPedidos{"SELECT IdPedido, CodPieza, FechaPedido FROM Pedidos ORDER BY IdPedido"};
constexpr QLatin1String kFijarEntrega{"UPDATE Pedidos SET FechaEntrega = ? WHERE IdPedido = ?"};

// Builds "que: driver message" and returns false, so that a caller can return it directly.
bool Falla(QString* error, const QString& que, const QSqlQuery& q) {
  if (error) *error = QStringLiteral("%1: %2").arg(que, q.lastError().text());
  return false;
}

// Keeps a null database value as a null QString, so a row without a code still has its place in
// the list.
QString Texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Dates are stored as whole milliseconds; the caller is expected to have checked FechaAlmacenable.
qlonglong Milisegundos(FechaHora dias) { return static_cast<qlonglong>(DiasAMilisegundos(dias)); }

/// The rows of sql, each as its first `columnas` values.
bool Leer(QLatin1String sql, int columnas, const QString& que, QList<QVariantList>* filas, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  // Forward-only because the rows are read once, in order. If exec fails, *filas is untouched; if
  // a later step fails, it holds the rows read so far and false is returned.
  if (!q.exec(sql)) return Falla(error, que, q);
  filas->clear();
  while (q.next()) {
    QVariantList fila;
    for (int i = 0; i < columnas; ++i) fila << q.value(i);
    filas->append(std::move(fila));
  }
  // next() returns false both at the end and on an error; the error state tells them apart.
  if (q.lastError().isValid()) return Falla(error, que, q);
  return true;
}

bool LeerCodigos(QLatin1String sql, const QString& que, QStringList* codigos, QString* error) {
  QList<QVariantList> filas;
  if (!Leer(sql, 1, que, &filas, error)) return false;
  codigos->clear();
  for (const auto& f : filas) codigos->append(Texto(f[0]));
  return true;
}

/// Runs the prepared statement sql once per row of values, in one
/// transaction.
bool Escribir(QLatin1String sql, const QString& que, const QList<QVariantList>& filas, QString* error) {
  // Inside a running transaction this is a savepoint, so a failing row undoes every row this call
  // wrote and no more. Values are bound by position, so each row must hold as many values as the
  // statement has placeholders. An empty list writes nothing and still succeeds.
  return Transaccion::EnUna(
      [&](QString* e) {
        QSqlQuery q(BaseDatos::Conexion());
        if (!q.prepare(sql)) return Falla(e, que, q);
        for (const auto& valores : filas) {
          for (qsizetype i = 0; i < valores.size(); ++i) q.bindValue(static_cast<int>(i), valores[i]);
          if (!q.exec()) return Falla(e, que, q);
        }
        return true;
      },
      error);
}

// Turns each element into one row of bound values, in list order.
template <typename T, typename F>
QList<QVariantList> Filas(const QList<T>& lista, F valores) {
  QList<QVariantList> filas;
  filas.reserve(lista.size());
  for (const T& x : lista) filas.append(valores(x));
  return filas;
}

}  // namespace

bool TablasGenerador::CodigosMaquinas(QStringList* codigos, QString* error) {
  return LeerCodigos(kCodigosMaquinas, QStringLiteral("No se pueden leer las máquinas"), codigos, error);
}

bool TablasGenerador::CodigosPiezas(QStringList* codigos, QString* error) {
  return LeerCodigos(kCodigosPiezas, QStringLiteral("No se pueden leer las piezas"), codigos, error);
}

bool TablasGenerador::AnadirMaquinas(const QList<MaquinaGenerada>& maquinas, QString* error) {
  return Escribir(kInsertarMaquina, QStringLiteral("No se pueden añadir las máquinas"),
                  Filas(maquinas,
                        [](const MaquinaGenerada& m) {
                          return QVariantList{m.codigo, QStringLiteral(""), m.idReglaSec, 0};
                        }),
                  error);
}

bool TablasGenerador::AnadirPiezas(const QList<PiezaGenerada>& piezas, QString* error) {
  return Escribir(kInsertarPieza, QStringLiteral("No se pueden añadir las piezas"),
                  Filas(piezas,
                        [](const PiezaGenerada& p) {
                          return QVariantList{p.codigo, QStringLiteral(""), p.colorGantt, 0};
                        }),
                  error);
}

bool TablasGenerador::AnadirFases(const QList<FaseGenerada>& fases, QString* error) {
  return Escribir(kInsertarFase, QStringLiteral("No se pueden añadir las fases"),
                  Filas(fases,
                        [](const FaseGenerada& f) {
                          return QVariantList{f.codPieza, f.codMaquina, f.fase, f.tPreparacion, f.tUnitario};
                        }),
                  error);
}

bool TablasGenerador::AnadirPedidos(const QList<PedidoGenerado>& pedidos, QString* error) {
  return Escribir(kInsertarPedido, QStringLiteral("No se pueden añadir los pedidos"),
                  Filas(pedidos,
                        [](const PedidoGenerado& p) {
                          return QVariantList{p.codPieza, p.lote, Milisegundos(p.fechaPedido)};
                        }),
                  error);
}

bool TablasGenerador::LeerPedidosConCarga(QList<PedidoConCarga>* pedidos, QString* error) {
  ResultadoConsulta r;
  // The loads are gathered first, keyed by part code and order id, so that each order below is
  // matched with one lookup.
  if (!Consultas::Ejecutar(Consulta::QCargaPorPiPe, &r, error)) return false;
  using Clave = QPair<QString, int>;  // CodPieza, IdPedido
  QHash<Clave, double> cargas;
  const int cPieza = r.Columna(QStringLiteral("CodPieza"));
  const int cPedido = r.Columna(QStringLiteral("IdPedido"));
  const int cCarga = r.Columna(QStringLiteral("Carga"));
  for (const auto& fila : r.filas) {
    const Clave clave{fila.value(cPieza).toString(), fila.value(cPedido).toInt()};
    // Every lookup by key takes the first row found.
    if (!cargas.contains(clave)) cargas.insert(clave, fila.value(cCarga).toDouble());
  }

  QList<QVariantList> filas;
  if (!Leer(kLeerPedidos, 3, QStringLiteral("No se pueden leer los pedidos"), &filas, error)) return false;
  QList<PedidoConCarga> leidos;
  leidos.reserve(filas.size());
  for (const auto& f : filas) {
    PedidoConCarga p;
    p.idPedido = f[0].toInt();
    p.codPieza = Texto(f[1]);
    // A missing order date reads as 0, as every reader of a date does.
    p.fechaPedido = f[2].isNull() ? 0.0 : Consultas::ValorLeido(TipoColumna::FechaHora, f[2]).toDouble();
    // An order with no row in QCargaPorPiPe, such as one whose part has no routing, gets a load of
    // 0.
    p.carga = cargas.value({f[1].toString(), p.idPedido}, 0.0);
    leidos.append(std::move(p));
  }
  *pedidos = std::move(leidos);
  return true;
}

bool TablasGenerador::FijarEntregas(const QList<EntregaGenerada>& entregas, QString* error) {
  return Escribir(kFijarEntrega, QStringLiteral("No se pueden guardar las fechas de entrega"),
                  Filas(entregas,
                        [](const EntregaGenerada& e) {
                          // The value order follows the placeholders: the date first, then the id
                          // of the WHERE clause.
                          return QVariantList{Milisegundos(e.fechaEntrega), e.idPedido};
                        }),
                  error);
}

bool TablasGenerador::FechaAlmacenable(FechaHora dias) {
  // About 2.7e8 years either way; beyond it the count leaves 64 bits.
  constexpr double kDiasMaximos = 1.0e11;
  // Worked bound: 1e11 days times 86,400,000 ms per day is 8.64e18, just under the largest 64-bit
  // integer (about 9.22e18). NaN and infinities fail isfinite.
  return std::isfinite(dias) && std::fabs(dias) <= kDiasMaximos;
}

}  // namespace vorsel
