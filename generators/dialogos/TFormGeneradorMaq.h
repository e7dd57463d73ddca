// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Generar máquinas": how many machines to add and their rule.
#pragma once

#include <QList>

#include "db/Esquema.h"
#include "generators/GeneradorMaquinas.h"
#include "generators/dialogos/DialogoGenerador.h"

class QSpinBox;
class QTreeWidget;

namespace vorsel {

class TFormGeneradorMaq : public DialogoGenerador {
  Q_OBJECT

 public:
  /// reglas fills the rule list (name and description), nothing selected.
  explicit TFormGeneradorMaq(const QList<ReglaSecInicial>& reglas, QWidget* parent = nullptr);

  /// The number typed and the id of the selected rule, 0 when none is.
  ParametrosMaquinas Parametros() const;

 public slots:
  /// Closes with OK only with a number this computer can hold and, when
  /// machines are added, a rule for them: a machine without a rule would
  /// never start anything. Otherwise says what is missing and stays open.
  void accept() override;

 private:
  QSpinBox* RxSpinEdit1 = nullptr;
  QTreeWidget* DBLookupListBox1 = nullptr;
};

}  // namespace vorsel
