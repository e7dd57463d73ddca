// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/graficos/DialogosCompartidos.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include "base/Preferencias.h"

namespace vorsel {

DialogosCompartidos::DialogosCompartidos(QObject* padre) : QObject(padre) {
  // The save dialog offers SVG first until the user picks another format.
  ultimoFiltro_ = ExportaGrafico::Filtro(FormatoImagen::Svg);
}

DialogosCompartidos::~DialogosCompartidos() = default;

void DialogosCompartidos::PonerElegirColor(QObject* contexto, ElegirColor elegir) {
  contextoColor_ = contexto;
  // The context is watched through a QPointer, so once it is destroyed PideColor and Aviso fall
  // back to this class's own dialogs. A null context also drops the callback.
  elegirColor_ = contexto ? std::move(elegir) : ElegirColor();
}

void DialogosCompartidos::PonerAvisar(QObject* contexto, Avisar avisar) {
  contextoAviso_ = contexto;
  avisar_ = contexto ? std::move(avisar) : Avisar();
}

void DialogosCompartidos::Aviso(QWidget* padre, const QString& titulo, const QString& texto) {
  if (contextoAviso_ && avisar_) avisar_(padre, titulo, texto);
  else QMessageBox::warning(padre, titulo, texto);
}

bool DialogosCompartidos::PideColor(QWidget* padre, QColor* color) {
  if (contextoColor_ && elegirColor_) {
    const std::optional<QColor> elegido = elegirColor_(padre);
    // A chooser that returns no colour counts as a cancel and leaves the last colour as it was.
    if (!elegido) return false;
    ultimoColor_ = *elegido;
    // color may be null; the choice is then only remembered.
    if (color) *color = ultimoColor_;
    return true;
  }
  QColorDialog dialogo(ultimoColor_, padre);
  dialogo.setObjectName(QStringLiteral("ColorDialog1"));
  dialogo.setOption(QColorDialog::DontUseNativeDialog);
  if (dialogo.exec() != QDialog::Accepted) return false;
  ultimoColor_ = dialogo.selectedColor();
  if (color) *color = ultimoColor_;
  return true;
}

bool DialogosCompartidos::PideArchivoGrafico(QWidget* padre, QString* nombre,
                                             FormatoImagen* formato) {
  QFileDialog dialogo(padre, tr("Guardar gráfico"));
  dialogo.setObjectName(QStringLiteral("SaveDialog1"));
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setFileMode(QFileDialog::AnyFile);
  dialogo.setNameFilters(ExportaGrafico::Filtros());
  dialogo.selectNameFilter(ultimoFiltro_);
  // The last file chosen takes precedence. The folder from the preferences is used only while no
  // file has been chosen through this object.
  if (!ultimoArchivo_.isEmpty())
    dialogo.selectFile(ultimoArchivo_);
  else if (const QString carpeta = Preferencias::CarpetaFicheros(); !carpeta.isEmpty())
    dialogo.setDirectory(carpeta);
  // Cancel, or OK with no file selected, leaves everything remembered unchanged.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
  ultimoArchivo_ = dialogo.selectedFiles().constFirst();
  Preferencias::RecordarFichero(ultimoArchivo_);
  ultimoFiltro_ = dialogo.selectedNameFilter();
  if (nombre) *nombre = ultimoArchivo_;
  // The format comes from the chosen filter, not from the file name's extension.
  if (formato) *formato = ExportaGrafico::FormatoDeFiltro(ultimoFiltro_);
  return true;
}

QPrinter* DialogosCompartidos::Impresora() {
  // The printer is made on first use and then kept, so it and its settings carry over from one
  // print to the next.
  if (!impresora_) impresora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return impresora_.get();
}

bool DialogosCompartidos::PideImpresora(QWidget* padre) {
  // The dialog works on the shared printer itself.
  QPrintDialog dialogo(Impresora(), padre);
  dialogo.setObjectName(QStringLiteral("PrintDialog1"));
  dialogo.setWindowTitle(tr("Imprimir gráfico"));
  return dialogo.exec() == QDialog::Accepted;
}

}  // namespace vorsel
