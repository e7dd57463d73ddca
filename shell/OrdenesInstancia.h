// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that bring in a ready-made problem: "&Importar instancia
// clásica ..." and the examples of "Abrir &ejemplo". Each runs through the
// command runner (the examples' menu entries are connected here) and
// replaces the problem only after the usual confirmation; a failure throws
// ErrorOrden.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

#include "files/CatalogoEjemplos.h"
#include "base/Resultado.h"

class QMenu;
class QWidget;

namespace vorsel {

class Dialogos;
class EjecutorOrdenes;
class OrdenesMain;

class OrdenesInstancia : public QObject {
  Q_OBJECT

 public:
  OrdenesInstancia(Dialogos& dialogos, EjecutorOrdenes& ejecutor, OrdenesMain& ordenes, QWidget* ventana);

  /// The file dialog (filter "Instancias clásicas (*.txt *)"), the whole
  /// file checked, the dialog of release date, due-date factor and best
  /// known makespan, the confirmation, and the import.
  void ImportarInstancia();

  /// Opens the problem file or imports the instance ejemplo names in
  /// carpeta, after the confirmation; an instance takes today at 08:00,
  /// factor 1.5 and the example's published makespan.
  void AbrirEjemplo(const QString& carpeta, const Ejemplo& ejemplo);

  /// One entry per example found in carpeta, in catalogue order; a
  /// disabled line when there is none.
  void LlenarMenuEjemplos(QMenu* menu, const QString& carpeta);

 private:
  /// Confirmation, then the problem replaced by escribir; the new problem
  /// has no file.
  void Sustituir(const std::function<Resultado<void>()>& escribir, const QString& aviso);

  Dialogos& dialogos_;
  EjecutorOrdenes& ejecutor_;
  OrdenesMain& ordenes_;
  QWidget* ventana_;
};

}  // namespace vorsel
