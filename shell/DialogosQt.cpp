// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DialogosQt.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "db/BaseDatos.h"
#include "base/Preferencias.h"

namespace vorsel {

// Shows a warning box with OK and Cancel and returns true only when the user presses OK; Cancel,
// Esc or closing the box all give false.
bool DialogosQt::Confirmar(QWidget* padre, const QString& texto) {
  QMessageBox caja(QMessageBox::Warning, QCoreApplication::translate("Dialogos", "Atención"), texto,
                   QMessageBox::Ok | QMessageBox::Cancel, padre);
  // OK is the default button, so Enter confirms.
  caja.setDefaultButton(QMessageBox::Ok);
  return caja.exec() == QMessageBox::Ok;
}

void DialogosQt::ErrorBaseDatos(QWidget* padre, const QString& detalle) {
  // The headline is always the database's fixed "not open" message, and the caller's detail goes
  // in the informative text under it.
  QMessageBox caja(QMessageBox::Critical, QCoreApplication::applicationName(),
                   BaseDatos::MensajeNoAbierta(), QMessageBox::Ok, padre);
  caja.setInformativeText(detalle);
  caja.exec();
}

void DialogosQt::Error(QWidget* padre, const QString& texto) {
  QMessageBox::critical(padre, QCoreApplication::applicationName(), texto);
}

void DialogosQt::Advertencia(QWidget* padre, const QString& titulo, const QString& texto) {
  QMessageBox::warning(padre, titulo, texto);
}

void DialogosQt::Informacion(QWidget* padre, const QString& titulo, const QString& texto) {
  QMessageBox::information(padre, titulo, texto);
}

QString DialogosQt::FicheroAbrir(QWidget* padre, const QString& titulo, const QString& filtro) {
  // Every file dialog starts in the folder used last.
  const QString ruta = QFileDialog::getOpenFileName(padre, titulo, Preferencias::CarpetaFicheros(), filtro);
  // An empty path means the user cancelled; the path is handed to Preferencias either way before
  // it is returned.
  Preferencias::RecordarFichero(ruta);
  return ruta;
}

QString DialogosQt::FicheroGuardar(QWidget* padre, const QString& titulo, const QString& filtro,
                                   const QString& sufijo) {
  QFileDialog dialogo(padre, titulo, Preferencias::CarpetaFicheros(), filtro);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  // A name typed without an extension gets sufijo added.
  dialogo.setDefaultSuffix(sufijo);
  // The dialog itself never asks before accepting an existing file.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  // Cancelling, or accepting with nothing selected, returns an empty string.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  Preferencias::RecordarFichero(dialogo.selectedFiles().constFirst());
  return dialogo.selectedFiles().constFirst();
}

std::optional<QColor> DialogosQt::Color(QWidget* padre, const QColor& inicial) {
  const QColor elegido = QColorDialog::getColor(inicial, padre);
  // getColor gives an invalid colour when the user cancels, which becomes nullopt.
  if (!elegido.isValid()) return std::nullopt;
  return elegido;
}

}  // namespace vorsel
