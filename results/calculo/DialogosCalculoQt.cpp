// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/calculo/DialogosCalculoQt.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "base/Preferencias.h"
#include "results/graficos/DialogosCompartidos.h"

namespace vorsel {

// The box is built on the stack rather than through a static helper so that OK can be made the
// default button, so Enter confirms. Esc or the frame's close button gives Cancel, so only a press
// of OK returns true.
bool DialogosCalculoQt::Confirmar(QWidget* padre, const QString& texto) {
  QMessageBox caja(QMessageBox::Question, QCoreApplication::translate("DialogosCalculo", "Confirmación"), texto,
                   QMessageBox::Ok | QMessageBox::Cancel, padre);
  caja.setDefaultButton(QMessageBox::Ok);
  return caja.exec() == QMessageBox::Ok;
}

// Works the same way as Confirmar; only the icon and the caption differ, and OK is again the
// default.
bool DialogosCalculoQt::Atencion(QWidget* padre, const QString& texto) {
  QMessageBox caja(QMessageBox::Warning, QCoreApplication::translate("DialogosCalculo", "Atención"), texto,
                   QMessageBox::Ok | QMessageBox::Cancel, padre);
  caja.setDefaultButton(QMessageBox::Ok);
  return caja.exec() == QMessageBox::Ok;
}

// The caption is the application's name and the single button is the one QMessageBox::critical
// gives by default.
void DialogosCalculoQt::Error(QWidget* padre, const QString& texto) {
  QMessageBox::critical(padre, QCoreApplication::applicationName(), texto);
}

namespace {

// Both save dialogs come from here and differ only in their caption. The dialog opens in
// Preferencias::CarpetaFicheros, and the chosen path is handed to Preferencias::RecordarFichero
// before it is returned.
QString FicheroDeTexto(QWidget* padre, const QString& titulo) {
  QFileDialog dialogo(padre, titulo, Preferencias::CarpetaFicheros(),
                      QCoreApplication::translate("DialogosCalculo", "Fichero de texto (*.txt)"));
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets ".txt" added, so "informe" becomes "informe.txt".
  dialogo.setDefaultSuffix(QStringLiteral("txt"));
  // The dialog asks nothing about an existing file; the caller replaces it.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  // Cancel, or an accept with nothing selected, gives the empty string, which callers take as a
  // cancel.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  Preferencias::RecordarFichero(dialogo.selectedFiles().constFirst());
  return dialogo.selectedFiles().constFirst();
}

}  // namespace

QString DialogosCalculoQt::FicheroTexto(QWidget* padre) {
  return FicheroDeTexto(padre, QCoreApplication::translate("DialogosCalculo", "Guardar repositorio"));
}

QString DialogosCalculoQt::FicheroExportar(QWidget* padre) {
  return FicheroDeTexto(padre, QCoreApplication::translate("DialogosCalculo", "Exportar a texto"));
}

void DialogosCalculoQt::Informacion(QWidget* padre, const QString& titulo, const QString& texto) {
  QMessageBox::information(padre, titulo, texto);
}

QPrinter* DialogosCalculoQt::Impresora(QWidget* padre) {
  // Until PonerDialogosGraficos has been called, printing is cancelled without showing anything.
  if (!graficos_) return nullptr;
  return graficos_->PideImpresora(padre) ? graficos_->Impresora() : nullptr;
}

// Blocks until the window closes and passes its exec result on unchanged.
int DialogosCalculoQt::Modal(QDialog* ventana) { return ventana->exec(); }

}  // namespace vorsel
