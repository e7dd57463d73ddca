// SPDX-License-Identifier: GPL-3.0-or-later
// Fixtures written as SQL statements, for the tests of the database layer
// that must not fill the tables through the code they test, and the rows of
// a result as short texts to compare.
#pragma once

#include <QStringList>

#include "TallerEjemplo.h"
#include "db/ResultadoConsulta.h"

#include <vorsel/engine/Tiempo.h>

namespace vorsel::prueba {

/// Each statement in turn; stops at the first one that fails and names it.
inline bool Ejecuta(const QStringList& sentencias, QString* error) {
  for (const auto& s : sentencias) {
    const QString fallo = Sql(s);
    if (!fallo.isEmpty()) {
      if (error) *error = s + QStringLiteral(": ") + fallo;
      return false;
    }
  }
  return true;
}

/// The stored milliseconds of hh:mm on kDia, or dias days later.
inline qlonglong Ms(int horas, int minutos, int dias = 0) {
  return (static_cast<qlonglong>(kDia) + dias) * 86400000LL + (horas * 60LL + minutos) * 60000LL;
}

/// A date-time of a fixture as "hh:mm" on kDia, "+Nd hh:mm" on later days.
inline QString Hora(double dias) {
  const qlonglong minutos = qRound64((dias - kDia) * 1440.0);
  const qlonglong d = minutos / 1440;
  const QString hora = QStringLiteral("%1:%2")
                           .arg((minutos % 1440) / 60, 2, 10, QLatin1Char('0'))
                           .arg(minutos % 60, 2, 10, QLatin1Char('0'));
  return d == 0 ? hora : QStringLiteral("+%1d %2").arg(d).arg(hora);
}

/// The rows of a result, columns picked by name and joined with "|"; numbers
/// in their shortest form, date-times as Hora() gives them, null as "null".
inline QStringList Filas(const ResultadoConsulta& r, const QStringList& columnas) {
  QStringList filas;
  for (int f = 0; f < r.filas.size(); ++f) {
    QStringList celdas;
    for (const auto& c : columnas) {
      const QVariant v = r.Valor(f, c);
      if (v.isNull())
        celdas << QStringLiteral("null");
      else if (r.columnas.value(r.Columna(c)).tipo == TipoColumna::FechaHora)
        celdas << Hora(v.toDouble());
      else if (v.typeId() == QMetaType::Double)
        celdas << QString::number(v.toDouble(), 'g', 15);
      else
        celdas << v.toString();
    }
    filas << celdas.join(QLatin1Char('|'));
  }
  return filas;
}

/// A value of a problem as an SQL literal: dates (day counts) as the
/// milliseconds the tables store.
inline QString Literal(const QVariant& v, bool fecha = false) {
  if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
  if (fecha) return QString::number(DiasAMilisegundos(v.toDouble()));
  if (v.typeId() == QMetaType::QString)
    return QLatin1Char('\'') + v.toString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 17);
  return v.toString();
}

/// The INSERT statements that put a problem into the four problem tables,
/// one row each, leaving every other field to its default.
inline QStringList Sentencias(const DatosProblema& d) {
  QStringList s;
  for (const auto& m : d.maquinas)
    s << QStringLiteral("INSERT INTO Maquinas (CodMaquina, Descripcion, IdReglaSec) VALUES (%1, %2, %3)")
             .arg(Literal(m.codMaquina), Literal(m.descripcion), Literal(m.idReglaSec));
  for (const auto& p : d.piezas)
    s << QStringLiteral("INSERT INTO Piezas (CodPieza, Descripcion, ColorGantt) VALUES (%1, %2, %3)")
             .arg(Literal(p.codPieza), Literal(p.descripcion), Literal(p.colorGantt));
  for (const auto& h : d.hojaRuta)
    s << QStringLiteral("INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) "
                        "VALUES (%1, %2, %3, %4, %5)")
             .arg(Literal(h.codPieza), Literal(h.codMaquina), Literal(h.fase), Literal(h.tPreparacion),
                  Literal(h.tUnitario));
  for (const auto& p : d.pedidos)
    s << QStringLiteral("INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) VALUES (%1, %2, %3, %4)")
             .arg(Literal(p.codPieza), Literal(p.lote), Literal(p.fechaPedido, true),
                  Literal(p.fechaEntrega, true));
  return s;
}

/// The worked example as statements, its orders falling due at midnight:
/// A's at the end of kDia, B's a day later.
inline QStringList EjemploEnSql() {
  DatosProblema d = EjemploTaller();
  d.pedidos[0].fechaEntrega = kDia + 1;
  d.pedidos[1].fechaEntrega = kDia + 2;
  return Sentencias(d);
}

/// What the calculation of the worked example leaves: machine and part
/// numbers (M1 = 1, M2 = 2; A = 1, B = 2), the twelve events and the eight
/// rows of the buffer register. Orders A = 1 and B = 2.
inline QStringList CalculoDelEjemplo() {
  struct Ev {
    int h, m, pieza, maq, fase, evento, pedido;
  };
  const Ev eventos[] = {
      {8, 0, 1, 1, 1, 1, 1},  {8, 0, 2, 1, 1, 1, 2},  {8, 0, 1, 1, 1, 2, 1},  {8, 15, 1, 1, 1, 3, 1},
      {8, 15, 1, 2, 2, 1, 1}, {8, 15, 2, 1, 1, 2, 2}, {8, 15, 1, 2, 2, 2, 1}, {8, 30, 2, 1, 1, 3, 2},
      {8, 25, 1, 2, 2, 3, 1}, {8, 30, 2, 2, 2, 1, 2}, {8, 30, 2, 2, 2, 2, 2}, {8, 35, 2, 2, 2, 3, 2},
  };
  QStringList s{QStringLiteral("UPDATE Maquinas SET NMaq = rowid"), QStringLiteral("UPDATE Piezas SET NPieza = rowid")};
  for (const auto& e : eventos)
    s << QStringLiteral("INSERT INTO Eventos (TEvento, NPieza, NMaq, Fase, Evento, Ejecutado, IdPedido) "
                        "VALUES (%1, %2, %3, %4, %5, 1, %6)")
             .arg(Ms(e.h, e.m))
             .arg(e.pieza)
             .arg(e.maq)
             .arg(e.fase)
             .arg(e.evento)
             .arg(e.pedido);
  const int registro[][4] = {{1, 8, 0, 1},  {1, 8, 0, 2},  {1, 8, 0, 1},  {2, 8, 15, 1},
                             {1, 8, 15, 0}, {2, 8, 15, 0}, {2, 8, 30, 1}, {2, 8, 30, 0}};
  for (const auto& r : registro)
    s << QStringLiteral("INSERT INTO RegPedBuf (NMaq, Fecha, NumPedidos) VALUES (%1, %2, %3)")
             .arg(r[0])
             .arg(Ms(r[1], r[2]))
             .arg(r[3]);
  return s;
}

}  // namespace vorsel::prueba
