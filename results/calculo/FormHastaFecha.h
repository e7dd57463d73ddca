// SPDX-License-Identifier: GPL-3.0-or-later
// The window "FormHastaFecha": the date and time a simulation stops at.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace vorsel {

class CajaFecha;
class Formato;

/// "Simulación hasta:" with a date box (four-digit year, calendar button,
/// empty at first) and a time box (hours, minutes and seconds with their
/// colons kept, "00:00:00" at first), "&Generar" and "&Cancelar". It is made
/// when the command starts and remembers nothing between uses.
class FormHastaFecha : public QDialog {
  Q_OBJECT

 public:
  explicit FormHastaFecha(QWidget* parent = nullptr);

  CajaFecha* HastaF() const { return hastaF_; }
  QLineEdit* HastaH() const { return hastaH_; }

  /// True while no digit of the date has been typed.
  bool FechaVacia() const;
  /// The date text, a blank and the time text, as they are read.
  QString TextoFechaHora() const;
  /// The date and time as a day count in *dias, read in the regional
  /// formats; false with a Spanish message in *error when they do not name
  /// a date and time.
  bool FechaLimite(const Formato& formato, double* dias, QString* error) const;

 private:
  CajaFecha* hastaF_ = nullptr;
  QLineEdit* hastaH_ = nullptr;
};

}  // namespace vorsel
