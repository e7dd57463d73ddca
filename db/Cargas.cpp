// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/Cargas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "db/BaseDatos.h"
#include "db/Consultas.h"
#include "db/SentenciaSqlite.h"

namespace vorsel {

namespace {

using Clase = SentenciaSqlite::Clase;

// QCarga and QCargaMaq list every pair of an order and a phase of its part's
// routing: hundreds of thousands of rows in a large problem, which SQLite
// joins and then sorts whole. Their values are the stored ones and one
// product and sum, so they are worked out here from the two tables instead,
// with the very rows the queries give, in the same order. The two sums per
// part and per machine stay queries: their totals depend on the order in
// which SQLite adds up the rows.

// A code of a part or a machine, kept once however many rows name it.
struct Codigo {
  std::string bytes;
  QVariant texto;  // as the query hands it over
};

class Codigos {
 public:
  std::int32_t Indice(std::string bytes) {
    const auto [it, nuevo] = indices_.emplace(std::move(bytes), static_cast<std::int32_t>(codigos_.size()));
    if (nuevo) codigos_.push_back({it->first, QVariant(QString::fromStdString(it->first))});
    return it->second;
  }
  const QVariant& Texto(std::int32_t i) const { return codigos_[static_cast<std::size_t>(i)].texto; }
  /// The rank of every code in the order SQLite sorts texts (bytes, the
  /// shorter first on a common start), by index.
  std::vector<std::int32_t> Rangos() const {
    std::vector<std::int32_t> orden(codigos_.size());
    for (std::size_t i = 0; i < orden.size(); ++i) orden[i] = static_cast<std::int32_t>(i);
    std::sort(orden.begin(), orden.end(), [&](std::int32_t a, std::int32_t b) {
      return codigos_[static_cast<std::size_t>(a)].bytes < codigos_[static_cast<std::size_t>(b)].bytes;
    });
    std::vector<std::int32_t> rango(codigos_.size());
    for (std::size_t k = 0; k < orden.size(); ++k) rango[static_cast<std::size_t>(orden[k])] = static_cast<std::int32_t>(k);
    return rango;
  }

 private:
  std::unordered_map<std::string, std::int32_t> indices_;
  std::vector<Codigo> codigos_;
};

constexpr std::int32_t kNulo = -1;

struct PedidoCarga {
  std::int32_t pieza = kNulo;  // index in the part codes
  std::optional<double> lote;
  QVariant loteLeido, fechaLeida;
};

struct FaseCarga {
  std::int64_t idHR = 0;
  std::int32_t pieza = kNulo;
  std::int32_t maquina = kNulo;
  std::optional<std::int64_t> fase;
  std::optional<double> tPreparacion, tUnitario;
  QVariant faseLeida, maquinaLeida, tPreparacionLeido, tUnitarioLeido;
};

struct DatosCargas {
  Codigos piezas, maquinas;
  std::vector<PedidoCarga> pedidos;  // by IdPedido
  std::vector<FaseCarga> fases;
  bool limpios = true;  // every value in its column's own class
};

QVariant Leido(TipoColumna tipo, const SentenciaSqlite& s, int c) {
  switch (s.ClaseColumna(c)) {
    case Clase::Entero: return Consultas::ValorLeido(tipo, QVariant(static_cast<qlonglong>(s.ColumnaEntero(c))));
    case Clase::Real: return Consultas::ValorLeido(tipo, QVariant(s.ColumnaReal(c)));
    default: return {};
  }
}

bool Falla(QString* error, const char* tabla, const SentenciaSqlite& s) {
  if (error) *error = QStringLiteral("%1: %2").arg(QLatin1String(tabla), s.Error());
  return false;
}

bool LeerDatos(sqlite3* h, DatosCargas* d, QString* error) {
  // A code is a text; a null one joins nothing.
  const auto codigo = [&](const SentenciaSqlite& s, int c, Codigos& codigos) {
    const Clase k = s.ClaseColumna(c);
    if (k == Clase::Nulo) return kNulo;
    if (k != Clase::Texto) d->limpios = false;
    return codigos.Indice(s.ColumnaTexto(c));
  };
  const auto real = [&](const SentenciaSqlite& s, int c) -> std::optional<double> {
    const Clase k = s.ClaseColumna(c);
    if (k == Clase::Nulo) return std::nullopt;
    if (k != Clase::Real) d->limpios = false;  // a REAL column hands out even whole numbers as reals
    return s.ColumnaReal(c);
  };
  const auto entero = [&](const SentenciaSqlite& s, int c) -> std::optional<std::int64_t> {
    const Clase k = s.ClaseColumna(c);
    if (k == Clase::Nulo) return std::nullopt;
    if (k != Clase::Entero) d->limpios = false;
    return s.ColumnaEntero(c);
  };

  SentenciaSqlite p(h, "SELECT CodPieza, Lote, FechaPedido FROM Pedidos ORDER BY IdPedido");
  while (p.Paso()) {
    PedidoCarga x;
    x.pieza = codigo(p, 0, d->piezas);
    x.lote = real(p, 1);
    x.loteLeido = Leido(TipoColumna::Real, p, 1);
    entero(p, 2);
    x.fechaLeida = Leido(TipoColumna::FechaHora, p, 2);
    d->pedidos.push_back(std::move(x));
  }
  if (!p.Valida() || p.Fallida()) return Falla(error, "Pedidos", p);

  SentenciaSqlite f(h, "SELECT IdHR, CodPieza, CodMaquina, Fase, TPreparacion, TUnitario FROM HoraRuta");
  while (f.Paso()) {
    FaseCarga x;
    x.idHR = f.ColumnaEntero(0);
    x.pieza = codigo(f, 1, d->piezas);
    x.maquina = codigo(f, 2, d->maquinas);
    x.fase = entero(f, 3);
    x.tPreparacion = real(f, 4);
    x.tUnitario = real(f, 5);
    x.faseLeida = Leido(TipoColumna::Entero, f, 3);
    x.maquinaLeida = x.maquina == kNulo ? QVariant() : d->maquinas.Texto(x.maquina);
    x.tPreparacionLeido = Leido(TipoColumna::Real, f, 4);
    x.tUnitarioLeido = Leido(TipoColumna::Real, f, 5);
    d->fases.push_back(std::move(x));
  }
  if (!f.Valida() || f.Fallida()) return Falla(error, "HoraRuta", f);
  return true;
}

// TPreparacion + TUnitario * Lote as SQLite works it out: null when a term
// is null or a step gives no number.
QVariant Carga(const FaseCarga& f, const PedidoCarga& p) {
  if (!f.tPreparacion || !f.tUnitario || !p.lote) return {};
  const double producto = *f.tUnitario * *p.lote;
  const double suma = *f.tPreparacion + producto;
  if (std::isnan(suma)) return {};
  return suma;
}

// The rows of QCarga (ORDER BY CodPieza, Fase, IdPedido, IdHR) and, sharing
// them, of QCargaMaq (the same order under CodMaquina, a null one first).
void Unir(const DatosCargas& d, ResultadoConsulta* carga, ResultadoConsulta* cargaMaq) {
  const std::vector<std::int32_t> rangoPieza = d.piezas.Rangos();
  const std::vector<std::int32_t> rangoMaquina = d.maquinas.Rangos();

  std::vector<std::vector<std::int32_t>> pedidosDePieza(rangoPieza.size());
  for (std::size_t i = 0; i < d.pedidos.size(); ++i)
    if (d.pedidos[i].pieza != kNulo)
      pedidosDePieza[static_cast<std::size_t>(d.pedidos[i].pieza)].push_back(static_cast<std::int32_t>(i));

  // Phases by part code, then phase (a null one first), then key.
  std::vector<std::int32_t> fases;
  for (std::size_t i = 0; i < d.fases.size(); ++i)
    if (d.fases[i].pieza != kNulo) fases.push_back(static_cast<std::int32_t>(i));
  const auto clave = [&](std::int32_t i) {
    const FaseCarga& f = d.fases[static_cast<std::size_t>(i)];
    return std::tuple(rangoPieza[static_cast<std::size_t>(f.pieza)], f.fase.has_value(), f.fase.value_or(0), f.idHR);
  };
  std::sort(fases.begin(), fases.end(), [&](std::int32_t a, std::int32_t b) { return clave(a) < clave(b); });

  QList<QVariantList> filas;
  std::vector<std::int32_t> maquinaDeFila;
  for (std::size_t g = 0; g < fases.size();) {
    // The phases of one part with the same phase number, then every order
    // of the part against each of them.
    const FaseCarga& primera = d.fases[static_cast<std::size_t>(fases[g])];
    std::size_t fin = g + 1;
    while (fin < fases.size()) {
      const FaseCarga& f = d.fases[static_cast<std::size_t>(fases[fin])];
      if (f.pieza != primera.pieza || f.fase != primera.fase) break;
      ++fin;
    }
    for (const std::int32_t ip : pedidosDePieza[static_cast<std::size_t>(primera.pieza)]) {
      const PedidoCarga& p = d.pedidos[static_cast<std::size_t>(ip)];
      for (std::size_t k = g; k < fin; ++k) {
        const FaseCarga& f = d.fases[static_cast<std::size_t>(fases[k])];
        filas.append(QVariantList{d.piezas.Texto(p.pieza), p.loteLeido, p.fechaLeida, f.faseLeida, f.maquinaLeida,
                                  f.tPreparacionLeido, f.tUnitarioLeido, Carga(f, p)});
        maquinaDeFila.push_back(f.maquina == kNulo ? 0 : rangoMaquina[static_cast<std::size_t>(f.maquina)] + 1);
      }
    }
    g = fin;
  }

  // QCargaMaq: the same rows, stably sorted by machine code.
  std::vector<qsizetype> desde(rangoMaquina.size() + 2, 0);
  for (const std::int32_t m : maquinaDeFila) ++desde[static_cast<std::size_t>(m) + 1];
  for (std::size_t m = 1; m < desde.size(); ++m) desde[m] += desde[m - 1];
  QList<QVariantList> porMaquina(filas.size());
  for (qsizetype i = 0; i < filas.size(); ++i)
    porMaquina[desde[static_cast<std::size_t>(maquinaDeFila[static_cast<std::size_t>(i)])]++] = filas[i];

  carga->columnas = Consultas::Definicion(Consulta::QCarga).columnas;
  carga->filas = std::move(filas);
  cargaMaq->columnas = Consultas::Definicion(Consulta::QCargaMaq).columnas;
  cargaMaq->filas = std::move(porMaquina);
}

// QCarga and QCargaMaq from the tables, or from the queries themselves when
// a stored value lies outside its column's class.
bool CargasPorFila(ResultadoConsulta* carga, ResultadoConsulta* cargaMaq, QString* error) {
  QSqlDatabase db;
  if (!BaseDatos::ConexionAbierta(&db, error)) return false;
  sqlite3* h = SentenciaSqlite::Manejador(db);
  DatosCargas d;
  if (h) {
    if (!LeerDatos(h, &d, error)) return false;
    if (d.limpios) {
      Unir(d, carga, cargaMaq);
      return true;
    }
  }
  return Consultas::Ejecutar(Consulta::QCarga, carga, error) &&
         Consultas::Ejecutar(Consulta::QCargaMaq, cargaMaq, error);
}

}  // namespace

bool Cargas::Recalcular(ResultadoCargas* resultado, QString* error) {
  ResultadoCargas r;
  if (!CargasPorFila(&r.carga, &r.cargaMaq, error) ||
      !Consultas::Ejecutar(Consulta::QCargaPorPieza, &r.cargaPorPieza, error) ||
      !Consultas::Ejecutar(Consulta::QCargaMaqPorMaq, &r.cargaMaqPorMaq, error))
    return false;
  r.cargaTotal = CargaTotal(r.cargaMaqPorMaq);
  *resultado = std::move(r);
  return true;
}

double Cargas::CargaTotal(const ResultadoConsulta& cargaMaqPorMaq) {
  const int c = cargaMaqPorMaq.Columna(QStringLiteral("Carga"));
  double total = 0.0;
  if (c < 0) return total;
  for (const auto& fila : cargaMaqPorMaq.filas) total += fila.value(c).toDouble();
  return total;
}

}  // namespace vorsel
