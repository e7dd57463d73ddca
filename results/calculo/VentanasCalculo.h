// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation commands of the main window and the window side of a
// calculation: cursor, views, the information and repository windows, the
// Gantt chart and the load charts.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

#include "calc/EstadoCalculo.h"
#include "calc/ObservadorCalculo.h"

class QDialog;
class QWidget;

namespace vorsel {

class CalculoSecuencia;
class DialogosCalculo;
class DialogosCompartidos;
class FormInfo;
class FormMemo;
class FormSelRegla;
class ModelosDatos;
class OrdenesComparacion;
class PanelCargas;
class PanelGantt;

/// Owns the figures of the last calculation and the driver that runs them,
/// the three resident windows (rule selection, information, repository) and
/// the chart side of the Gantt page and of the two load chart pages; the
/// main window puts the windows and panels in their places and calls the
/// commands. Every command shows its own failure and leaves the window
/// usable: the views resumed and the normal cursor back.
class VentanasCalculo : public QObject, public ObservadorCalculo {
  Q_OBJECT

 public:
  /// ventana: the main window, parent of the resident windows. modelos: the
  /// grid models the calculation suspends, re-reads and fills (may be null).
  VentanasCalculo(DialogosCalculo& dialogos, DialogosCompartidos& graficos, ModelosDatos* modelos, QWidget* ventana);
  ~VentanasCalculo() override;

  /// The state of tool button TBGANTT, read at every calculation.
  void PonerGantt(std::function<bool()> abajo) { ganttAbajo_ = std::move(abajo); }

  FormSelRegla* SelRegla() const { return selRegla_; }
  FormInfo* Info() const { return info_; }
  FormMemo* Memo() const { return memo_; }
  PanelGantt* Gantt() const { return gantt_; }
  /// The save, print and colour dialogs of every chart.
  DialogosCompartidos& DialogosGraficos() const { return graficos_; }
  PanelCargas* GraficoPiezas() const { return graficoPiezas_; }
  PanelCargas* GraficoMaquinas() const { return graficoMaquinas_; }
  EstadoCalculo& Estado() { return estado_; }
  CalculoSecuencia& Calculo() const { return *calculo_; }
  /// The window "Comparación de reglas" and its commands.
  OrdenesComparacion& Comparacion() const { return *comparacion_; }

  /// "&Calcular": with each machine's own rule. Machines without a valid
  /// rule are named in an "Atención" question first; Cancel calculates
  /// nothing.
  bool Calcular();
  /// "Calcular &todas las reglas", after the question "¿Calcular todas las
  /// reglas?". At the end the comparison window shows the run.
  bool CalcularTodasLasReglas();
  /// "&Seleccionar regla de secuenciación ...".
  bool SeleccionarRegla();
  /// "&Hasta fecha ...": a text that is not a date is refused with a message
  /// before anything is calculated; then as "&Calcular".
  bool HastaFecha();
  /// "&Estado de buffers": the queues of the last calculation into the
  /// repository, then the repository.
  bool EstadoBuffers();
  /// "&Información sobre cálculo": the information window as it was left.
  bool InformacionCalculo();
  /// "&Ver repositorio de información".
  bool VerRepositorio();
  /// "&Refrescar" of the Gantt menu: the task list and chart rebuilt.
  bool RefrescarGantt();
  /// The schedule's start and end read again from the events and shown on
  /// the Gantt page (the first step of the statistics window).
  bool LeerDuracionPrograma(FechaHora* inicio, FechaHora* fin, QString* error);
  /// Shows a window of a calculation command modally.
  int Modal(QDialog* ventana);
  /// A click on the schedule panel: start and end read again and shown.
  bool DuracionPrograma();
  /// Whether a report exists (the information window holds lines).
  bool HayInformeCalculo() const;

  /// Fill a load chart from the current result of its query (not re-run);
  /// the machine chart also recomputes the total machine load.
  void RellenaGraficoPiezas();
  void RellenaGraficoMaquinas();

  /// Reads ProgTareas into the Gantt chart. It runs by itself, once the
  /// event at hand is over, whenever the grids read the task table again
  /// (a database opened, the tables emptied, a problem loaded, a
  /// calculation), so the chart always shows the open database.
  bool SincronizaGantt(QString* error = nullptr);

  // The window side of a calculation.
  void MostrarCursorEspera() override;
  void RestaurarCursor() override;
  void DesactivaControles() override;
  void IrAlPrimerRegistro() override;
  void ActivaControles() override;
  void MostrarDuracionPrograma(const QString& inicio, const QString& fin, const QString& duracion) override;
  void MostrarResumen(const QStringList& lineas, bool todasLasReglas, int indice) override;
  void EnviarARepositorio(const QStringList& lineas) override;
  void AnadirARepositorio(const QStringList& lineas) override;
  void ProgresoTodasLasReglas(int porcentaje) override;
  void TerminarTodasLasReglas(bool completo) override;
  void TareasGeneradas() override;
  bool MuestraCargas() const override { return true; }
  void CargasRecalculadas(const ResultadoCargas& cargas) override;

 signals:
  /// The views should show the first row of their tables.
  void irAlPrimerRegistro();
  /// A load chart was filled: its query has been walked to its last row,
  /// where its grid now stands.
  void graficoPiezasRelleno();
  void graficoMaquinasRelleno();

 private:
  bool Informa(bool ok, const QString& error);
  /// False when the user cancels at the question about machines without a
  /// valid rule, or (with *error) when the machines cannot be read.
  bool ConfirmarMaquinasSinRegla(QString* error);
  void EnviarADatos();
  int ModalMemo();

  DialogosCalculo& dialogos_;
  DialogosCompartidos& graficos_;
  ModelosDatos* modelos_;
  QWidget* ventana_;
  EstadoCalculo estado_;
  std::unique_ptr<CalculoSecuencia> calculo_;
  std::function<bool()> ganttAbajo_;
  FormSelRegla* selRegla_ = nullptr;
  FormInfo* info_ = nullptr;
  FormMemo* memo_ = nullptr;
  PanelGantt* gantt_ = nullptr;
  PanelCargas* graficoPiezas_ = nullptr;
  PanelCargas* graficoMaquinas_ = nullptr;
  OrdenesComparacion* comparacion_ = nullptr;
  int cursores_ = 0;
  QString errorVistas_;
  /// The task table was read again and the chart has not followed yet.
  bool ganttPendiente_ = false;
};

}  // namespace vorsel
