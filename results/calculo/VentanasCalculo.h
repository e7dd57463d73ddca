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

class QWidget;

namespace vorsel {

class CalculoSecuencia;
class DialogosCalculo;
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
  VentanasCalculo(DialogosCalculo& dialogos, ModelosDatos* modelos, QWidget* ventana);
  ~VentanasCalculo() override;

  /// The state of tool button TBGANTT, read at every calculation.
  void PonerGantt(std::function<bool()> abajo) { ganttAbajo_ = std::move(abajo); }

  FormSelRegla* SelRegla() const { return selRegla_; }
  FormInfo* Info() const { return info_; }
  FormMemo* Memo() const { return memo_; }
  PanelGantt* Gantt() const { return gantt_; }
  PanelCargas* GraficoPiezas() const { return graficoPiezas_; }
  PanelCargas* GraficoMaquinas() const { return graficoMaquinas_; }
  EstadoCalculo& Estado() { return estado_; }
  CalculoSecuencia& Calculo() const { return *calculo_; }
  /// The window "Comparación de reglas" and its commands.
  OrdenesComparacion& Comparacion() const { return *comparacion_; }

  /// "&Calcular": with each machine's own rule.
  bool Calcular();
  /// "Calcular &todas las reglas", after the question "¿Calcular todas las
  /// reglas?". At the end the comparison window shows the run.
  bool CalcularTodasLasReglas();
  /// "&Seleccionar regla de secuenciación ...".
  bool SeleccionarRegla();
  /// "&Hasta fecha ...": a text that is not a date is refused with a message
  /// before anything is calculated.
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
  /// A click on the schedule panel: start and end read again and shown.
  bool DuracionPrograma();
  /// Whether a report exists (the information window holds lines).
  bool HayInformeCalculo() const;

  /// Fill a load chart from the current result of its query (not re-run);
  /// the machine chart also recomputes the total machine load.
  void RellenaGraficoPiezas();
  void RellenaGraficoMaquinas();

  /// Reads ProgTareas into the Gantt chart when the table changed since the
  /// chart was last filled (or always, with forzar).
  bool SincronizaGantt(bool forzar = false, QString* error = nullptr);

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
  void ReleerEventos() override;

 signals:
  /// The views should show the first row of their tables.
  void irAlPrimerRegistro();
  /// A load chart was filled: its query has been walked to its last row,
  /// where its grid now stands.
  void graficoPiezasRelleno();
  void graficoMaquinasRelleno();

 private:
  bool Informa(bool ok, const QString& error);
  void EnviarADatos();
  int ModalMemo();

  DialogosCalculo& dialogos_;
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
  /// Row count and last IdTarea of ProgTareas when the chart was filled.
  std::pair<int, qint64> firmaGantt_{-1, -1};
};

}  // namespace vorsel
