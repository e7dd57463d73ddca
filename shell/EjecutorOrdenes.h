// SPDX-License-Identifier: GPL-3.0-or-later
// The command runner: every command of the main window, whatever starts it
// (menu, tool button, shortcut, pop-up menu, a grid's buttons, changing page,
// closing), goes through Ejecutar().
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace vorsel {

class Dialogos;
class ModelosDatos;

class EjecutorOrdenes : public QObject {
  Q_OBJECT

 public:
  /// What becomes of the text the user typed before a command.
  enum class LoEscrito {
    Guardar,    ///< stored first (every command but one)
    Descartar,  ///< "Borrar registro": the row in edit goes with the row
  };

  /// ventana: the main window, whose grids hold what the user typed.
  EjecutorOrdenes(Dialogos& dialogos, ModelosDatos& modelos, QWidget* ventana);

  /// Every trigger of accion runs orden through Ejecutar().
  void Conectar(QAction* accion, std::function<void()> orden);

  /// Runs one command:
  /// 1. While another command runs, nothing happens (false).
  /// 2. What the user typed counts: the open cell editor of every grid is
  ///    committed and the row in edit of every table is stored. A row that
  ///    cannot be stored stops here: one message names the column and the
  ///    form it expects, and the text stays in its cell to be corrected.
  /// 3. orden runs under the wait cursor; a modal window or message box it
  ///    shows has the normal cursor while it is open. Whatever orden throws
  ///    (ErrorOrden, no memory left, a broken invariant of the engine,
  ///    anything) is shown in a message box, and the program goes on.
  /// 4. However it ended, every view it suspended is resumed and the wait
  ///    cursor is taken away.
  /// True when the command ran to its end. With LoEscrito::Descartar step
  /// 2 is left out: the command deletes the row that holds the typing.
  bool Ejecutar(const std::function<void()>& orden, LoEscrito escrito = LoEscrito::Guardar);

  /// Step 2 alone, for what is not a command but must not lose typed text
  /// either (changing page, closing the window): false, with *error set,
  /// when a row cannot be stored.
  bool GuardarLoEscrito(QString* error);

  /// Whether a command is running (the run over all rules lets the window
  /// repaint between rules; nothing else may start then).
  bool Ocupado() const { return ocupada_; }

  /// Shows a failure message (the same box as a failed command).
  void MostrarError(const QString& texto);

  /// A grid or a model refused a typed text while the user was editing:
  /// shown once the event that caused it is over, one message for all the
  /// notices of one event (the last one). While the runner itself stores
  /// the rows it says so in its own single message instead.
  void AvisoEntrada(const QString& texto);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  Dialogos& dialogos_;
  ModelosDatos& modelos_;
  QWidget* ventana_;
  bool ocupada_ = false;
  bool guardando_ = false;
  /// The modal windows open during the command, each with its normal cursor.
  QSet<QObject*> conFlecha_;
  /// The notice waiting to be shown, if any.
  QString avisoPendiente_;
};

}  // namespace vorsel
