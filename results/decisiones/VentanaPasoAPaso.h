// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Paso a paso": the decisions of the last calculation one after
// another in time order, each explained, with the Gantt chart of the tasks
// begun so far and the queues of the other machines at that instant.
#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QCPItemRect;

namespace vorsel {

class Decisiones;
class GraficoGantt;
class PanelDecision;
struct Explicacion;

class VentanaPasoAPaso : public QDialog {
  Q_OBJECT

 public:
  VentanaPasoAPaso(Decisiones& decisiones, QWidget* parent = nullptr);

  /// Shows decision `indice` (from 0, in the order of the start events),
  /// kept within the decisions there are.
  void IrA(int indice);
  /// The decision shown, -1 before the first is shown.
  int Actual() const { return actual_; }

  /// The first decision at or after the moment typed in the date box.
  void IrAFecha();

  QPushButton* Primera() const { return primera_; }
  QPushButton* Anterior() const { return anterior_; }
  QPushButton* Siguiente() const { return siguiente_; }
  QPushButton* Ultima() const { return ultima_; }
  QLineEdit* Fecha() const { return fecha_; }
  QPushButton* BotonIr() const { return ir_; }
  QLabel* Posicion() const { return posicion_; }
  PanelDecision* Panel() const { return panel_; }
  GraficoGantt* Gantt() const { return gantt_; }
  QTableWidget* Colas() const { return colas_; }
  /// The rectangle around the chosen task's bar.
  QCPItemRect* Resalte() const { return resalte_; }

  /// The columns of the table of the other machines' queues.
  enum Columna { kMaquina, kRegla, kEstado, kEnCola, kPedidos, kColumnas };

 private:
  /// The tasks begun up to decision `indice` over the time shown and as much
  /// again before it; `seguir` moves the time axis to the decision.
  void MostrarGantt(int indice, bool seguir = true);
  void MostrarColas(const Explicacion& e);
  void ActualizarBotones();

  Decisiones& decisiones_;
  int actual_ = -1;
  PanelDecision* panel_ = nullptr;
  GraficoGantt* gantt_ = nullptr;
  QCPItemRect* resalte_ = nullptr;
  QTableWidget* colas_ = nullptr;
  QPushButton* primera_ = nullptr;
  QPushButton* anterior_ = nullptr;
  QPushButton* siguiente_ = nullptr;
  QPushButton* ultima_ = nullptr;
  QLineEdit* fecha_ = nullptr;
  QPushButton* ir_ = nullptr;
  QLabel* posicion_ = nullptr;
  int tareasMostradas_ = -1;
  // The machines' rows, from the whole task list, worked out once.
  QMap<double, QString> filasMaquinas_;
  int ultimaMaquina_ = 0;
  // The chart holds the tasks that end from here on; moving the time axis
  // further back fills it again.
  double cubiertoDesde_ = 0.0;
  bool llenando_ = false;
};

}  // namespace vorsel
