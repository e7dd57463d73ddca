// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Información sobre cálculos": the report of the last calculation.
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace vorsel {

/// A fixed-size dialog: the report in a read-only Courier New memo without
/// border on the dialog's colour, "&Aceptar" (which gets the focus each time
/// the window is shown and closes it when it is shown modally), "&Enviar a
/// datos" and a progress bar from 0 to 100 along the bottom edge for the run
/// over all rules. It lives from start-up to the end of the program.
class FormInfo : public QDialog {
  Q_OBJECT

 public:
  explicit FormInfo(QWidget* parent = nullptr);

  /// Replaces the memo's lines.
  void PonerLineas(const QStringList& lineas);
  /// The memo's lines; none while it is empty.
  QStringList Lineas() const;
  bool TieneLineas() const;

  void PonerProgreso(int porcentaje);
  int Progreso() const;

  /// Shows the window without waiting for it (the run over all rules): it
  /// keeps the rest of the program out of reach, as a calculation is under
  /// way, and neither "&Aceptar", Esc nor the close button of its frame
  /// takes it away.
  void MuestraSinBloquear();
  /// Hides the window shown by MuestraSinBloquear.
  void OcultaSinBloquear();
  bool SinBloquear() const { return sinBloquear_; }

  QPlainTextEdit* Memo() const { return memo_; }
  QPushButton* BotonAceptar() const { return aceptar_; }
  QPushButton* BotonEnviar() const { return enviar_; }
  QProgressBar* BarraProgreso() const { return progreso_; }

 signals:
  /// "&Enviar a datos": the owner appends the report to the repository and
  /// shows it.
  void enviarADatos();

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void Aceptar();

  QPlainTextEdit* memo_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* enviar_ = nullptr;
  QProgressBar* progreso_ = nullptr;
  bool sinBloquear_ = false;
};

}  // namespace vorsel
