// SPDX-License-Identifier: GPL-3.0-or-later
// The start events of the event log and the rule texts, as the explanation of
// dispatch decisions reads them.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

#include <vorsel/engine/Tiempo.h>

namespace vorsel {

/// A start event (Evento = 2) of Eventos.
struct InicioRegistrado {
  std::int64_t idEvento = 0;
  FechaHora t = 0.0;
  std::int32_t nMaq = 0;
  std::int32_t nPieza = 0;
  std::int32_t fase = 0;
  std::int32_t idPedido = 0;
};

/// The short name and description of one rule of ReglasSec.
struct TextoRegla {
  QString nombre;
  QString descripcion;
};

class EventosInicio {
 public:
  /// Every start event of the open database, by IdEvento.
  static bool Leer(std::vector<InicioRegistrado>* inicios, QString* error = nullptr);
  /// The smallest IdEvento of Eventos, 0 when the table is empty.
  static bool PrimerIdEvento(std::int64_t* idEvento, QString* error = nullptr);
  /// The rows of ReglasSec by IdReglaSec.
  static bool LeerReglas(std::map<int, TextoRegla>* reglas, QString* error = nullptr);
};

}  // namespace vorsel
