// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: tool bar, menu and the pages with the data grids. It
// lives for the whole run; closing it ends the program.
#pragma once

#include <QMainWindow>
#include <memory>

class QDialog;
class QTabWidget;
class QToolButton;

namespace vorsel {

class AccionesMain;
class Dialogos;
class DialogosCalculo;
class Decisiones;
class DialogosCompartidos;
class EjecutorOrdenes;
class ModelosDatos;
class OrdenesInstancia;
class OrdenesMain;
class PaginaCargas;
class PaginaEventos;
class PaginaGantt;
class PaginaHojaRutaPorPieza;
class PaginaRejilla;
class RejillaDatos;
class SelectorColor;
struct Ubicaciones;
class VentanasCalculo;

class FormMain : public QMainWindow {
  Q_OBJECT

 public:
  /// The pages of PageControl1, in their order.
  enum Pagina { Maquinas, Piezas, HojaRutaPorPieza, HojasRuta, Pedidos, Cargas, Eventos, Gantt };

  /// Every question, notice and modal window goes through the two dialog
  /// interfaces, which must outlive the window. The commands are connected
  /// to their menu items and buttons in MapaOrdenes.cpp.
  FormMain(Dialogos& dialogos, DialogosCalculo& dialogosCalculo, QWidget* parent = nullptr);
  ~FormMain() override;

  /// The start-up after the window exists: opens the database named by the
  /// settings file in carpetaPrograma (or "Vorsel.abs" there), shows the
  /// error dialog when that fails, recalculates the loads and fills the load
  /// charts when it works, and lists the examples found from carpetaPrograma.
  /// Empty folders mean the program's folder and the working directory.
  /// True when a database is open.
  bool Arrancar(const QString& carpetaPrograma = QString(), const QString& carpetaTrabajo = QString());
  /// The same with the settings file and the default database where donde
  /// puts them (the user's own folders when the program's folder cannot be
  /// written).
  bool Arrancar(const Ubicaciones& donde);

  /// No problem file named yet, and the calculations counted from 1 again
  /// (FicheroProblema := empty, NumExperimento := 0).
  void InicializaVariables();

  ModelosDatos& Modelos() const { return *modelos_; }
  AccionesMain& Acciones() const { return *acciones_; }
  OrdenesMain& Ordenes() const { return *ordenes_; }
  OrdenesInstancia& OrdenesDeInstancia() const { return *instancia_; }
  EjecutorOrdenes& Ejecutor() const { return *ejecutor_; }
  /// "¿Por qué esta?" and "Paso a paso" of the last calculation.
  Decisiones& DecisionesCalculo() const { return *decisiones_; }
  /// The calculation commands, their resident windows and the charts.
  VentanasCalculo& Calculo() const { return *calculo_; }
  SelectorColor& Color() const { return *color_; }
  /// The save, print and colour dialogs every chart of the program shares.
  DialogosCompartidos& DialogosGraficos() const { return *graficos_; }
  /// The questions and notices of the window and its commands.
  Dialogos& DialogosVentana() const { return dialogos_; }
  QTabWidget* Paginas() const { return paginas_; }
  PaginaRejilla* PaginaPiezas() const { return piezas_; }
  /// "Color de la pieza en el GANTT" on the parts page.
  QToolButton* BotonColorPieza() const { return colorPieza_; }
  PaginaHojaRutaPorPieza* PaginaRutaPieza() const { return rutaPieza_; }
  PaginaCargas* PaginaDeCargas() const { return cargas_; }
  PaginaEventos* PaginaDeEventos() const { return eventos_; }
  PaginaGantt* PaginaDeGantt() const { return gantt_; }
  /// The grid with this object name (DBGrid1 ... DBGrid12).
  RejillaDatos* Rejilla(const QString& nombre) const;
  /// Every grid of the window.
  QList<RejillaDatos*> Rejillas() const;

  /// The resident windows: rule selection, calculation information and
  /// information repository.
  QDialog* FormSelRegla() const;
  QDialog* FormInfo() const;
  QDialog* FormMemo() const;

  /// Updates "&Información sobre cálculo" (enabled only with a summary).
  void ActualizarInformacion();
  /// Every grid on its first row (IrAlPrimerRegistro).
  void IrAlPrimerRegistro();

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearPaginas();
  PaginaRejilla* PaginaTabla(const QString& rejilla, const char* botones[3]);
  void ConectarRejillas();
  void AlCambiarPagina(int pagina);
  void RefrescarPagina(int pagina);
  void MostrarFicheroProblema(const QString& ruta);

  Dialogos& dialogos_;
  ModelosDatos* modelos_ = nullptr;
  std::unique_ptr<SelectorColor> color_;
  std::unique_ptr<DialogosCompartidos> graficos_;
  EjecutorOrdenes* ejecutor_ = nullptr;
  VentanasCalculo* calculo_ = nullptr;
  Decisiones* decisiones_ = nullptr;
  AccionesMain* acciones_ = nullptr;
  OrdenesMain* ordenes_ = nullptr;
  OrdenesInstancia* instancia_ = nullptr;
  QTabWidget* paginas_ = nullptr;
  PaginaRejilla* maquinas_ = nullptr;
  PaginaRejilla* piezas_ = nullptr;
  PaginaRejilla* hojasRuta_ = nullptr;
  PaginaRejilla* pedidos_ = nullptr;
  QToolButton* colorPieza_ = nullptr;
  PaginaHojaRutaPorPieza* rutaPieza_ = nullptr;
  PaginaCargas* cargas_ = nullptr;
  PaginaEventos* eventos_ = nullptr;
  PaginaGantt* gantt_ = nullptr;
  int paginaAnterior_ = 0;
  bool volviendo_ = false;
};

}  // namespace vorsel
