// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of outside input, each driven by arbitrary bytes and checked
// against its contract. Used by the libFuzzer programs and by the test that
// replays every input kept under casos/.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorsel::fuzz {

/// Sets up what every target needs once per process (the Qt application
/// object, a scratch folder and database). Safe to call more than once.
void Preparar();

/// Closes the database, removes the scratch folder and ends the Qt
/// application object. Call it before returning from main.
void Terminar();

/// A problem file: either refused with a message and the database left as it
/// was, or accepted whole, the database then holding exactly the file's rows,
/// and the rows writing back to a file that reads the same again.
void ProbarFicheroProblema(const std::uint8_t* datos, std::size_t tamano);

/// A classic instance file (OR-Library, Taillard): either refused with a
/// message and the database (best known makespan included) left as it was,
/// or accepted whole, every job complete, the database then holding exactly
/// the instance's problem and the makespan the file states. A file of
/// several instances is never accepted without a name.
void ProbarInstancias(const std::uint8_t* datos, std::size_t tamano);

/// Numbers typed in cells and boxes, in a comma and a point locale: a number
/// that is read is written back and read again to the same text.
void ProbarNumeros(const std::uint8_t* datos, std::size_t tamano);

/// Dates typed in cells and boxes: a date that is read is finite and its text
/// reads back to the same day and second.
void ProbarFechas(const std::uint8_t* datos, std::size_t tamano);

/// The settings file: any content gives a path or nothing, never a crash.
void ProbarAjustes(const std::uint8_t* datos, std::size_t tamano);

/// Runs the target named nombre ("ficheroproblema", "instancias", "numeros",
/// "fechas", "ajustes"); false if there is no such target.
bool Probar(const std::string& nombre, const std::uint8_t* datos, std::size_t tamano);

}  // namespace vorsel::fuzz
