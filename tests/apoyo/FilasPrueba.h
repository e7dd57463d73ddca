// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the problem tables for tests on the open database: many machines
// or parts at once, and the rows of a query as text to compare.
#pragma once

#include <QString>
#include <QStringList>

namespace vorsel::prueba {

/// Machines with these codes, description "x" and rule 1, in one
/// transaction, so that large fixtures do not wait for the disk per row.
bool AnadirMaquinas(const QStringList& codigos);
/// Parts with these codes, description "x" and colour 255, likewise.
bool AnadirPiezas(const QStringList& codigos);

/// Every row of sql, its columns joined with "|", null as "null";
/// {"ERROR"} when the query fails (the message is printed).
QStringList FilasSql(const QString& sql);

/// Every row of Maquinas, Piezas, HoraRuta and Pedidos, for checks that
/// nothing changed.
QStringList FilasProblema();

}  // namespace vorsel::prueba
