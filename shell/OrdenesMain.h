// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window that act on the database and on files:
// opening a database, emptying tables, problem files, text export, record
// buttons, the part colour, the load recalculation and the generators. They
// are run by the command runner (MapaOrdenes.cpp): a failure throws
// ErrorOrden, which the runner shows.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "db/OperacionesEnBloque.h"
#include "base/Resultado.h"

class QWidget;

namespace vorsel {

class Dialogos;
class ModelosDatos;
class RejillaDatos;
class SelectorColor;
class VentanasCalculo;

/// The random generators of the menu "&Herramientas".
enum class Generador { Maquinas, Piezas, HojaRuta, Pedidos };

class OrdenesMain : public QObject {
  Q_OBJECT

 public:
  /// calculo: where the load charts are told about a recalculation.
  OrdenesMain(Dialogos& dialogos, ModelosDatos& modelos, VentanasCalculo& calculo, SelectorColor& color,
              QWidget* ventana);
  /// Folder in which the settings file is written (the working directory
  /// when empty).
  void PonerCarpetaTrabajo(const QString& carpeta) { carpetaTrabajo_ = carpeta; }

  /// The problem file last opened or saved; decides whether "&Guardar
  /// problema" asks for a name.
  const QString& FicheroProblema() const { return ficheroProblema_; }
  void PonerFicheroProblema(const QString& ruta);

  /// The message of an emptying command.
  static QString TextoVaciado(Vaciado vaciado);

  void ElegirBaseDatos();
  void NuevoProblema();
  void Vaciar(Vaciado vaciado);
  void AbrirProblema();
  /// A file named when the program starts (`vorsel FICHERO`, or the file
  /// double-clicked in a file manager). A database ("*.abs") is opened as
  /// "Abrir base de datos" opens it; when it cannot be, the database open
  /// before stays open. Any other file is loaded as "Abrir problema" loads
  /// it, with its confirmation when the database already holds a problem.
  void AbrirFichero(const QString& ruta);
  void GuardarProblema();
  void GuardarProblemaComo();
  void Exportar(RejillaDatos* rejilla);
  void BorrarRegistro(RejillaDatos* rejilla);
  void ColorPieza(RejillaDatos* piezas);
  /// Runs the load queries, shows them and refills the charts.
  void RecalculaCargas();
  void OrdenarEventos(int etiqueta);
  /// "&Gráficos": the statistics window on the load page's machine loads;
  /// the schedule it works out is shown on the Gantt page too.
  void Graficos();
  /// Opens a generator window; the grids of the table it wrote are read
  /// again.
  void Generar(Generador generador);

  /// The emptying of "Nuevo problema" after its confirmation: false when
  /// the user cancelled.
  bool VaciarProblema();
  /// A new problem in place of the current one: with the views suspended,
  /// escribir writes it, the loads are recalculated and every grid goes to
  /// its first row; then the grids read the tables again.
  void SustituirProblema(const std::function<Resultado<void>()>& escribir);

 signals:
  /// The problem file changed (empty: none).
  void ficheroProblemaCambiado(const QString& ruta);

 private:
  /// How a loaded problem asks before replacing the one in the database.
  enum class Confirmacion { Siempre, SiHayProblema };

  /// The body of "Abrir base de datos" once the file is chosen: false when
  /// the database could not be opened (reported; no database open then).
  bool CambiarBaseDatos(const QString& ruta);
  /// The body of "Abrir problema" once the file is chosen.
  void CargarProblema(const QString& ruta, Confirmacion confirmacion);
  void Escribir(const QString& ruta);

  Dialogos& dialogos_;
  ModelosDatos& modelos_;
  VentanasCalculo& calculo_;
  SelectorColor& color_;
  QWidget* ventana_;
  QString carpetaTrabajo_;
  QString ficheroProblema_;
};

}  // namespace vorsel
