// SPDX-License-Identifier: GPL-3.0-or-later
// The colour, save and print dialogs shared by every window of the program.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "results/graficos/ExportaGrafico.h"

class QPrinter;
class QWidget;

namespace vorsel {

/// One set of dialogs for the whole program, made by the main window and
/// handed to every window with a chart, so that each dialog remembers the
/// user's last choice wherever it was made: the colour dialog starts on the
/// last colour chosen (for a chart background or a part's Gantt colour),
/// the save dialog on the last file name and format, and the print dialog
/// on the last printer and its settings.
class DialogosCompartidos : public QObject {
  Q_OBJECT

 public:
  explicit DialogosCompartidos(QObject* padre = nullptr);
  ~DialogosCompartidos() override;

  /// Shows the colour dialog on the last colour chosen (black before any).
  /// On OK stores the choice in *color and remembers it; on cancel returns
  /// false and changes nothing.
  bool PideColor(QWidget* padre, QColor* color);
  QColor UltimoColor() const { return ultimoColor_; }

  /// The program's own colour dialog, where one exists (the main window's,
  /// which also serves the part colour button): PideColor then asks it, so
  /// that the charts and the part colour share one memory. It is used while
  /// contexto lives; nullptr contexto goes back to the dialog of this class.
  using ElegirColor = std::function<std::optional<QColor>(QWidget* padre)>;
  void PonerElegirColor(QObject* contexto, ElegirColor elegir);

  /// A chart command that did not work out: caption titulo, warning icon.
  /// Through the program's own notices where the main window gave them
  /// (while contexto lives), else a message box.
  using Avisar = std::function<void(QWidget* padre, const QString& titulo, const QString& texto)>;
  void PonerAvisar(QObject* contexto, Avisar avisar);
  void Aviso(QWidget* padre, const QString& titulo, const QString& texto);

  /// Shows the save dialog for a chart picture (SVG, PDF or PNG; the last
  /// format chosen is offered first, SVG at the start). Existing files are
  /// replaced without a question. On OK gives the name as typed and the
  /// chosen format.
  bool PideArchivoGrafico(QWidget* padre, QString* nombre, FormatoImagen* formato);

  /// Shows the print dialog on the shared printer; true when confirmed.
  bool PideImpresora(QWidget* padre);
  QPrinter* Impresora();

 private:
  QColor ultimoColor_ = Qt::black;
  QPointer<QObject> contextoColor_;
  ElegirColor elegirColor_;
  QPointer<QObject> contextoAviso_;
  Avisar avisar_;
  QString ultimoArchivo_;
  QString ultimoFiltro_;
  std::unique_ptr<QPrinter> impresora_;
};

}  // namespace vorsel
