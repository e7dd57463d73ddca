// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/VentanaGuia.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vorsel {

namespace {

const char* const kGuia = "vorsel/guia/guia.md";

}  // namespace

QString VentanaGuia::RutaGuia() {
  // Looks for the guide relative to the executable's folder, which covers both the build tree and
  // an install prefix; the canonical path resolves the "..".
  const QString junto =
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/") + QLatin1String(kGuia));
  if (QFileInfo(junto).isFile()) return QFileInfo(junto).canonicalFilePath();
  // locate returns an empty string when no data folder has the file, which is the case the
  // constructor checks for.
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(kGuia));
}

VentanaGuia::VentanaGuia(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("VentanaGuia"));
  setWindowTitle(tr("Guía de uso"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  navegador_ = new QTextBrowser(this);
  navegador_->setObjectName(QStringLiteral("NavegadorGuia"));
  navegador_->setOpenExternalLinks(true);
  auto* botones = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Closing only hides the dialog, since the code sets no delete-on-close, so Mostrar finds and
  // reuses it later.
  connect(botones, &QDialogButtonBox::rejected, this, &QDialog::close);
  auto* capas = new QVBoxLayout(this);
  capas->addWidget(navegador_);
  capas->addWidget(botones);
  // Wide enough for the pictures of the main window.
  resize(1060, 720);

  const QString guia = RutaGuia();
  if (guia.isEmpty()) {
    navegador_->setPlainText(tr("No se encuentra la guía de uso. Se instala con el programa en "
                                "«share/vorsel/guia/guia.md»."));
    return;
  }
  // Loaded as a Markdown resource from its file, so relative picture paths resolve against the
  // guide's own folder.
  navegador_->setSource(QUrl::fromLocalFile(guia), QTextDocument::MarkdownResource);
}

VentanaGuia* VentanaGuia::Mostrar(QWidget* padre) {
  // Only direct children of padre are searched, so a guide window belonging to another parent is
  // not reused; padre must not be null.
  auto* ventana = padre->findChild<VentanaGuia*>(QString(), Qt::FindDirectChildrenOnly);
  if (!ventana) ventana = new VentanaGuia(padre);
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
  return ventana;
}

}  // namespace vorsel
