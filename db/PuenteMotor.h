// SPDX-License-Identifier: GPL-3.0-or-later
// What passes between the shop tables and the engine: the problem snapshot
// going in, the events, buffer register and numbering coming out.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "vorsel/engine/Opciones.h"
#include "vorsel/engine/Problema.h"
#include "vorsel/engine/ResultadoCalculo.h"

namespace vorsel {

class PuenteMotor {
 public:
  /// Reads Piezas, Maquinas, HoraRuta and Pedidos, each in table order.
  /// Empty fields become empty optionals; dates are day counts as stored.
  static bool LeerProblema(Problema* problema, QString* error = nullptr);
  /// Only the machines, read as LeerProblema reads them.
  static bool LeerMaquinas(std::vector<FilaMaquina>* maquinas, QString* error = nullptr);

  /// ColorGantt of every Piezas row in table order (so indexed by NPieza - 1),
  /// an empty colour read as 0.
  static bool LeerColoresPiezas(std::vector<std::int32_t>* colores, QString* error = nullptr);

  /// Every row of Eventos in key order (the order the engine created them).
  static bool LeerEventos(std::vector<Evento>* eventos, QString* error = nullptr);

  /// The values the autoincrement keys IdEvento and IdReg give next: one
  /// past the highest value ever handed out, even if those rows are gone.
  static bool SiguientesClaves(std::int64_t* idEvento, std::int64_t* idReg, QString* error = nullptr);

  /// Fills siguienteIdEvento and siguienteIdReg of opciones.
  static bool PrepararOpciones(Opciones* opciones, QString* error = nullptr);

  /// Stores a calculation in one transaction: the NPieza and NMaq of every
  /// part and machine row (in table order), RegPedBuf and Eventos emptied and
  /// refilled with the rows of resultado, keys as the engine gave them and
  /// dates rounded to the millisecond. A refused problem writes nothing. If
  /// the number of part or machine rows no longer matches the numbering,
  /// nothing is written and the error says so.
  static bool EscribirResultado(const ResultadoCalculo& resultado, QString* error = nullptr);
};

}  // namespace vorsel
