// SPDX-License-Identifier: GPL-3.0-or-later
// One dispatch decision explained: the instant, the machine and its rule, the
// queue with the value the rule computed for each entry, the chosen row
// marked, and the reason in one sentence.
#pragma once

#include <QWidget>

#include <map>

#include "db/EventosInicio.h"
#include "base/Formato.h"

class QLabel;
class QTableWidget;

namespace vorsel {

struct Explicacion;

class PanelDecision : public QWidget {
  Q_OBJECT

 public:
  explicit PanelDecision(QWidget* parent = nullptr);

  /// The names and descriptions of the rules (ReglasSec) and the regional
  /// format in which values and dates are written.
  void PonerReglas(std::map<int, TextoRegla> reglas, const Formato& formato);

  void Mostrar(const Explicacion& e);
  /// Shows only a message in place of an explanation.
  void MostrarAviso(const QString& texto);

  QLabel* Titulo() const { return titulo_; }
  QLabel* Regla() const { return regla_; }
  QLabel* Motivo() const { return motivo_; }
  QTableWidget* Cola() const { return cola_; }

  /// The columns of the queue table.
  enum Columna { kPosicion, kPedido, kPieza, kFase, kValor, kColumnas };

 private:
  QLabel* titulo_ = nullptr;
  QLabel* regla_ = nullptr;
  QLabel* motivo_ = nullptr;
  QTableWidget* cola_ = nullptr;
  std::map<int, TextoRegla> reglas_;
  Formato formato_;
};

}  // namespace vorsel
