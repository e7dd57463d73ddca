// SPDX-License-Identifier: GPL-3.0-or-later
// The problem data of the four problem tables, in table order, as plain
// values: what a problem file holds and what loading one writes.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace vorsel {

/// A null database value is an invalid QVariant in every field below.
struct FilaMaquinaProblema {
  QString codMaquina;
  QString descripcion;
  QVariant idReglaSec;  // int, or null
};

struct FilaPiezaProblema {
  QString codPieza;
  QString descripcion;
  QVariant colorGantt;  // int 0x00BBGGRR, or null
};

struct FilaHojaRutaProblema {
  QString codPieza;
  QString codMaquina;
  QVariant fase;          // int, or null
  QVariant tPreparacion;  // double minutes, or null
  QVariant tUnitario;     // double minutes, or null
};

struct FilaPedidoProblema {
  QString codPieza;
  QVariant lote;          // double, or null
  QVariant fechaPedido;   // double day count, or null
  QVariant fechaEntrega;  // double day count, or null
};

struct DatosProblema {
  QList<FilaMaquinaProblema> maquinas;
  QList<FilaPiezaProblema> piezas;
  QList<FilaHojaRutaProblema> hojaRuta;
  QList<FilaPedidoProblema> pedidos;
};

}  // namespace vorsel
