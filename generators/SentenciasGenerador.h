// SPDX-License-Identifier: GPL-3.0-or-later
// The SQL that the generators run. Every value goes in through a bound
// parameter; "ORDER BY rowid" is the table order of Maquinas and Piezas, and
// the key is the table order of Pedidos.
#pragma once

#include <QLatin1String>

namespace vorsel::sentencias {

inline constexpr QLatin1String kCodigosMaquinas{"SELECT CodMaquina FROM Maquinas ORDER BY rowid"};
inline constexpr QLatin1String kCodigosPiezas{"SELECT CodPieza FROM Piezas ORDER BY rowid"};

inline constexpr QLatin1String kInsertarMaquina{
    "INSERT INTO Maquinas (CodMaquina, Descripcion, IdReglaSec, NMaq) VALUES (?, ?, ?, ?)"};
inline constexpr QLatin1String kInsertarPieza{
    "INSERT INTO Piezas (CodPieza, Descripcion, ColorGantt, NPieza) VALUES (?, ?, ?, ?)"};
inline constexpr QLatin1String kInsertarFase{
    "INSERT INTO HoraRuta (CodPieza, CodMaquina, Fase, TPreparacion, TUnitario) "
    "VALUES (?, ?, ?, ?, ?)"};
inline constexpr QLatin1String kInsertarPedido{
    "INSERT INTO Pedidos (CodPieza, Lote, FechaPedido, FechaEntrega) VALUES (?, ?, ?, NULL)"};

inline constexpr QLatin1String kLeerPedidos{
    "SELECT IdPedido, CodPieza, FechaPedido FROM Pedidos ORDER BY IdPedido"};
inline constexpr QLatin1String kFijarEntrega{
    "UPDATE Pedidos SET FechaEntrega = ? WHERE IdPedido = ?"};

inline constexpr QLatin1String kLeerReglas{
    "SELECT IdReglaSec, ReglaSec, Descripcion FROM ReglasSec ORDER BY IdReglaSec"};

}  // namespace vorsel::sentencias
