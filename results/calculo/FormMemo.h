// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Repositorio de información": the collected reports as free text.
#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPrinter;
class QToolBar;

namespace vorsel {

class DialogosCalculo;

/// An editable Courier New memo with both scroll bars under a tool bar:
/// "Cerrar", "Copiar", "Guardar", "Imprimir" and "Borrar". The text lasts as
/// long as the window, that is, until the program ends.
class FormMemo : public QDialog {
  Q_OBJECT

 public:
  explicit FormMemo(DialogosCalculo& dialogos, QWidget* parent = nullptr);

  /// Appends the lines at the end of the memo, in order.
  void AnadeLineas(const QStringList& lineas);
  /// Appends a report: its lines, then one empty line.
  void EnviarARepositorio(const QStringList& lineas);
  /// The memo's lines; none while it is empty.
  QStringList Lineas() const;

  /// "Copiar": selects the whole text and copies it to the clipboard.
  void Copiar();
  /// "Guardar": asks for a text file and writes the memo into it.
  void Guardar();
  /// "Imprimir": asks for a printer and prints the memo.
  void Imprimir();
  /// "Borrar": empties the memo without a question.
  void Borrar();

  /// Writes every line followed by CR LF, replacing the file. Windows-1252
  /// like every text file of the program; when a line holds a character
  /// that code page lacks, the file is UTF-8 with a byte-order mark instead,
  /// so that nothing typed is lost.
  bool GuardarEn(const QString& ruta, QString* error = nullptr) const;
  /// The lines as plain text in the memo's font, one printed line per line,
  /// tabs expanded as in the memo, new pages as needed. Returns the number
  /// of pages printed, 0 when printing could not start.
  int ImprimirEn(QPrinter* impresora) const;

  QPlainTextEdit* Memo() const { return memo_; }
  QToolBar* Barra() const { return barra_; }

 private:
  DialogosCalculo& dialogos_;
  QPlainTextEdit* memo_ = nullptr;
  QToolBar* barra_ = nullptr;
};

}  // namespace vorsel
