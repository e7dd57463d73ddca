// SPDX-License-Identifier: GPL-3.0-or-later
// What the random problem generators read from the problem tables and the
// rows they append. Every function works on the open database and writes
// nothing when it fails; a generator that reads and writes several times
// groups the calls with Transaccion::EnUna, so that its run is kept whole or
// not at all.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "vorsel/engine/Tiempo.h"

namespace vorsel {

/// A new row of Maquinas: empty description, machine number 0.
struct MaquinaGenerada {
  QString codigo;
  int idReglaSec = 0;  ///< 0 means no rule
};

/// A new row of Piezas: empty description, part number 0.
struct PiezaGenerada {
  QString codigo;
  int colorGantt = 0;
};

/// A new row of HoraRuta. Times are minutes.
struct FaseGenerada {
  QString codPieza;
  QString codMaquina;
  int fase = 0;
  double tPreparacion = 0.0;
  double tUnitario = 0.0;
};

/// A new row of Pedidos, without due date.
struct PedidoGenerado {
  QString codPieza;
  double lote = 0.0;
  FechaHora fechaPedido = 0.0;
};

/// An order as its due date is drawn from.
struct PedidoConCarga {
  int idPedido = 0;
  QString codPieza;
  FechaHora fechaPedido = 0.0;  ///< 0 when the order has none
  double carga = 0.0;           ///< minutes of work (QCargaPorPiPe); 0 without routing
};

/// The due date one order gets.
struct EntregaGenerada {
  int idPedido = 0;
  FechaHora fechaEntrega = 0.0;
};

class TablasGenerador {
 public:
  /// The machine codes and the part codes in table order; a null code is a
  /// null string.
  static bool CodigosMaquinas(QStringList* codigos, QString* error = nullptr);
  static bool CodigosPiezas(QStringList* codigos, QString* error = nullptr);

  /// Append the rows in order, in one transaction.
  static bool AnadirMaquinas(const QList<MaquinaGenerada>& maquinas, QString* error = nullptr);
  static bool AnadirPiezas(const QList<PiezaGenerada>& piezas, QString* error = nullptr);
  static bool AnadirFases(const QList<FaseGenerada>& fases, QString* error = nullptr);
  static bool AnadirPedidos(const QList<PedidoGenerado>& pedidos, QString* error = nullptr);

  /// Every order by IdPedido with its work content: the first row of
  /// QCargaPorPiPe for its part and id.
  static bool LeerPedidosConCarga(QList<PedidoConCarga>* pedidos, QString* error = nullptr);

  /// Stores the due dates, in one transaction.
  static bool FijarEntregas(const QList<EntregaGenerada>& entregas, QString* error = nullptr);

  /// Whether a date-time can be stored: finite and within what the count of
  /// whole milliseconds holds. The writers above expect every date to pass.
  static bool FechaAlmacenable(FechaHora dias);
};

}  // namespace vorsel
