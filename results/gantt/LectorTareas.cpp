// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/gantt/LectorTareas.h"

#include <QHash>

#include <algorithm>
#include <tuple>

#include "calc/MedidasPrograma.h"
#include "db/LecturaTablas.h"
#include "db/ResultadoConsulta.h"

namespace vorsel {

namespace {

std::optional<double> Fecha(const QVariant& v) {
  if (v.isNull()) return std::nullopt;
  return v.toDouble();
}

// One step of a part's routing once repeated Fase values are dropped: the phase number and the
// machine its task must run on to be given that phase.
struct FaseRuta {
  int fase = 0;
  QString codMaquina;
};

}  // namespace

// Column indexes are looked up once. QList::value gives an empty QVariant for an index outside a
// row, so such a value reads as 0 or as an empty string.
std::vector<TareaGantt> LectorTareas::Tareas(const ResultadoConsulta& progTareas) {
  const int cId = progTareas.Columna(QStringLiteral("IdTarea"));
  const int cMaq = progTareas.Columna(QStringLiteral("NMaq"));
  const int cCodMaq = progTareas.Columna(QStringLiteral("CodMaquina"));
  const int cCodPieza = progTareas.Columna(QStringLiteral("CodPieza"));
  const int cInicio = progTareas.Columna(QStringLiteral("Inicio"));
  const int cFin = progTareas.Columna(QStringLiteral("Fin"));
  const int cColor = progTareas.Columna(QStringLiteral("ColorPieza"));
  const int cPedido = progTareas.Columna(QStringLiteral("IdPedido"));

  std::vector<TareaGantt> tareas;
  tareas.reserve(static_cast<std::size_t>(progTareas.filas.size()));
  for (const QVariantList& fila : progTareas.filas) {
    TareaGantt t;
    t.idTarea = fila.value(cId).toInt();
    t.nMaq = fila.value(cMaq).toInt();
    t.codMaquina = fila.value(cCodMaq).toString();
    t.codPieza = fila.value(cCodPieza).toString();
    t.inicio = fila.value(cInicio).toDouble();
    t.fin = fila.value(cFin).toDouble();
    // Only the low 24 bits are kept, so 0x01FF8000 becomes 0xFF8000.
    t.colorPieza = static_cast<quint32>(fila.value(cColor).toLongLong()) & 0xFFFFFFu;
    t.idPedido = fila.value(cPedido).toInt();
    tareas.push_back(std::move(t));
  }
  return tareas;
}

std::vector<PedidoGantt> LectorTareas::Pedidos(const ResultadoConsulta& pedidos) {
  const int cId = pedidos.Columna(QStringLiteral("IdPedido"));
  const int cPieza = pedidos.Columna(QStringLiteral("CodPieza"));
  const int cFechaPedido = pedidos.Columna(QStringLiteral("FechaPedido"));
  const int cEntrega = pedidos.Columna(QStringLiteral("FechaEntrega"));
  std::vector<PedidoGantt> resultado;
  resultado.reserve(static_cast<std::size_t>(pedidos.filas.size()));
  // The finish is left empty here; Leer fills it afterwards with AsignaFines.
  for (const QVariantList& fila : pedidos.filas)
    resultado.push_back({fila.value(cId).toInt(), fila.value(cPieza).toString(), Fecha(fila.value(cFechaPedido)),
                         Fecha(fila.value(cEntrega)), std::nullopt});
  return resultado;
}

void LectorTareas::AsignaFases(std::vector<TareaGantt>* tareas, const ResultadoConsulta& horaRuta) {
  const int cId = horaRuta.Columna(QStringLiteral("IdHR"));
  const int cPieza = horaRuta.Columna(QStringLiteral("CodPieza"));
  const int cMaquina = horaRuta.Columna(QStringLiteral("CodMaquina"));
  const int cFase = horaRuta.Columna(QStringLiteral("Fase"));
  // The routing of each part as the shop runs it.
  struct Fila {
    int fase;
    qint64 id;
    QString maquina;
  };
  // Routing rows are grouped by CodPieza.
  QHash<QString, std::vector<Fila>> filas;
  for (const QVariantList& f : horaRuta.filas)
    filas[f.value(cPieza).toString()].push_back(
        {f.value(cFase).toInt(), f.value(cId).toLongLong(), f.value(cMaquina).toString()});
  QHash<QString, std::vector<FaseRuta>> rutas;
  for (auto it = filas.begin(); it != filas.end(); ++it) {
    std::vector<Fila>& pieza = it.value();
    // Sorting by (Fase, IdHR) and keeping the first row of each Fase means a repeated phase uses
    // its lowest IdHR. For example, rows (10, 7, M2), (10, 3, M1) and (20, 5, M3) give the route
    // 10:M1, 20:M3.
    std::sort(pieza.begin(), pieza.end(),
              [](const Fila& a, const Fila& b) { return std::tie(a.fase, a.id) < std::tie(b.fase, b.id); });
    std::vector<FaseRuta>& ruta = rutas[it.key()];
    for (const Fila& f : pieza)
      if (ruta.empty() || ruta.back().fase != f.fase) ruta.push_back({f.fase, f.maquina});
  }

  // The tasks by order, then by start; a task of no length ends where the
  // next phase may start, so at equal starts the earlier end comes first.
  // Sorting small keys rather than the tasks keeps the sort in the cache.
  std::vector<TareaGantt>& t = *tareas;
  struct Clave {
    int pedido;
    double inicio;
    double fin;
    int indice;
  };
  std::vector<Clave> orden;
  orden.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i)
    orden.push_back({t[i].idPedido, t[i].inicio, t[i].fin, static_cast<int>(i)});
  // The index is the last tie-break, so tasks that match on every other key stay in table order.
  std::sort(orden.begin(), orden.end(), [](const Clave& a, const Clave& b) {
    return std::tie(a.pedido, a.inicio, a.fin, a.indice) < std::tie(b.pedido, b.inicio, b.fin, b.indice);
  });
  const std::vector<FaseRuta>* ruta = nullptr;
  std::size_t k = 0;
  for (std::size_t i = 0; i < orden.size(); ++i) {
    TareaGantt& tarea = t[static_cast<std::size_t>(orden[i].indice)];
    // At the first task of each order the position k starts again at 0. The route is taken from
    // that task's CodPieza, so one route serves the whole order.
    if (i == 0 || orden[i - 1].pedido != orden[i].pedido) {
      k = 0;
      const auto r = rutas.constFind(tarea.codPieza);
      ruta = r == rutas.cend() ? nullptr : &*r;
    } else {
      ++k;
    }
    // Reset first so that a task with no route, or past the end of the route, never keeps an
    // earlier phase.
    tarea.fase = 0;
    // With route 10:M1, 20:M3 and an order whose tasks by start run on M1, M3 and M4, the phases
    // are 10, 20 and 0.
    if (ruta && k < ruta->size() && (*ruta)[k].codMaquina == tarea.codMaquina) tarea.fase = (*ruta)[k].fase;
  }
}

void LectorTareas::AsignaFines(std::vector<PedidoGantt>* pedidos, const std::vector<FinPedido>& fines) {
  // An id names the first order that has it, as every lookup of the shop.
  QHash<int, std::optional<double>> fin;
  // Only the first FinPedido for an IdPedido is stored. QHash::value gives an empty optional for
  // an id that is missing, so that order stays unfinished.
  fin.reserve(static_cast<qsizetype>(fines.size()));
  for (const FinPedido& f : fines)
    if (!fin.contains(f.idPedido)) fin.insert(f.idPedido, f.fin);
  for (PedidoGantt& p : *pedidos) p.fin = fin.value(p.idPedido);
}

bool LectorTareas::Leer(DatosGantt* datos, QString* error) {
  ResultadoConsulta progTareas;
  ResultadoConsulta pedidos;
  ResultadoConsulta horaRuta;
  std::vector<FinPedido> fines;
  // The reads stop at the first failure, and *error holds that reader's message.
  if (!LecturaTablas::LeerTabla(QStringLiteral("ProgTareas"), &progTareas, error) ||
      !LecturaTablas::LeerTabla(QStringLiteral("Pedidos"), &pedidos, error) ||
      !LecturaTablas::LeerTabla(QStringLiteral("HoraRuta"), &horaRuta, error) ||
      !MedidasPrograma::LeerFinesPedidos(&fines, error))
    return false;
  // The data is built in a local and moved into *datos only after every read has worked.
  DatosGantt leidos{Tareas(progTareas), Pedidos(pedidos)};
  AsignaFases(&leidos.tareas, horaRuta);
  AsignaFines(&leidos.pedidos, fines);
  *datos = std::move(leidos);
  return true;
}

}  // namespace vorsel
