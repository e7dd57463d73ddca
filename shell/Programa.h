// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it runs: the main window with every command wired, built
// the same way by main() and by the tests.
#pragma once

#include <QString>
#include <memory>

namespace vorsel {

class Dialogos;
class DialogosCalculo;
class DialogosCalculoQt;
class FormMain;

class Programa {
 public:
  /// With the real dialogs: message boxes, file, colour and print dialogs.
  Programa();
  /// With dialogs answered by someone else; they must outlive the program.
  Programa(Dialogos& dialogos, DialogosCalculo& dialogosCalculo);
  ~Programa();
  Programa(const Programa&) = delete;
  Programa& operator=(const Programa&) = delete;

  FormMain& Ventana() const { return *ventana_; }

  /// The start-up: the database of the settings file (found in
  /// carpetaPrograma, written in carpetaTrabajo; empty: the program's folder
  /// and the working directory), the loads and the charts. True when a
  /// database is open.
  bool Arrancar(const QString& carpetaPrograma = QString(), const QString& carpetaTrabajo = QString());

  /// Shows the window maximised over the whole screen.
  void Mostrar();

  /// A file named when the program starts: a database ("*.abs") is opened,
  /// any other file loaded as a problem; run as a command of the window.
  void AbrirFichero(const QString& ruta);

 private:
  void AvisarErroresSueltos(Dialogos& dialogos);

  std::unique_ptr<Dialogos> dialogosPropios_;
  std::unique_ptr<DialogosCalculoQt> dialogosCalculoPropios_;
  std::unique_ptr<FormMain> ventana_;
};

}  // namespace vorsel
