// SPDX-License-Identifier: GPL-3.0-or-later
// The fourteen sort buttons of the event log: one pair (ascending,
// descending) above each of the seven columns of the grid, in one group in
// which exactly one button is down.
#pragma once

#include <QWidget>

class QButtonGroup;
class QTableView;
class QToolButton;

namespace vorsel {

class BarraOrdenEventos : public QWidget {
  Q_OBJECT

 public:
  /// rejilla: the grid whose columns the pairs stand above.
  explicit BarraOrdenEventos(QTableView* rejilla, QWidget* parent = nullptr);

  /// The button of a sort tag (1 to 14).
  QToolButton* Boton(int etiqueta) const;
  QButtonGroup* Grupo() const { return grupo_; }
  /// The object name of the button of a tag: SBaba1, SBarr1, SpeedButton24 ...
  static QString NombreBoton(int etiqueta);

  QSize sizeHint() const override;

 signals:
  /// A button was clicked; etiqueta is its tag.
  void ordenElegido(int etiqueta);

 protected:
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void Colocar();

  QTableView* rejilla_;
  QButtonGroup* grupo_ = nullptr;
};

}  // namespace vorsel
