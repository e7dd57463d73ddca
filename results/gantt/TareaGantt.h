// SPDX-License-Identifier: GPL-3.0-or-later
// One row of ProgTareas as the Gantt chart draws it.
#pragma once

#include <QString>
#include <QtGlobal>

namespace vorsel {

struct TareaGantt {
  int idTarea = 0;
  int nMaq = 0;  ///< the row of the chart; machine 1 is the lowest
  QString codMaquina;
  QString codPieza;
  double inicio = 0.0;  ///< day count since 30/12/1899
  double fin = 0.0;     ///< day count since 30/12/1899
  quint32 colorPieza = 0;  ///< 0x00BBGGRR: red in the low byte, 0 is black
  int idPedido = 0;
  /// The phase of the order's routing the task stands for, worked out when
  /// the tasks are read (ProgTareas does not keep it); 0 when unknown.
  int fase = 0;
};

}  // namespace vorsel
