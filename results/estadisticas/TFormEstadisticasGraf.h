// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window: five charts of the last calculation.
#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <functional>
#include <optional>

#include "db/ResultadoConsulta.h"
#include "vorsel/engine/Tiempo.h"
#include "results/estadisticas/Estadisticas.h"

class QTabWidget;

namespace vorsel {

class DialogosCompartidos;
class Grafico;
class PanelGrafico;
class SerieBarras;
class SerieLineas;

/// "Estadísticas gráficas": the finishing times of the parts, the occupation
/// of the machines, the orders in each machine's buffer over time, the
/// parts' waiting times at each machine and the orders' delivery margins.
/// The charts are computed once, when the window is first shown, from the
/// database as it is then; nothing is written.
class TFormEstadisticasGraf : public QDialog {
  Q_OBJECT

 public:
  /// Works out the schedule's start and end when the window is filled; the
  /// main window passes its own, which also shows them in its schedule
  /// panel. Without one they are read from the events.
  using LectorDuracion = std::function<bool(FechaHora* inicio, FechaHora* fin, QString* error)>;

  explicit TFormEstadisticasGraf(DialogosCompartidos& dialogos, QWidget* padre = nullptr);

  /// Opens a new window, maximised and modal, and destroys it when it is
  /// closed. cargaMaqPorMaq is the load page's last machine-load result;
  /// without it the loads are read again.
  static void Abrir(DialogosCompartidos& dialogos, QWidget* padre, const ResultadoConsulta* cargaMaqPorMaq = nullptr,
                    LectorDuracion lector = {});

  /// Covers the whole screen of padre (or its own), maximised, also where no
  /// window manager maximises windows.
  void Maximizar(QWidget* padre);

  /// The machine loads the occupation chart divides (QCargaMaqPorMaq as the
  /// load page left it).
  void PonerCargasMaquina(const ResultadoConsulta& cargaMaqPorMaq);

  /// See LectorDuracion.
  void PonerLectorDuracion(LectorDuracion lector) { lectorDuracion_ = std::move(lector); }

  /// Reads the database and fills the five charts, in page order.
  void CalculaEstadisticas();
  /// Draws figures already computed.
  void Rellena(const Estadisticas& estadisticas);

  QTabWidget* Paginas() const { return paginas_; }
  PanelGrafico* Panel(int pagina) const { return paneles_.value(pagina); }
  Grafico* Chart1() const;  ///< "Evolución fin pedidos"
  Grafico* Chart3() const;  ///< "Ocupación de máquinas"
  Grafico* Chart2() const;  ///< "Piezas en buffers"
  Grafico* Chart4() const;  ///< "Tiempos de espera"
  Grafico* Chart5() const;  ///< "Margen de entrega"
  SerieLineas* SeriesEvolFin1() const { return evolFin_; }
  SerieBarras* SeriesOcupacionMaquina() const { return ocupacion_; }
  SerieBarras* SeriesMargenEntrega() const { return margen_; }
  /// The per-machine and per-part series by machine or part number.
  QMap<int, SerieLineas*> SeriesBuffers() const { return buffers_; }
  QMap<int, SerieBarras*> SeriesTiemposEspera() const { return espera_; }

 signals:
  /// The schedule's start and end were worked out again (day counts).
  void DuracionProgramaLeida(double inicioPrograma, double finPrograma);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  DialogosCompartidos& dialogos_;
  void CreaPaginas(DialogosCompartidos& dialogos);
  void RellenaEvolucionFin(const Estadisticas& e);
  void RellenaBuffers(const Estadisticas& e);
  void RellenaOcupacion(const Estadisticas& e);
  void RellenaTiemposEspera(const Estadisticas& e);
  void RellenaMargenEntrega(const Estadisticas& e);

  QTabWidget* paginas_ = nullptr;
  QList<PanelGrafico*> paneles_;
  SerieLineas* evolFin_ = nullptr;
  SerieBarras* ocupacion_ = nullptr;
  SerieBarras* margen_ = nullptr;
  QMap<int, SerieLineas*> buffers_;
  QMap<int, SerieBarras*> espera_;
  std::optional<ResultadoConsulta> cargasMaquina_;
  LectorDuracion lectorDuracion_;
  bool calculado_ = false;
};

}  // namespace vorsel
