// SPDX-License-Identifier: GPL-3.0-or-later
// Why each start event of the event log was chosen: the calculation is run
// again up to the decision that created it, and the rule's view of the queue
// is taken from there.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "db/EventosInicio.h"

#include <vorsel/engine/Decision.h>
#include <vorsel/engine/Opciones.h>
#include <vorsel/engine/Problema.h>

namespace vorsel {

class Formato;
class Reproduccion;
struct EstadoCalculo;

/// One machine's queue at the instant of a decision.
struct ColaEnInstante {
  std::int32_t nMaq = 0;
  QString codMaquina;
  std::int32_t idReglaSec = 0;
  bool ocupada = false;
  std::int32_t longitud = 0;
  /// The first entries, position 1 first: (IdPedido, CodPieza, Fase).
  struct Entrada {
    std::int32_t idPedido;
    QString codPieza;
    std::int32_t fase;
  };
  std::vector<Entrada> primeras;
};

/// One decision, ready to be shown.
struct Explicacion {
  Decision decision;
  QString codMaquina;
  std::vector<QString> codPiezas;    ///< of each queue entry, position 1 first
  std::vector<ColaEnInstante> colas;  ///< every machine with a code, by NMaq
};

/// Explanations of the calculation whose events are in the open database.
///
/// The first replay up to a decision costs at most the time of the
/// calculation. It is kept between requests, with a snapshot of the
/// simulation every so many decisions (a fixed number of them for the whole
/// calculation), so that any later request runs on from the nearest snapshot:
/// a short step whatever the direction. Each replay also keeps the
/// explanations of the decisions just before the one asked for, so that
/// stepping back is answered from memory most of the time.
class ExplicacionDecisiones {
 public:
  ExplicacionDecisiones();
  ~ExplicacionDecisiones();

  /// Reads the start events and gets ready to replay: with the problem and
  /// options of `estado` when it holds the calculation that wrote these
  /// events, otherwise with the problem now in the database. False, with a
  /// Spanish message, when there is nothing to explain or it cannot be
  /// replayed.
  bool Preparar(const EstadoCalculo* estado, QString* error);

  /// The start events of the log, by IdEvento (the order of the decisions).
  const std::vector<InicioRegistrado>& Inicios() const { return inicios_; }
  /// Index in Inicios() of start event `idEvento`, -1 if it is not one.
  int Indice(std::int64_t idEvento) const;
  /// Index of the first decision at or after `t`, -1 if none.
  int PrimeroDesde(FechaHora t) const;
  /// Index of the start event of machine `nMaq` and order `idPedido` at `t`.
  int IndiceDeTarea(std::int32_t nMaq, std::int32_t idPedido, FechaHora t) const;

  /// The explanation of the decision that created start event number
  /// `indice` of Inicios(). Empty, with a Spanish message, when the replay
  /// does not reach it or does not choose what the log says (the problem
  /// changed after the calculation).
  std::optional<Explicacion> Explicar(int indice, QString* error);

  /// The problem the explanations replay.
  const Problema& ProblemaReproducido() const { return *problema_; }

  /// How many explanations just before the one asked for each replay keeps.
  static constexpr int kVentana = 400;
  /// Snapshots of the replay over the whole calculation, at most, and the
  /// fewest decisions between two of them.
  static constexpr int kInstantaneas = 40;
  static constexpr int kMinimoEntreInstantaneas = 500;
  /// Entries listed for each of the other machines' queues.
  static constexpr int kPrimeras = 12;

 private:
  class Recolector;
  void Guardar(const Decision& d);
  bool Coincide(const Explicacion& e, QString* error) const;

  std::shared_ptr<const Problema> problema_;
  Opciones opciones_;
  std::vector<InicioRegistrado> inicios_;
  std::unique_ptr<Reproduccion> reproduccion_;
  std::map<int, Explicacion> guardadas_;
};

}  // namespace vorsel
