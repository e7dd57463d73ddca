// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the window "Comparación de reglas": showing it after a run
// over all rules or from the menu, calculating one rule of it, exporting its
// table, and marking it as outdated when the problem changes.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

namespace vorsel {

class DialogosCalculo;
class FormComparacion;
class ModelosDatos;
class VentanasCalculo;
struct ReglaComparada;

class OrdenesComparacion : public QObject {
  Q_OBJECT

 public:
  /// calculo: the calculation commands the rows are calculated with; its
  /// state keeps the last run over all rules. ventana: the main window, the
  /// comparison window's parent. modelos: the grids, watched for changes to
  /// the problem (may be null).
  OrdenesComparacion(VentanasCalculo& calculo, DialogosCalculo& dialogos, ModelosDatos* modelos, QWidget* ventana);
  ~OrdenesComparacion() override;

  FormComparacion* Ventana() const { return ventana_; }

  /// The name the title gives the problem: the problem file when there is
  /// one (an empty text otherwise); without it, the database's file name.
  void PonerNombreProblema(std::function<QString()> nombre) { nombreProblema_ = std::move(nombre); }

  /// "Com&parar reglas ...": the window with the last run over all rules,
  /// or, before any run, a message that says how to get one.
  bool CompararReglas();

  /// A run over all rules ended: the window shows its figures and comes to
  /// the front. Nothing happens when the run calculated no rule.
  void TrasCalcularTodas();

  /// Whether the window can take commands (not during a run over all rules).
  void PonerDisponible(bool disponible);

  /// "Calcular con esta regla": the rule given to every machine (and its
  /// name to the summaries) and the problem calculated as "&Calcular" does;
  /// the random rule draws again from the seed of the run, so that its
  /// schedule is the one of the table.
  bool CalcularConRegla(const ReglaComparada& regla);

  /// "Exportar a texto" of the table's pop-up menu: the table of the run,
  /// as vorsel-cli todas --tabla writes it, to a file the user chooses.
  bool Exportar();

  /// Compares the problem in the database with the one of the run and marks
  /// the window outdated when they differ (or when it cannot be read).
  void Revisar();

 signals:
  /// A rule of the table was calculated: its schedule should be shown.
  void reglaCalculada();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  QString NombreProblema() const;
  void RevisarLuego();

  VentanasCalculo& calculo_;
  DialogosCalculo& dialogos_;
  QWidget* principal_;
  FormComparacion* ventana_ = nullptr;
  std::function<QString()> nombreProblema_;
  /// The fingerprint of the problem of the run shown; empty when it could
  /// not be read.
  QByteArray huella_;
  bool revisionPendiente_ = false;
};

}  // namespace vorsel
