// SPDX-License-Identifier: GPL-3.0-or-later
// The data-module commands that change whole tables: emptying the problem or
// single tables, and giving one rule to every machine. The confirmations
// belong to the window that runs them.
#pragma once

#include <QString>
#include <QStringList>

namespace vorsel {

/// What an emptying command empties.
enum class Vaciado {
  Problema,  ///< "Nuevo problema": ProgTareas, Eventos, Pedidos, HoraRuta, Maquinas, Piezas
  Maquinas,  ///< HoraRuta, Maquinas
  Piezas,    ///< HoraRuta, Pedidos, Piezas
  HojaRuta,  ///< HoraRuta
  Pedidos,   ///< Pedidos
};

class OperacionesEnBloque {
 public:
  /// The tables an emptying command deletes, in the order it deletes them.
  static QStringList TablasDe(Vaciado vaciado);

  /// Deletes every row of the tables of vaciado, in order, in one
  /// transaction: either all of them are emptied or none is. Autoincrement
  /// keys are not reset. Emptying the whole problem also forgets its best
  /// known makespan (MakespanConocido).
  static bool Vaciar(Vaciado vaciado, QString* error = nullptr);

  /// Vaciar(Vaciado::Problema): ReglasSec and RegPedBuf are kept.
  static bool VaciarProblema(QString* error = nullptr);

  /// Stores idReglaSec as the rule of every machine, in one transaction.
  static bool AsignarReglaATodas(int idReglaSec, QString* error = nullptr);
};

}  // namespace vorsel
