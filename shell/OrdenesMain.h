// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window that act on the database and on files:
// opening a database, emptying tables, problem files, text export, record
// buttons, the part colour and the load recalculation. Each runs through the
// command runner, so its errors are shown and the window goes on.
#pragma once

#include <QObject>
#include <QString>

#include "db/OperacionesEnBloque.h"

class QWidget;

namespace vorsel {

class Dialogos;
class EjecutorOrdenes;
class ModelosDatos;
class OrdenesCalculo;
class RejillaDatos;
class SelectorColor;

/// The random generators of the menu "&Herramientas".
enum class Generador { Maquinas, Piezas, HojaRuta, Pedidos };

class OrdenesMain : public QObject {
  Q_OBJECT

 public:
  OrdenesMain(Dialogos& dialogos, ModelosDatos& modelos, EjecutorOrdenes& ejecutor,
              SelectorColor& color, QWidget* ventana);

  /// Where the load charts are told about a recalculation.
  void PonerCalculo(OrdenesCalculo* calculo) { calculo_ = calculo; }
  /// Folder in which the settings file is written (the working directory
  /// when empty).
  void PonerCarpetaTrabajo(const QString& carpeta) { carpetaTrabajo_ = carpeta; }

  /// The problem file last opened or saved; decides whether "&Guardar
  /// problema" asks for a name.
  const QString& FicheroProblema() const { return ficheroProblema_; }
  void PonerFicheroProblema(const QString& ruta) { ficheroProblema_ = ruta; }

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
  void RecalculaCargas();
  void OrdenarEventos(int etiqueta);
  /// Opens a generator window; the grids of the table it wrote are read
  /// again.
  void Generar(Generador generador);

  /// The emptying of "Nuevo problema" after its confirmation: false when
  /// the user cancelled. Throws ErrorOrden when the emptying fails.
  bool VaciarProblema();
  /// Runs the load queries, shows them and refills the charts; throws
  /// ErrorOrden on failure.
  void RecalculaCargasSinEjecutor();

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
  EjecutorOrdenes& ejecutor_;
  SelectorColor& color_;
  QWidget* ventana_;
  OrdenesCalculo* calculo_ = nullptr;
  QString carpetaTrabajo_;
  QString ficheroProblema_;
};

}  // namespace vorsel
