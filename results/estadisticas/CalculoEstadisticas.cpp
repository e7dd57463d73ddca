// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/estadisticas/CalculoEstadisticas.h"

#include <QVector>
#include <map>
#include <tuple>

namespace vorsel {

namespace {

// A negative column index gives 0 without reading the row, so a result that lacks the column
// charts as zeros rather than failing.
double Real(const ResultadoConsulta& r, int fila, int columna) {
  // A null value (no date, no load) reads as 0.
  return columna < 0 ? 0.0 : r.filas[fila].value(columna).toDouble();
}

// Same rule as Real: a negative column index gives 0.
int Entero(const ResultadoConsulta& r, int fila, int columna) {
  return columna < 0 ? 0 : r.filas[fila].value(columna).toInt();
}

// A negative column index gives an empty string.
QString Texto(const ResultadoConsulta& r, int fila, int columna) {
  return columna < 0 ? QString() : r.filas[fila].value(columna).toString();
}

/// The slot table of a chart with a series per machine or part: a series
/// made for a number keeps its place in the list; when the number comes
/// back after another one, its points start again.
class Huecos {
 public:
  // Makes ultimo + 1 slots, all -1 for "no series yet", so the numbers 0..ultimo fit; with ultimo
  // 3 there are four slots.
  Huecos(QList<SerieEstadistica>* series, int ultimo)
      : series_(series), indice_(ultimo + 1, -1) {}

  bool Cabe(int numero) const { return numero >= 0 && numero < indice_.size(); }

  /// The series of numero, made with titulo if the slot is empty, emptied
  /// if the previous row had another number.
  SerieEstadistica& Serie(int numero, const QString& titulo, bool renombrar) {
    // Taken by reference so that creating the series stores its list position in the slot.
    int& i = indice_[numero];
    if (i < 0) {
      // The new series' position is the list size before the append.
      i = static_cast<int>(series_->size());
      // Clearing on a change of number keeps only the last unbroken run of rows for a number. For
      // rows numbered 2, 2, 5, 2, the first row creates series 2, the second adds to it, 5 creates
      // a second series, and the fourth row clears series 2 because the previous row was 5,
      // leaving it one point.
      series_->append({numero, titulo, {}});
    } else if (numero != anterior_) {
      (*series_)[i].puntos.clear();
      // Buffers passes true, so the title follows the latest row's code. TiemposEspera passes
      // false, so the title from the number's first row stays.
      if (renombrar) (*series_)[i].titulo = titulo;
    }
    anterior_ = numero;
    return (*series_)[i];
  }

 private:
  QList<SerieEstadistica>* series_;
  QVector<int> indice_;
  // Starts at 0. A first row numbered 0 still creates its series, because its slot is -1.
  int anterior_ = 0;
};

}  // namespace

// Works out each chart from its own query. filasSinHueco adds the rows skipped by the buffers
// chart and by the waiting-time chart. The occupation chart gets its empty-or-normal state here as
// well.
Estadisticas CalculoEstadisticas::Calcula(const EntradaEstadisticas& e) {
  Estadisticas s;
  int omitidasBuffers = 0, omitidasEspera = 0;
  s.evolucionFin = EvolucionFin(e.progTareasFin);
  s.buffers = Buffers(e.regPedBuf, e.numMaquinas, &omitidasBuffers);
  // The schedule's start and end are day counts, so their difference is scaled to minutes.
  s.duracionMinutos = (e.finPrograma - e.inicioPrograma) * kMinutosPorDia;
  s.ocupacion = Ocupacion(e.cargaMaqPorMaq, e.inicioPrograma, e.finPrograma, &s.estadoOcupacion);
  s.tiemposEspera = TiemposEspera(e.tiempoEspera, e.numPiezas, &omitidasEspera);
  s.margenEntrega = MargenEntrega(e.adelanto);
  s.filasSinHueco = omitidasBuffers + omitidasEspera;
  return s;
}

// One point per row, in row order. X is the row's Final, Y is the running count i + 1, and the
// label is the part code; three rows give Y values 1, 2 and 3.
QList<PuntoEstadistica> CalculoEstadisticas::EvolucionFin(const ResultadoConsulta& r) {
  const int cPieza = r.Columna(QStringLiteral("CodPieza"));
  const int cFinal = r.Columna(QStringLiteral("Final"));
  QList<PuntoEstadistica> puntos;
  for (int i = 0; i < r.filas.size(); ++i)
    puntos.append({Real(r, i, cFinal), static_cast<double>(i + 1), Texto(r, i, cPieza)});
  return puntos;
}

// One series per NMaq, titled with CodMaquina. Each row adds the point (Fecha, MinNPed).
QList<SerieEstadistica> CalculoEstadisticas::Buffers(const ResultadoConsulta& r, int numMaquinas,
                                                     int* omitidas) {
  const int cMaq = r.Columna(QStringLiteral("NMaq"));
  const int cCod = r.Columna(QStringLiteral("CodMaquina"));
  const int cFecha = r.Columna(QStringLiteral("Fecha"));
  const int cNum = r.Columna(QStringLiteral("MinNPed"));
  QList<SerieEstadistica> series;
  Huecos huecos(&series, numMaquinas);
  int saltadas = 0;
  for (int i = 0; i < r.filas.size(); ++i) {
    const int m = Entero(r, i, cMaq);
    // Counted so the caller can report the rows that had no slot.
    if (!huecos.Cabe(m)) {
      ++saltadas;
      continue;
    }
    SerieEstadistica& serie = huecos.Serie(m, Texto(r, i, cCod), true);
    serie.puntos.append({Real(r, i, cFecha), Real(r, i, cNum), QString()});
  }
  if (omitidas) *omitidas = saltadas;
  return series;
}

// d is the schedule's length in minutes. Each bar is the machine's Carga divided by d, so a load
// of 120 over a d of 480 gives 0.25. X is the 1-based row position.
QList<PuntoEstadistica> CalculoEstadisticas::Ocupacion(const ResultadoConsulta& r,
                                                       FechaHora inicio, FechaHora fin,
                                                       EstadoOcupacion* estado) {
  const double d = (fin - inicio) * kMinutosPorDia;
  EstadoOcupacion e = EstadoOcupacion::Normal;
  if (d == 0) e = EstadoOcupacion::SinPrograma;
  else if (d < 0) e = EstadoOcupacion::SinOperacionTerminada;
  if (estado) *estado = e;
  QList<PuntoEstadistica> puntos;
  // Returning before the rows avoids dividing by a zero or negative length.
  if (e != EstadoOcupacion::Normal) return puntos;
  const int cCod = r.Columna(QStringLiteral("CodMaquina"));
  const int cCarga = r.Columna(QStringLiteral("Carga"));
  for (int i = 0; i < r.filas.size(); ++i)
    puntos.append({static_cast<double>(i + 1), Real(r, i, cCarga) / d, Texto(r, i, cCod)});
  return puntos;
}

QList<SerieEstadistica> CalculoEstadisticas::TiemposEspera(const ResultadoConsulta& r,
                                                           int numPiezas, int* omitidas) {
  const int cPieza = r.Columna(QStringLiteral("NPieza"));
  const int cCodPieza = r.Columna(QStringLiteral("CodPieza"));
  const int cMaq = r.Columna(QStringLiteral("NMaq"));
  const int cCodMaq = r.Columna(QStringLiteral("CodMaquina"));
  const int cEvento = r.Columna(QStringLiteral("Evento"));
  const int cTiempo = r.Columna(QStringLiteral("TEvento"));
  const int cPedido = r.Columna(QStringLiteral("IdPedido"));
  QList<SerieEstadistica> series;
  Huecos huecos(&series, numPiezas);
  // Arrivals not yet paired, per part, machine and order, oldest first.
  std::map<std::tuple<int, int, int>, QList<double>> llegadas;
  int saltadas = 0;
  for (int i = 0; i < r.filas.size(); ++i) {
    const int p = Entero(r, i, cPieza);
    if (!huecos.Cabe(p)) {
      ++saltadas;
      continue;
    }
    // The title is kept from the part's first row.
    SerieEstadistica& serie = huecos.Serie(p, Texto(r, i, cCodPieza), false);
    const int maquina = Entero(r, i, cMaq);
    const double t = Real(r, i, cTiempo);
    // Keyed by part, machine and order; operator[] makes an empty list the first time a key is
    // seen.
    QList<double>& pendientes = llegadas[{p, maquina, Entero(r, i, cPedido)}];
    // Event 1 is queued as an arrival. Any other event takes the oldest queued arrival of the same
    // key. A start at 10.75 after an arrival at 10.5 waits 0.25 days, scaled to minutes by
    // kMinutosPorDia, and is drawn at X = the machine number.
    if (Entero(r, i, cEvento) == 1) {
      pendientes.append(t);
    } else if (!pendientes.isEmpty()) {
      const double llegada = pendientes.takeFirst();
      serie.puntos.append({static_cast<double>(maquina), (t - llegada) * kMinutosPorDia,
                           Texto(r, i, cCodMaq)});
    }
  }
  if (omitidas) *omitidas = saltadas;
  return series;
}

// One bar per row at X = row position, valued FechaEntrega minus FechaFin. A positive value means
// the order ended before its due date. The label joins the part code and the order id, as in
// "P1-7".
QList<PuntoEstadistica> CalculoEstadisticas::MargenEntrega(const ResultadoConsulta& r) {
  const int cPieza = r.Columna(QStringLiteral("CodPieza"));
  const int cPedido = r.Columna(QStringLiteral("IdPedido"));
  const int cFin = r.Columna(QStringLiteral("FechaFin"));
  const int cEntrega = r.Columna(QStringLiteral("FechaEntrega"));
  QList<PuntoEstadistica> puntos;
  for (int i = 0; i < r.filas.size(); ++i) {
    const QString etiqueta =
        Texto(r, i, cPieza) + QLatin1Char('-') + QString::number(Entero(r, i, cPedido));
    puntos.append({static_cast<double>(i + 1), Real(r, i, cEntrega) - Real(r, i, cFin), etiqueta});
  }
  return puntos;
}

}  // namespace vorsel
