// SPDX-License-Identifier: GPL-3.0-or-later
// The small window of "Importar instancia clásica": which instance, when the
// orders are released, how far off they are due, and the best known makespan.
#pragma once

#include <QDialog>
#include <QStringList>

#include "files/ImportacionInstancia.h"

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;
class QTimeEdit;

namespace vorsel {

class DialogoInstancia : public QDialog {
  Q_OBJECT

 public:
  /// nombres: the instances of a file that holds several, offered in a list
  /// (named "instancia"); empty for a file of one. The boxes are named
  /// "fecha", "hora", "factorEntrega" and "mejorMakespan".
  explicit DialogoInstancia(const QStringList& nombres, QWidget* padre = nullptr);

  /// What the user chose; valid after the dialog was accepted.
  OpcionesImportacion Opciones() const;

 private:
  QComboBox* instancia_ = nullptr;
  QDateEdit* fecha_ = nullptr;
  QTimeEdit* hora_ = nullptr;
  QDoubleSpinBox* factor_ = nullptr;
  QLineEdit* makespan_ = nullptr;
};

}  // namespace vorsel
