// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: tool bar, menu and the pages with the data grids. It
// lives for the whole run; closing it ends the program.
#pragma once

#include <QMainWindow>
#include <memory>

class QDialog;
class QTabWidget;

namespace vorsel {

class AccionesMain;
class Dialogos;
class EjecutorOrdenes;
class ModelosDatos;
class OrdenesCalculo;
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

class FormMain : public QMainWindow {
  Q_OBJECT

 public:
  /// The pages of PageControl1, in their order.
  enum Pagina { Maquinas, Piezas, HojaRutaPorPieza, HojasRuta, Pedidos, Cargas, Eventos, Gantt };

  explicit FormMain(Dialogos& dialogos, QWidget* parent = nullptr);
  ~FormMain() override;

  /// The start-up after the window exists: opens the database named by the
  /// settings file in carpetaPrograma (or "Vorsel.abs" there), shows the
  /// error dialog when that fails, recalculates the loads when it works,
  /// lists the examples found from carpetaPrograma and creates the resident
  /// windows. Empty folders mean the program's folder
  /// and the working directory. True when a database is open.
  bool Arrancar(const QString& carpetaPrograma = QString(), const QString& carpetaTrabajo = QString());
  /// The same with the settings file and the default database where donde
  /// puts them (the user's own folders when the program's folder cannot be
  /// written).
  bool Arrancar(const Ubicaciones& donde);

  /// No problem file named yet.
  void InicializaVariables();

  /// The commands of the calculation and result windows; the window keeps
  /// ownership. Until they are given, those commands only say they are not
  /// available.
  void PonerOrdenesCalculo(std::unique_ptr<OrdenesCalculo> ordenes);
  OrdenesCalculo& Calculo() const { return *calculo_; }

  ModelosDatos& Modelos() const { return *modelos_; }
  AccionesMain& Acciones() const { return *acciones_; }
  OrdenesMain& Ordenes() const { return *ordenes_; }
  OrdenesInstancia& OrdenesDeInstancia() const { return *instancia_; }
  SelectorColor& Color() const { return *color_; }
  QTabWidget* Paginas() const { return paginas_; }
  PaginaCargas* PaginaDeCargas() const { return cargas_; }
  PaginaEventos* PaginaDeEventos() const { return eventos_; }
  PaginaGantt* PaginaDeGantt() const { return gantt_; }
  /// The grid with this object name (DBGrid1 ... DBGrid12).
  RejillaDatos* Rejilla(const QString& nombre) const;

  /// The resident windows: rule selection, calculation information and
  /// information repository. Replacing one deletes the previous window.
  QDialog* FormSelRegla() const { return formSelRegla_; }
  QDialog* FormInfo() const { return formInfo_; }
  QDialog* FormMemo() const { return formMemo_; }
  void PonerVentanasResidentes(QDialog* selRegla, QDialog* info, QDialog* memo);

  /// Updates "&Información sobre cálculo" (enabled only with a summary).
  void ActualizarInformacion();

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearPaginas();
  PaginaRejilla* PaginaTabla(const QString& rejilla, const char* botones[3]);
  void ConectarAcciones();
  void ConectarRejillas();
  void Pendiente(bool disponible);
  void AlCambiarPagina(int pagina);
  void RefrescarPagina(int pagina);

  Dialogos& dialogos_;
  ModelosDatos* modelos_ = nullptr;
  std::unique_ptr<SelectorColor> color_;
  std::unique_ptr<EjecutorOrdenes> ejecutor_;
  std::unique_ptr<OrdenesCalculo> calculo_;
  AccionesMain* acciones_ = nullptr;
  OrdenesMain* ordenes_ = nullptr;
  OrdenesInstancia* instancia_ = nullptr;
  QTabWidget* paginas_ = nullptr;
  PaginaHojaRutaPorPieza* rutaPieza_ = nullptr;
  PaginaCargas* cargas_ = nullptr;
  PaginaEventos* eventos_ = nullptr;
  PaginaGantt* gantt_ = nullptr;
  QDialog* formSelRegla_ = nullptr;
  QDialog* formInfo_ = nullptr;
  QDialog* formMemo_ = nullptr;
  int paginaAnterior_ = 0;
  bool volviendo_ = false;
};

}  // namespace vorsel
