// SPDX-License-Identifier: GPL-3.0-or-later
// A data grid: the rows of a table or query model, with the behaviour of a
// data-aware grid on a table model (the row in edit is stored when the
// cursor leaves it, also from an open cell editor; Esc drops its changes;
// Down on the last row or Insert appends a row; Ctrl+Delete asks for the
// current row to be deleted; Alt+Down or F4 opens the list of a lookup
// column) and the pop-up menu "&Exportar a texto".
#pragma once

#include <QTableView>

class QMenu;

namespace vorsel {

class ModeloTabla;

class RejillaDatos : public QTableView {
  Q_OBJECT

 public:
  explicit RejillaDatos(const QString& nombre, QWidget* parent = nullptr);

  /// Sets the model, the widths of its columns and the editors.
  void setModel(QAbstractItemModel* modelo) override;
  /// The editable table model behind the grid, if it is one.
  ModeloTabla* Tabla() const;

  /// Offers the pop-up menu (PopupMenuTablas or PopupMenuQuery) with
  /// "&Exportar a texto".
  void PermitirExportar(const QString& nombreMenu);
  bool Exportable() const { return exportable_; }
  QMenu* MenuExportar() const { return menuExportar_; }

  /// Moves to the first or the last row, storing the row in edit first.
  void IrAlPrimero();
  void IrAlUltimo();
  /// Hands the text of an open cell editor to the model and closes the
  /// editor; the row stays in edit. A text that does not convert stays in
  /// its cell.
  void TerminarEdicion();

 signals:
  /// The user chose "&Exportar a texto" in the pop-up menu.
  void exportarSolicitado();
  /// A row could not be stored or appended; mensaje says why.
  void errorDatos(const QString& mensaje);
  /// The user pressed Ctrl+Delete: the current row is to be deleted as the
  /// record buttons' "Borrar registro" does.
  void borrarSolicitado();

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void mouseDoubleClickEvent(QMouseEvent* evento) override;

 private:
  void IrAFila(int fila);
  void AnadirFila();
  void AlReiniciar();
  int ColumnaActual() const;

  bool exportable_ = false;
  bool volviendo_ = false;
  QMenu* menuExportar_ = nullptr;
};

}  // namespace vorsel
