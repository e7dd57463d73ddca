// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Comparación de reglas": the figures of every rule of the last
// run over all rules, side by side, with a bar chart of one measure.
#pragma once

#include <QDialog>

#include "base/Formato.h"
#include "results/comparacion/Comparacion.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTableView;

namespace vorsel {

class DialogosCompartidos;
class GraficoComparacion;
class ModeloComparacion;
class OrdenComparacion;

/// A window that does not block the main window. At the left the table, one
/// row per rule, sorted by a click on a header; at the right the chart of the
/// measure chosen above it (or of the column of the current cell). A
/// double click on a row, or "Calcular con esta regla", asks for that
/// rule's schedule; the table's pop-up menu asks for the export. The window
/// only asks: whoever owns it carries the commands out.
class FormComparacion : public QDialog {
  Q_OBJECT

 public:
  explicit FormComparacion(DialogosCompartidos& dialogos, QWidget* parent = nullptr);
  ~FormComparacion() override;

  /// Shows the figures of a run; the outdated mark goes away.
  void Establecer(const Comparacion& comparacion, const Formato& formato = Formato());
  const Comparacion& DatosComparacion() const { return comparacion_; }

  /// "Comparación de reglas — <problem> — <date and time of the run>".
  static QString Titulo(const Comparacion& comparacion, const Formato& formato = Formato());

  /// The problem has changed since the run: the figures stay, greyed, under
  /// the notice "El problema ha cambiado desde este cálculo".
  void PonerDesactualizada(bool desactualizada);
  bool Desactualizada() const;

  /// The measure the chart shows (a MedidaComparada).
  void PonerMedidaGrafico(int medida);
  int MedidaGrafico() const;

  /// The rule of the current row of the table, if there is one.
  std::optional<ReglaComparada> ReglaActual() const;

  QTableView* Tabla() const { return tabla_; }
  ModeloComparacion* Modelo() const { return modelo_; }
  OrdenComparacion* Orden() const { return orden_; }
  GraficoComparacion* GraficoMedida() const { return grafico_; }
  QComboBox* SelectorMedida() const { return medida_; }
  QPushButton* BotonCalcular() const { return calcular_; }
  QLabel* Aviso() const { return aviso_; }
  QLabel* MejorMakespan() const { return mejorMakespan_; }
  QMenu* MenuTabla() const { return menu_; }
  QAction* AccionExportar() const { return exportar_; }
  QSplitter* Divisor() const { return divisor_; }

 signals:
  /// Calculate the schedule of this rule (a double click, the button, the
  /// pop-up menu).
  void calcularRegla(const vorsel::ReglaComparada& regla);
  /// "Exportar a texto" of the pop-up menu.
  void exportarSolicitado();

 private:
  void CalcularActual();
  void RepartirDivisor();
  void RellenaGrafico();
  void ActualizaBoton();

  Comparacion comparacion_;
  ModeloComparacion* modelo_ = nullptr;
  OrdenComparacion* orden_ = nullptr;
  QTableView* tabla_ = nullptr;
  GraficoComparacion* grafico_ = nullptr;
  QComboBox* medida_ = nullptr;
  QPushButton* calcular_ = nullptr;
  QLabel* aviso_ = nullptr;
  QLabel* mejorMakespan_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* exportar_ = nullptr;
  QAction* calcularMenu_ = nullptr;
  QSplitter* divisor_ = nullptr;
};

}  // namespace vorsel
